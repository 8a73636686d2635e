/*
 * Draws the main menu by clearing the whole screen to kAttrScreen and repainting everything on
 * each call: title, list window, scroll markers, message and help line. The list shows at most
 * kListRows entries from view.top, each row printed at one fixed column.
 */
#include "menu/menu_screen.h"

#include <algorithm>

#include "lib/text_screen.h"
#include "shell/context/config_block.h"

namespace menu {

namespace {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;
// Two blanks, code, two blanks, name, two blanks.
constexpr int kRowWidth = 2 + 2 + 2 + static_cast<int>(shell::kTypeNameLength) + 2;
// This is the 1-based column that centres the fixed-width rows; an odd spare column falls on the
// right, e.g. width 39 gives (80 - 39) / 2 + 1 = 21.
constexpr int kRowColumn = (kScreenCols - kRowWidth) / 2 + 1;

void PrintCentered(const std::string& text, int row, int attr) {
  // Text wider than the screen is cut to 80 columns and starts at column 1, so ScrPrintAt never
  // wraps it into the next row.
  const int width = std::min(static_cast<int>(text.size()), kScreenCols);
  lib::ScrPrintAt(text.substr(0, static_cast<std::size_t>(width)), row,
                  (kScreenCols - width) / 2 + 1, attr);
}

}  // namespace

std::string MenuRowText(const MenuType& type) {
  std::string name = type.name.substr(0, shell::kTypeNameLength);
  // Names are padded and cut to one width, so the highlight bar is equally long on every row.
  name.resize(shell::kTypeNameLength, ' ');
  return "  " + type.code + "  " + name + "  ";
}

void DrawMainMenu(const std::vector<MenuType>& types, const MenuView& view,
                  const std::string& message) {
  lib::ScrClearBox(1, 1, kScreenRows, kScreenCols, kAttrScreen);
  PrintCentered(kTitle, kTitleRow, kAttrTitle);

  if (types.empty()) {
    PrintCentered(kNoPuzzlesLine, kListTopRow, kAttrEntry);
    PrintCentered(kEmptyHelpLine, kHelpRow, kAttrHelp);
  } else {
    const int count = static_cast<int>(types.size());
    // last is one past the final visible entry; the list rows end at row kListTopRow + kListRows -
    // 1.
    const int last = std::min(count, view.top + kListRows);
    for (int i = view.top; i < last; ++i) {
      lib::ScrPrintAt(MenuRowText(types[static_cast<std::size_t>(i)]), kListTopRow + i - view.top,
                      kRowColumn, i == view.current ? kAttrCurrent : kAttrEntry);
    }
    // Marks that the list goes on beyond the window.
    if (view.top > 0) PrintCentered("more above", kListTopRow - 1, kAttrScreen);
    if (last < count) PrintCentered("more below", kListTopRow + kListRows, kAttrScreen);
    PrintCentered(kHelpLine, kHelpRow, kAttrHelp);
  }
  if (!message.empty()) PrintCentered(message, kMessageRow, kAttrMessage);
}

// 0x07 is grey on black, the usual text attribute.
void ClearMenuScreen() { lib::ScrClearBox(1, 1, kScreenRows, kScreenCols, 0x07); }

}  // namespace menu
