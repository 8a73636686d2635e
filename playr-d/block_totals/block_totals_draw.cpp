/*
 * Paints the Block Totals board through the lib graphics calls. LayOut01 centres the grid of
 * 36-pixel cells. DrawBoard01 draws the frame, the separators and the boxes, then in FontB each
 * cell's sums or pencil marks, while the single-cell helpers repaint only what a key changed. Each
 * cell covers x-7 to x+26 and y to y+33 around its Layout01 position, which leaves a two-pixel gap
 * for the grid lines. Font and character advance are shared global settings, so each routine sets
 * the ones it needs and puts FontA back afterwards.
 */
#include "playr-d/block_totals/block_totals_draw.h"

#include <span>
#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/strings.h"
#include "shell/board/filled_box.h"
#include "shell/context/run_fonts.h"

namespace playrd {

namespace col = lib::colour;
namespace rop = lib::rop;

namespace {

using shell::board::FilledBox;

constexpr int kSmallAdvance = 8;
constexpr int kMarkPitch = 11;

void RegisterFont(const shell::FontArray& font, int rows) {
  lib::GfxSetFont(std::span<const std::int16_t>(font), 0, rows, shell::kFontBytesPerGlyph);
}

// The marks stand 11 pixels apart in rows of three: one text a row at that advance draws them
// where nine single characters would go.
void DrawMarksAt(const BlockTotals& b, int cell, int x, int y) {
  lib::GfxSetColor(col::kLightCyan);
  lib::GfxSetCharAdvance(kMarkPitch);
  const std::string& marks = b.Marks(cell);
  for (int d = 1; d <= kMarks; d += 3) {
    lib::GfxText(std::string_view(marks).substr(static_cast<std::size_t>(d - 1), 3), MarkX01(x, d),
                 MarkY01(y, d), rop::kSet);
  }
  // Back to 8, the advance that DrawBoard01 and DrawMarks01 leave behind.
  lib::GfxSetCharAdvance(kSmallAdvance);
}

// A sum cell's diagonal with its sums (across upper right, down lower left).
void DrawSums(int across, int down, int x, int y) {
  lib::GfxSetColor(col::kDarkGrey);
  // Two lines one pixel apart give a two-pixel diagonal from the cell's top left to its bottom
  // right.
  lib::GfxLine(x - 8, y, x + 26, y + 34, rop::kReplace);
  lib::GfxLine(x - 7, y, x + 26, y + 33, rop::kReplace);
  lib::GfxSetColor(col::kWhite);
  // A two-digit sum starts 4 pixels further left so that it stays in the upper right triangle: 7
  // is drawn at x+13, 17 at x+9.
  if (across > 0) lib::GfxText(lib::StrFromInt(static_cast<std::int16_t>(across)), across < 10 ? x + 13 : x + 9, y + 1, rop::kSet);
  if (down > 0) lib::GfxText(lib::StrFromInt(static_cast<std::int16_t>(down)), down < 10 ? x + 1 : x - 4, y + 21, rop::kSet);
}

}  // namespace

Layout01 LayOut01(int rows, int cols) {
  // Centres the grid on the 1024-wide screen and in the 703 rows below the 33-pixel header bar; 28
  // columns give rowX = (1024 - 1008) / 2 = 8, and 19 rows give rowY1 = 19 / 2 + 33 = 42.
  return {.rowX = (1024 - kCellWidth01 * cols) / 2, .rowY1 = (703 - kCellWidth01 * rows) / 2 + 33};
}

// Marks 1 to 9 fill three columns and three rows 11 pixels apart, so mark 5 sits at (x + 7, y +
// 11).
int MarkX01(int x, int d) { return x - 4 + kMarkPitch * ((d - 1) % 3); }
int MarkY01(int y, int d) { return y + kMarkPitch * ((d - 1) / 3); }

void DrawBoard01(shell::FrameContext& ctx, const BlockTotals& b, const Layout01& l) {
  const Grid& g = b.grid;
  RegisterFont(ctx.fontA, shell::kFontARows);  // as the header bar leaves it
  FilledBox(0, 33, 1023, 767, col::kRed);
  lib::GfxSetCharAdvance(kCellWidth01 / 2);
  // The frame's edges match the painted area of the outer cells: x2 comes to X(cols) + 26 and y2
  // to Y(rows) + 33.
  const int x1 = l.rowX - 7;
  const int y1 = l.Y(1);
  const int x2 = l.rowX + kCellWidth01 * g.cols - 10;
  const int y2 = l.Y(g.rows) + 33;
  FilledBox(x1 - 4, y1 - 4, x2 + 4, y2 + 4, col::kWhite);
  FilledBox(x1 - 2, y1 - 2, x2 + 2, y2 + 2, col::kDarkGrey);
  FilledBox(x1, y1, x2, y2, col::kBlue);
  lib::GfxSetColor(col::kDarkGrey);
  for (int c = 2; c <= g.cols; ++c) {
    const int x = l.X(c);
    // The two pixels x-9 and x-8 lie between the previous cell's right edge, X(c) - 10, and this
    // cell's left edge, X(c) - 7.
    lib::GfxLine(x - 9, y1 - 1, x - 9, y2 + 1, rop::kSet);
    lib::GfxLine(x - 8, y1 - 1, x - 8, y2 + 1, rop::kSet);
  }
  for (int r = 2; r <= g.rows; ++r) {
    const int y = l.Y(r);
    // Likewise, y-2 and y-1 lie between the previous row's bottom, Y(r) - 3, and this row's top.
    lib::GfxLine(x1 - 1, y - 1, x2 + 1, y - 1, rop::kSet);
    lib::GfxLine(x1 - 1, y - 2, x2 + 1, y - 2, rop::kSet);
  }
  for (int k = 1; k <= g.Cells(); ++k) {
    if (b.IsBox(k)) {
      DrawDigit01(b, l, k, b.Player(k), col::kLightGreen);
    } else {
      // Sum cells are blacked out; boxes keep the blue and show the player's digit.
      FilledBox(l.X(g.ColOf(k)) - 7, l.Y(g.RowOf(k)), l.X(g.ColOf(k)) + 26, l.Y(g.RowOf(k)) + 33,
           col::kBlack, rop::kReplace);
    }
  }
  RegisterFont(ctx.fontB, shell::kFontBRows);
  lib::GfxSetCharAdvance(kSmallAdvance);
  // This second pass must follow the first, because the sums are drawn over the black that the
  // first pass laid on sum cells.
  for (int k = 1; k <= g.Cells(); ++k) {
    const int x = l.X(g.ColOf(k));
    const int y = l.Y(g.RowOf(k));
    const int across = b.AcrossSum(k);
    const int down = b.DownSum(k);
    if (across > 0 || down > 0) {
      DrawSums(across, down, x, y);
    } else {
      DrawMarksAt(b, k, x, y);
    }
  }
  RegisterFont(ctx.fontA, shell::kFontARows);
}

void ToggleCursor01(const BlockTotals& b, const Layout01& l, int cell) {
  const int x = l.X(b.grid.ColOf(cell));
  const int y = l.Y(b.grid.RowOf(cell));
  // XOR, so a second call on the same cell restores it.
  FilledBox(x - 7, y, x + 26, y + 33, col::kLightCyan, rop::kXor);
}

void EraseCell01(const BlockTotals& b, const Layout01& l, int cell) {
  const int x = l.X(b.grid.ColOf(cell));
  const int y = l.Y(b.grid.RowOf(cell));
  // Blue wipes both the digit and the marks; callers draw whatever should remain.
  FilledBox(x - 7, y, x + 26, y + 33, col::kBlue, rop::kReplace);
}

void DrawDigit01(const BlockTotals& b, const Layout01& l, int cell, char digit, int colour) {
  lib::GfxSetColor(colour);
  lib::GfxTextLarge(std::string(1, digit), l.X(b.grid.ColOf(cell)) + 2,
                    l.Y(b.grid.RowOf(cell)) + 2, rop::kSet);
}

void DrawMarks01(shell::FrameContext& ctx, const BlockTotals& b, const Layout01& l, int cell) {
  shell::SelectFontB(ctx);
  DrawMarksAt(b, cell, l.X(b.grid.ColOf(cell)), l.Y(b.grid.RowOf(cell)));
  shell::SelectFontA(ctx);
}

}  // namespace playrd
