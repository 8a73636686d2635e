// Nine Grid on the screen: the framed grid with its group lines, the digits, the cursor box.
#pragma once

#include "playr-e/nine_grid/nine_grid_rules.h"

namespace playre {

// The square's top left: 40 pixels a square, with room for the thicker group lines.
int SquareX13(int col);
int SquareY13(int row);

void DrawBoard13(const NineGrid& game);
// The square's box erased (colour 1) and its digit drawn in the colour (a blank draws nothing).
void DrawSquare13(int row, int col, char digit, int colour);
// The digit drawn again in the colour over what is there (the error display).
void DrawDigit13(int row, int col, char digit, int colour);
void ToggleCursor13(int position);

}  // namespace playre
