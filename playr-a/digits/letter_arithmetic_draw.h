// Letter arithmetic on the screen: the white problem panel with its rules and signs, the
// digit labels of the help grid, and the problem lines with their letters and chosen digits.
#pragma once

#include "playr-a/digits/digit_help_grid.h"
#include "playr-a/digits/digit_help_grid_draw.h"
#include "playr-a/digits/letter_arithmetic_rules.h"

namespace playra {

// The help grid of the letter-arithmetic types: digits 0 to 9 from x 96, labels at y 595.
GridLayout GridLayout11();

// Everything that does not change in play: the panel, the rule over the digit labels and the
// labels (the header bar is drawn before).
void DrawArithmeticScreen();

// Every non-blank character of the problem as shown (chosen letters as their digits) on a
// cleared cell, the problem's rules and signs over them, then the help grid.
void DrawArithmetic(const ArithmeticProblem& problem, const ArithmeticLayout& layout,
                    const DigitGrid& grid, const GridLayout& gridLayout);

}  // namespace playra
