// Block Totals on the screen: the layout of its 36-pixel cells, the whole board (sums on their
// diagonals, pencil marks in a 3 x 3 pattern) and the single cells the keys change.
#pragma once

#include "playr-d/block_totals/block_totals_record.h"
#include "shell/context/frame_context.h"

namespace playrd {

struct Layout01 {
  int rowX = 0;      // x of column 1 in every row
  int rowY1 = 0;     // y of row 1
  int X(int col) const { return rowX + kCellWidth01 * (col - 1); }
  int Y(int row) const { return rowY1 + kCellWidth01 * (row - 1); }
};

Layout01 LayOut01(int rows, int cols);

// Where pencil mark d (1 to 9) is drawn in the cell at (x, y).
int MarkX01(int x, int d);
int MarkY01(int y, int d);

// DrawBoard01 below the header bar. Leaves FontA selected with an advance of 8.
void DrawBoard01(shell::FrameContext& ctx, const BlockTotals& b, const Layout01& l);

void ToggleCursor01(const BlockTotals& b, const Layout01& l, int cell);
void EraseCell01(const BlockTotals& b, const Layout01& l, int cell);
// The box's digit, double size in the current font (a blank draws nothing).
void DrawDigit01(const BlockTotals& b, const Layout01& l, int cell, char digit, int colour);
// The cell's nine mark places in FontB, then FontA again.
void DrawMarks01(shell::FrameContext& ctx, const BlockTotals& b, const Layout01& l, int cell);

}  // namespace playrd
