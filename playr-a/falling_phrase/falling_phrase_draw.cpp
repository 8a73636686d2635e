/*
 * Draws Falling Phrase boards from a Layout03 computed for the board's size. Boxes stand on a W by
 * H grid from (x0, y0), and in play each column's list slots fill as many rows again below the
 * grid. DrawBoard03 paints the frame, the grid lines, the boxes and the slots, and returns the
 * layout that the column redraw, the cursor and the error display reuse. DrawEndView03 draws the
 * grid alone with the wrapped quotation under it.
 */
#include "playr-a/falling_phrase/falling_phrase_draw.h"

#include <algorithm>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "shell/dialogs/depth_box.h"
#include "shell/fonts/draw_text.h"

namespace playra {

namespace {

constexpr int W = kCellWidth03;
constexpr int H = kCellHeight03;

void DrawLetter(char c, int x, int y, int colour) {
  lib::GfxSetColor(colour);
  lib::GfxTextLarge(std::string(1, c), x + 1, y, lib::rop::kSet);
}

// A box: a grey block, or its letter in green (a blank draws nothing).
void DrawBox(char c, int x, int y) {
  if (c == kBlockedBox) {
    lib::GfxSetColor(lib::colour::kGrey);
    // A block fills its cell inside the grid lines, 3 pixels in from the letter position.
    lib::GfxFillBox(x - 3, y - 3, x + W - 5, y + H - 5, lib::rop::kSet);
  } else {
    DrawLetter(c, x, y, lib::colour::kLightGreen);
  }
}

void DrawSlot(char c, int x, int listY) {
  lib::GfxSetColor(lib::colour::kBlue);
  lib::GfxFillBox(x - 3, listY - 2, x + W - 5, listY + H - 6, lib::rop::kSet);
  DrawLetter(c, x, listY, lib::colour::kLightCyan);
}

}  // namespace

Layout03 ComputeLayout03(const Board03& board, BoardMode mode) {
  Layout03 l;
  // The board is centred on a 1031-pixel width, but never starts left of 40: 20 columns give (1031
  // - 26*19)/2 = 268.
  l.x0 = std::max(40, (1031 - W * (board.cols - 1)) / 2);
  // Twice the rows plus two leave room for the lists and the frame: 5 rows give (700 - 36*12)/2 =
  // 134, never above 110.
  l.y0 = std::max(110, (700 - H * (2 * board.rows + 2)) / 2);
  l.cellCount = board.CellCount();
  l.left = l.x0 - 4;
  l.boardTop = l.y0 - 4;
  l.right = l.x0 + W * board.cols - 4;
  // The end view stops at the grid, while play also covers the rows of the lists.
  l.boardBottom = mode == BoardMode::kEndView ? l.y0 + H * board.rows - 4
                                              : l.y0 + 2 * H * board.rows - 4;
  return l;
}

int BoxX03(const Layout03& layout, int col) { return layout.x0 + W * (col - 1); }
int BoxY03(const Layout03& layout, int row) { return layout.y0 + H * (row - 1); }
int ListY03(const Layout03& layout, const Board03& board, int listRow) {
  return layout.y0 + H * (board.rows + listRow - 1) + 1;
}

Layout03 DrawBoard03(const Board03& board, BoardMode mode) {
  const Layout03 l = ComputeLayout03(board, mode);
  if (mode == BoardMode::kEndView) {
    lib::GfxSetColor(lib::colour::kClear);
    lib::GfxFillBox(0, 33, 1023, 767, lib::rop::kReplace);
  }
  // The frame is W pixels thick and stands outside the board's edges.
  shell::DrawDepthBox(l.left - W, l.boardTop - W, l.right + W, l.boardBottom + W, W,
                      lib::colour::kBlack, lib::colour::kRed);
  lib::GfxSetColor(lib::colour::kBlue);
  lib::GfxFillBox(l.left, l.boardTop, l.right, l.boardBottom, lib::rop::kSet);

  lib::GfxSetColor(lib::colour::kWhite);
  for (int t = 0; t <= board.cols; ++t) {
    const int x = l.x0 - 4 + W * t;
    lib::GfxLine(x, l.boardTop, x, l.boardBottom, lib::rop::kSet);
  }
  for (int v = 0; v <= board.rows; ++v) {
    const int y = l.y0 - 4 + H * v;
    // Horizontal lines are drawn only for the grid rows. The list area gets its bottom edge from
    // the line that follows.
    lib::GfxLine(l.left, y, l.right, y, lib::rop::kSet);
  }
  lib::GfxLine(l.left, l.boardBottom, l.right, l.boardBottom, lib::rop::kSet);
  // The border between grid and lists is three pixels thick.
  for (int y : {l.y0 + H * board.rows - 3, l.y0 + H * board.rows - 2}) {
    lib::GfxLine(l.left, y, l.right, y, lib::rop::kSet);
  }

  for (int i = 1; i <= board.rows; ++i) {
    for (int j = 1; j <= board.cols; ++j) {
      const int x = BoxX03(l, j);
      DrawBox(board.Box(i, j), x, BoxY03(l, i));
      // List slots are drawn only in play.
      if (mode == BoardMode::kPlay) DrawSlot(board.Slot(i, j), x, ListY03(l, board, i));
    }
  }
  return l;
}

void RedrawColumn03(const Board03& board, const Layout03& layout, int col) {
  const int x = BoxX03(layout, col);
  for (int i = 1; i <= board.rows; ++i) {
    const int y = BoxY03(layout, i);
    lib::GfxSetColor(lib::colour::kBlue);
    // A blue fill wipes the old box first, because DrawBox draws nothing for a blank.
    lib::GfxFillBox(x - 3, y - 3, x + W - 5, y + H - 5, lib::rop::kSet);
    DrawBox(board.Box(i, col), x, y);
    DrawSlot(board.Slot(i, col), x, ListY03(layout, board, i));
  }
}

void ToggleCursor03(const Board03& board, const Layout03& layout, int cursor) {
  // Cells are numbered row by row from 1: with 10 columns, cursor 23 is row 3, column 3.
  const int row = (cursor - 1) / board.cols + 1;
  const int col = (cursor - 1) % board.cols + 1;
  const int x = BoxX03(layout, col);
  const int y = BoxY03(layout, row);
  lib::GfxSetColor(lib::colour::kLightCyan);
  lib::GfxFillBox(x - 3, y - 3, x + 21, y + 31, lib::rop::kXor);
  lib::GfxSetColor(lib::colour::kGrey);
  // The marker spans the column's list area, from below the thick border to the board's bottom.
  lib::GfxFillBox(x - 3, layout.y0 + H * board.rows - 1, x + 21, layout.boardBottom - 1,
                  lib::rop::kXor);
}

void ShowErrors03(const Board03& board, const Layout03& layout) {
  for (const BoxPos& p : WrongBoxes03(board)) {
    DrawLetter(board.Box(p.row, p.col), BoxX03(layout, p.col), BoxY03(layout, p.row),
               lib::colour::kLightRed);
  }
}

Layout03 DrawEndView03(const Board03& board) {
  Layout03 l = DrawBoard03(board, BoardMode::kEndView);
  const std::vector<std::string> lines = WrapQuotation03(board.quotation);
  int bottom = l.boardBottom;
  // More than five quotation lines lift the text by one cell height so that it fits.
  if (lines.size() > 5) bottom -= H;
  for (std::size_t k = 1; k <= lines.size(); ++k) {
    // Line k stands (k+3) cell heights below the bottom and is centred on x 512.
    shell::DrawCenteredText(lines[k - 1], bottom + static_cast<int>(k + 3) * H, 512, 11,
                            lib::colour::kLightRed);
  }
  // The returned layout carries the lifted bottom that the text was placed from.
  l.boardBottom = bottom;
  return l;
}

}  // namespace playra
