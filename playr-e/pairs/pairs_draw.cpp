/*
 * Works out where a Pairs board sits on the screen and draws its pieces there. LayoutOf20 sizes
 * and centres the rows and squares; every other function places letters, pools and cursor boxes
 * through that layout's X and Y. A square is redrawn by filling its box in blue, the board's
 * background, and drawing its letter over it. Cursor boxes are XORed, so drawing the same box
 * twice gives the square back. Each function sets its own colour; the font is left to the caller.
 */
#include "playr-e/pairs/pairs_draw.h"

#include <algorithm>
#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "playr-e/common/text_rows.h"

namespace playre {

namespace colour = lib::colour;
namespace rop = lib::rop;

Layout20 LayoutOf20(const Pairs& g) {
  Layout20 l;
  // Rows share 704 pixels with one row to spare, capped at 80. For 10 rows, 704 / 11 = 64 and 10 *
  // 64 = 640 fits under 670, so the loop leaves it. For 40 rows, 17 gives 680 and the loop steps
  // down to 16.
  l.rowHeight = std::min(704 / (g.rowCount + 1), 80);
  while (g.rowCount * l.rowHeight > 670) --l.rowHeight;
  l.squareWidth = std::min(1023 / g.rowWidth, 24);
  if (g.rowWidth > 60) {
    l.poolOffset = 25;
    l.narrow = 1;
  }
  // Centres the row: 40 columns of 24 pixels give (1023 - 960) / 2 + 5 = 36.
  l.rowX = (1023 - l.squareWidth * g.rowWidth) / 2 + 5;
  l.firstY = (690 - l.rowHeight * g.rowCount) / 2 + l.rowHeight;
  return l;
}

void DrawLetter20(const Layout20& l, int row, int col, char letter, bool middle, int c) {
  if (letter == ' ' || letter == '\0') return;
  lib::GfxSetColor(c);
  lib::GfxTextLarge(std::string(1, letter), l.X(col), l.Y(row) + (middle ? 7 : 0), rop::kSet);
}

void DrawBoardLetters20(const Pairs& g, const Layout20& l, bool middles) {
  for (int r = 1; r <= g.rowCount; ++r) {
    for (int c = 1; c <= g.rowWidth; ++c) {
      const bool middle = c == g.leftMiddle || c == g.rightMiddle;
      // Each call draws one kind only, because middles and words are drawn in different fonts that
      // the caller selects between calls.
      if (middle != middles) continue;
      DrawLetter20(l, r, c, RowChar(g.player, r, c), middle,
                   middle ? colour::kLightCyan : colour::kLightGreen);
    }
  }
}

void DrawPoolLetter20(const Pairs& g, const Layout20& l, int pool, int slot, int c) {
  const std::size_t p = static_cast<std::size_t>(pool - 1);
  // There are four pools to a display row, so pool 6 is the second word of row 2. Its letters sit
  // poolOffset pixels below that row.
  const int row = (pool - 1) / 4 + 1;
  lib::GfxSetColor(c);
  lib::GfxTextLarge(g.poolLetters[p].substr(static_cast<std::size_t>(slot - 1), 1),
                    l.X(g.poolColumn[p] + slot - 1), l.Y(row) + l.poolOffset, rop::kSet);
}

void DrawPools20(const Pairs& g, const Layout20& l, int inUseColour, int freeColour) {
  for (int pool = 1; pool <= static_cast<int>(g.poolLetters.size()); ++pool) {
    const std::string& state = g.poolState[static_cast<std::size_t>(pool - 1)];
    for (int s = 1; s <= static_cast<int>(state.size()); ++s) {
      DrawPoolLetter20(g, l, pool, s, state[static_cast<std::size_t>(s - 1)] == ' ' ? inUseColour : freeColour);
    }
  }
}

namespace {

void WordBox(const Layout20& l, int row, int col, int c, int op) {
  const int x = l.X(col);
  const int y = l.Y(row);
  lib::GfxSetColor(c);
  lib::GfxFillBox(x + 2 * l.narrow - 3, y - 2, x - l.narrow + 15, y + 24, op);
}

void MiddleBox(const Layout20& l, int row, int col, int c, int op) {
  const int x = l.X(col);
  const int y = l.Y(row);
  lib::GfxSetColor(c);
  lib::GfxFillBox(x - 5, y + 3, x + 20, y + l.poolOffset + 19, op);
}

}  // namespace

void DrawWordSquare20(const Pairs& g, const Layout20& l, int row, int col, int c) {
  WordBox(l, row, col, colour::kBlue, rop::kSet);
  DrawLetter20(l, row, col, RowChar(g.player, row, col), false, c);
}

void DrawMiddleSquare20(const Pairs& g, const Layout20& l, int row, int col, int c) {
  MiddleBox(l, row, col, colour::kBlue, rop::kSet);
  DrawLetter20(l, row, col, RowChar(g.player, row, col), true, c);
}

void ToggleWordBox20(const Layout20& l, int row, int col) {
  WordBox(l, row, col, colour::kLightCyan, rop::kXor);
}
void ToggleMiddleBox20(const Layout20& l, int row, int col) {
  MiddleBox(l, row, col, colour::kLightGreen, rop::kXor);
}

}  // namespace playre
