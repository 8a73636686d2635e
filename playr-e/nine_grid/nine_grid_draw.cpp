/*
 * Paints the Nine Grid board. SquareX13 and SquareY13 give each square's pixel corner, DrawBoard13
 * lays down the frames, the white grid lines and all the digits, and the other calls repaint a
 * single square over that board.
 */
#include "playr-e/nine_grid/nine_grid_draw.h"

#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "shell/board/filled_box.h"
#include "shell/dialogs/depth_box.h"

namespace playre {

namespace colour = lib::colour;
namespace rop = lib::rop;

namespace {

using shell::board::FilledBox;

constexpr int kX0 = 355;
constexpr int kY0 = 203;

void WhiteLine(int x1, int y1, int x2, int y2) {
  lib::GfxSetColor(colour::kWhite);
  lib::GfxLine(x1, y1, x2, y2, rop::kSet);
}

}  // namespace

// Each group gap adds 2 pixels across and 1 down: column 4 starts at 355 + 120 + 2 = 477, and row
// 7 starts at 203 + 240 + 2 = 445.
int SquareX13(int col) { return kX0 + 40 * (col - 1) + (col > 3 ? 2 : 0) + (col > 6 ? 2 : 0); }
int SquareY13(int row) { return kY0 + 40 * (row - 1) + (row > 3 ? 1 : 0) + (row > 6 ? 1 : 0); }

void DrawDigit13(int row, int col, char digit, int colour) {
  if (digit == ' ') return;
  lib::GfxSetCharAdvance(kCellWidth13 / 2);
  lib::GfxSetColor(colour);
  lib::GfxTextLarge(std::string(1, digit), SquareX13(col) + 6, SquareY13(row) + 3, rop::kSet);
}

void DrawSquare13(int row, int col, char digit, int colour) {
  const int x = SquareX13(col);
  const int y = SquareY13(row);
  FilledBox(x - 6, y - 2, x + 32, y + 36, colour::kBlue);
  DrawDigit13(row, col, digit, colour);
}

void DrawBoard13(const NineGrid& game) {
  shell::DrawDepthBox(307, 159, 753, 603, 36, colour::kBlack, colour::kRed);
  FilledBox(343, 195, 717, 567, colour::kBlack);
  FilledBox(346, 198, 714, 564, colour::kWhite);
  FilledBox(349, 201, 711, 561, colour::kBlue);
  for (int f = 1; f <= 8; ++f) {
    // Each line runs just above the next row and just left of the next column; at f 3 and 6 the
    // extra lines make horizontal group borders two pixels thick and vertical ones three.
    const int y = kY0 + 40 * f - 3 + (f > 3 ? 1 : 0) + (f > 6 ? 1 : 0);
    WhiteLine(346, y, 714, y);
    if (f == 3 || f == 6) WhiteLine(346, y + 1, 714, y + 1);
    const int x = kX0 + 40 * f - 7 + (f > 3 ? 2 : 0) + (f > 6 ? 2 : 0);
    WhiteLine(x, 198, x, 564);
    if (f == 3 || f == 6) {
      WhiteLine(x + 1, 198, x + 1, 564);
      WhiteLine(x + 2, 198, x + 2, 564);
    }
  }
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const char d = game.At(r, c);
      // A digit equal to the given one keeps the given colour; a player's digit, where given holds
      // a blank, is drawn green.
      const bool given = d == game.given[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)];
      DrawDigit13(r, c, d, given ? colour::kLightCyan : colour::kLightGreen);
    }
  }
}

void ToggleCursor13(int position) {
  const int x = SquareX13((position - 1) % 9 + 1);
  const int y = SquareY13((position - 1) / 9 + 1);
  // Drawn with XOR, so a second call on the same position restores the square.
  FilledBox(x - 6, y - 2, x + 32, y + 36, colour::kLightCyan, rop::kXor);
}

}  // namespace playre
