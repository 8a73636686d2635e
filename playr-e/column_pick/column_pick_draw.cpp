/*
 * Draws a Column Pick board. LayoutOf22 fits the rows to the screen, and Layout22's X and Y map
 * 1-based columns and rows to pixels. Each column shows the player's letter, with the candidate
 * letters stacked beneath it at 35-pixel steps, and the candidate that was chosen is drawn again
 * over its slot. The cursor is drawn by XOR, so a second call with the same layout erases it.
 */
#include "playr-e/column_pick/column_pick_draw.h"

#include <algorithm>
#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "playr-e/common/text_rows.h"

namespace playre {

namespace colour = lib::colour;
namespace rop = lib::rop;

namespace {

void Text(std::string_view text, int x, int y, int c) {
  lib::GfxSetColor(c);
  lib::GfxTextLarge(text, x, y, rop::kSet);
}

// The candidate index k is 1-based: k=1 lands at y+40 and k=5 at y+180.
int CandidateY(int y, int k) { return y + 40 + 35 * (k - 1); }

}  // namespace

Layout22 LayoutOf22(const ColumnPick& game) {
  Layout22 l;
  // The row pitch comes from the row count, capped at 234: four rows give 704/4 = 176, while two
  // rows would give 352 and are held to 234. ParsePuzzle22 refuses a puzzle with zero rows, which
  // keeps this division by rowCount away from zero.
  l.rowHeight = std::min(704 / game.rowCount, 234);
  // Centres the widest row at 24 pixels per column: a width of 40 is 960 pixels, so x0 = 30.
  l.x0 = (1020 - 24 * game.rowWidth) / 2;
  l.y0 = (725 - l.rowHeight * game.rowCount) / 2 + 33;
  return l;
}

void DrawAnswer22(const Layout22& layout, int row, int col, char letter, int c) {
  // Blanks draw nothing and erase nothing, so a square being cleared needs its background filled
  // first, as RedrawSquare22 does.
  if (letter == ' ' || letter == '\0') return;
  Text(std::string(1, letter), layout.X(col), layout.Y(row), c);
}

void DrawChoiceColumn22(const ColumnPick& game, const Layout22& layout, int row, int col,
                        bool finished) {
  const char ch = RowChar(game.player, row, col);
  const std::string five = game.CandidatesAt(row, col);
  const int x = layout.X(col);
  const int y = layout.Y(row);
  DrawAnswer22(layout, row, col, ch, colour::kLightGreen);
  const bool open = ch == ' ';
  // Dark grey when the puzzle is finished; otherwise white for a column still open and black once
  // it has a letter.
  const int all = finished ? colour::kDarkGrey : open ? colour::kWhite : colour::kBlack;
  for (int k = 1; k <= 5; ++k) Text(five.substr(static_cast<std::size_t>(k - 1), 1), x, CandidateY(y, k), all);
  // The chosen candidate is redrawn in light cyan (grey when finished) over the first slot whose
  // candidate matches it.
  if (IsCapital(ch)) {
    const std::size_t k = five.find(ch);
    if (k != std::string::npos) {
      Text(std::string(1, ch), x, CandidateY(y, static_cast<int>(k) + 1),
           finished ? colour::kGrey : colour::kLightCyan);
    }
  }
}

void DrawBoard22(const ColumnPick& game, const Layout22& layout) {
  lib::GfxSetCharAdvance(kCellWidth22 / 2);
  for (int r = 1; r <= game.rowCount; ++r) {
    // The quotation's columns draw their candidates with their choice below; only what a
    // candidate line holds past the row's end is drawn here, so no glyph is drawn twice.
    const int length = game.rowLength[static_cast<std::size_t>(r - 1)];
    for (std::size_t k = 0; k < 5; ++k) {
      const std::string& line = game.candidates[k][static_cast<std::size_t>(r - 1)];
      // Only the part of a candidate line that runs past the row's length is drawn here; the
      // columns inside the row are drawn by DrawChoiceColumn22.
      if (line.size() <= static_cast<std::size_t>(length)) continue;
      Text(std::string_view(line).substr(static_cast<std::size_t>(length)), layout.X(length + 1),
           CandidateY(layout.Y(r), static_cast<int>(k) + 1), colour::kWhite);
    }
    for (int c = 1; c <= length; ++c) {
      DrawChoiceColumn22(game, layout, r, c, false);
    }
  }
}

void RedrawSquare22(const ColumnPick& game, const Layout22& layout, int row, int col) {
  const int x = layout.X(col);
  const int y = layout.Y(row);
  lib::GfxSetColor(colour::kBlue);
  // Fills only the answer square with the blue background, then draws the column again over it.
  lib::GfxFillBox(x - 4, y - 2, x + 19, y + 28, rop::kSet);
  DrawChoiceColumn22(game, layout, row, col, false);
}

void ToggleCursor22(const ColumnPick& game, const Layout22& layout) {
  const int x = layout.X(game.Column());
  const int y = layout.Y(game.Row());
  lib::GfxSetColor(colour::kLightCyan);
  lib::GfxFillBox(x - 4, y - 2, x + 19, y + 28, rop::kXor);
  lib::GfxSetColor(colour::kWhite);
  // The column box grows with candidateCount: with 5 candidates it runs from y+35 to y+213.
  lib::GfxFillBox(x - 4, y + 35, x + 19, y + 35 * game.candidateCount + 38, rop::kXor);
}

}  // namespace playre
