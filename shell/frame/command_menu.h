// The command menu (F10 / Alt-M): the eleven commands with their keys, three labelled for the
// puzzle type; the chosen command code is handled by the engine as if typed.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/fonts/fonts.h"

namespace shell {

inline constexpr int kMenuLineLength = 35;
inline constexpr int kMenuLineCount = 13;

// The 13 menu lines of a type code, each 35 characters: title, blank, commands 1 to 11.
std::array<std::string, kMenuLineCount> CommandMenuLines(std::string_view typeCode);

// Shows the menu at the top left, lets the player choose and returns the command code (Esc
// gives CMD_MENU, on which the callers do nothing). The screen under the menu is put back;
// FontA stays registered, advance 10, colour 14.
int ShowCommandMenu(std::string_view typeCode, const FontArray& font);

}  // namespace shell
