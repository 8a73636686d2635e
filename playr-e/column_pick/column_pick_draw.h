// Column Pick on the screen: the answer rows with the candidate columns under them, and the
// cursor's square box and column box.
#pragma once

#include "playr-e/column_pick/column_pick_record.h"

namespace playre {

struct Layout22 {
  int x0 = 0;
  int y0 = 0;
  int rowHeight = 0;
  int X(int col) const { return x0 + 24 * (col - 1); }
  int Y(int row) const { return y0 + (row - 1) * rowHeight; }
};

Layout22 LayoutOf22(const ColumnPick& game);

// The candidate rows in white and every column in the colours of its state.
void DrawBoard22(const ColumnPick& game, const Layout22& layout);
// One column: the answer letter and the five candidates in the colours of its state (the
// finished colours in the solved view).
void DrawChoiceColumn22(const ColumnPick& game, const Layout22& layout, int row, int col,
                        bool finished);
// The square erased and the column drawn again.
void RedrawSquare22(const ColumnPick& game, const Layout22& layout, int row, int col);
// The player's letter drawn again in the colour, over what is there.
void DrawAnswer22(const Layout22& layout, int row, int col, char letter, int colour);
void ToggleCursor22(const ColumnPick& game, const Layout22& layout);

}  // namespace playre
