// The help grid, the answer row and the cursor of the digit puzzles on the screen.
#pragma once

#include "playr-a/digits/digit_help_grid.h"

namespace playra {

// Where the grid stands: x0 the left of column 1, y0 the top of the digit labels.
struct GridLayout {
  int x0 = 0;
  int y0 = 0;
  int cellWidth = 0;
  int outlineRight = 0;  // the cursor outline's right edge, x + this
  int labelRight = 0;    // the digit label box's right edge, x + this
};

// Screen position of column col, of grid row `row` (row size + 1 is the answer row).
int GridColumnX(const GridLayout& layout, int col);
int GridRowY(const DigitGrid& grid, const GridLayout& layout, int row);

// The answer row in colour 10 over cleared cells, then every grid letter in its state's
// colour. Sets the character advance to cell width / 2.
void DrawHelpGrid(const DigitGrid& grid, const GridLayout& layout);

// The cursor at cursor position p: an outline around the cell and a box over the digit label
// below it, both XORed, so drawing it twice removes it.
void ToggleDigitCursor(const DigitGrid& grid, const GridLayout& layout, int cursor);

// Show Errors: every answer letter that differs from the solution again in colour 12.
void ShowDigitErrors(const DigitGrid& grid, const GridLayout& layout);

}  // namespace playra
