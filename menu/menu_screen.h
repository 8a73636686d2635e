// The main menu on the 80 x 25 text screen: title, the list of puzzle types with the current
// one highlighted, a message line and the help line.
#pragma once

#include <string>
#include <vector>

#include "menu/puzzle_types.h"

namespace menu {

inline constexpr int kTitleRow = 2;
inline constexpr int kListTopRow = 5;
inline constexpr int kListRows = 15;  // rows 5 to 19; longer lists scroll
inline constexpr int kMessageRow = 22;
inline constexpr int kHelpRow = 24;

inline constexpr int kAttrScreen = 0x17;     // grey on blue
inline constexpr int kAttrTitle = 0x1E;      // yellow on blue
inline constexpr int kAttrEntry = 0x1F;      // white on blue
inline constexpr int kAttrCurrent = 0x70;    // black on grey
inline constexpr int kAttrMessage = 0x1C;    // light red on blue
inline constexpr int kAttrHelp = 0x1B;       // light cyan on blue

inline constexpr const char* kTitle = "PLAYR Puzzle Suite";
inline constexpr const char* kHelpLine = "Up/Down choose, Enter start, Esc leave";
inline constexpr const char* kEmptyHelpLine = "Esc leave";
inline constexpr const char* kNoPuzzlesLine = "No puzzles found in this directory";

// The list as shown: `top` is the index of the first visible entry, `current` the highlighted.
struct MenuView {
  int current = 0;
  int top = 0;
};

// The text of one list row: the code and the name padded to a common width.
std::string MenuRowText(const MenuType& type);

// Draws the whole screen; `message` (may be empty) goes on the message row.
void DrawMainMenu(const std::vector<MenuType>& types, const MenuView& view,
                  const std::string& message);

// Clears the screen the way a terminal expects to find it after the menu.
void ClearMenuScreen();

}  // namespace menu
