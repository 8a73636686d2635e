// Clue Digits on the screen: the white clue panel with the clues in red, the digit labels and
// the help grid.
#pragma once

#include "playr-a/digits/clue_digits_rules.h"
#include "playr-a/digits/digit_help_grid_draw.h"

namespace playra {

// The help grid of a Clue Digits puzzle as the layout places it.
GridLayout GridLayout18(const ClueLayout& layout);

// The panel, the clues, the rule and the labels 1 to 9 (FontB registered, the header drawn
// before), then the help grid.
void DrawClueScreen(const CluePuzzle& puzzle, const ClueLayout& layout, const DigitGrid& grid);

}  // namespace playra
