/*
 * Maps the help grid's rows and columns to pixels and draws the grid letters, the XOR cursor and
 * the error marks. Rows stack upward from the digit labels at y0. The answer row is one cell above
 * the labels, and letter row r is size + 3 - r cells above them, so a cell-high band stays empty
 * between the answer row and the last letter row. For example, size 9 with 32-pixel cells and y0
 * 559 puts row 1 at 207 and the answer row at 527.
 */
#include "playr-a/digits/digit_help_grid_draw.h"

#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "playr-a/digits/answer_row.h"
#include "shell/board/small_routines.h"

namespace playra {

namespace {

// 0.8 x cell width, rounded: the cursor's height below its top.
int CursorDepth(int cellWidth) { return (4 * cellWidth + 2) / 5; }

}  // namespace

int GridColumnX(const GridLayout& layout, int col) {
  return layout.x0 + (col - 1) * layout.cellWidth;
}

int GridRowY(const DigitGrid& grid, const GridLayout& layout, int row) {
  if (row == grid.AnswerRow()) return layout.y0 - layout.cellWidth;
  return layout.y0 - (grid.size + 3 - row) * layout.cellWidth;
}

void DrawHelpGrid(const DigitGrid& grid, const GridLayout& layout) {
  lib::GfxSetCharAdvance(layout.cellWidth / 2);
  lib::GfxSetColor(lib::colour::kLightGreen);
  // The answer row is drawn with replace so that earlier letters vanish, while grid letters are
  // drawn with set.
  lib::GfxTextLarge(grid.answer, layout.x0, GridRowY(grid, layout, grid.AnswerRow()),
                    lib::rop::kReplace);
  for (int r = 1; r <= grid.size; ++r) {
    const std::string letter(1, grid.Letter(r));
    const int y = GridRowY(grid, layout, r);
    for (int c = 1; c <= grid.size; ++c) {
      lib::GfxSetColor(ColourOfState(grid.State(r, c)));
      lib::GfxTextLarge(letter, GridColumnX(layout, c), y, lib::rop::kSet);
    }
  }
}

void ToggleDigitCursor(const DigitGrid& grid, const GridLayout& layout, int cursor) {
  int row = 0, col = 0;
  shell::PositionToRowColumn(row, col, cursor, grid.size);
  const int x = GridColumnX(layout, col);
  const int y = GridRowY(grid, layout, row);
  const int depth = CursorDepth(layout.cellWidth);
  lib::GfxSetColor(lib::colour::kLightCyan);
  // The outline spans from 2 pixels above the cell to depth pixels below it. The label box covers
  // the digit label of the same column, so both show where the cursor stands.
  lib::GfxFrameBox(x - 4, y - 2, x + layout.outlineRight, y + depth, lib::rop::kXor);
  lib::GfxSetColor(lib::colour::kLightBlue);
  lib::GfxFillBox(x - 3, layout.y0 - 1, x + layout.labelRight, layout.y0 + depth,
                  lib::rop::kXor);
}

void ShowDigitErrors(const DigitGrid& grid, const GridLayout& layout) {
  lib::GfxSetColor(lib::colour::kLightRed);
  const int y = GridRowY(grid, layout, grid.AnswerRow());
  for (int c : WrongColumns(grid)) {
    lib::GfxTextLarge(std::string(1, grid.Answer(c)), GridColumnX(layout, c), y,
                      lib::rop::kSet);
  }
}

}  // namespace playra
