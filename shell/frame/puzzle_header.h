// The header bar of the play screen.
#pragma once

#include <string>
#include <string_view>

#include "shell/fonts/fonts.h"
#include "shell/context/shell_config.h"

namespace shell {

// type name + "  " + PuzzleLabel trimmed.
std::string PuzzleHeaderText(const ShellConfig& config, std::string_view typeCode, std::string_view label);

// Clears the screen and draws the header bar: the type name, two blanks and the puzzle label,
// in colour 12 over a colour-2 shadow on a colour-6 bar. Leaves FontA registered, advance 11,
// colour 12.
void DrawPuzzleHeader(std::string_view typeCode, std::string_view label,
                      const ShellConfig& config, const FontArray& font);

}  // namespace shell
