/*
 * Draws the Fit-In Words and Digits screen from a FitInPuzzle and the FitInScreen positions
 * LayOutFitIn computes once after parsing. The full board draw ends with the word-list redraw,
 * which commands also call alone after statuses change; placed boxes and errors are drawn over
 * single boxes.
 */
#include "playr-d/fit_in/fit_in_draw.h"

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "playr-d/fit_in/two_panel_draw.h"
#include "shell/context/run_fonts.h"

namespace playrd {

namespace {

constexpr int kListAdvance = 10;
constexpr int kTitleSpacing = 9;

}  // namespace

FitInScreen LayOutFitIn(const FitInPuzzle& p) {
  FitInScreen s;
  s.grid = LayOutGrid02(p.grid.rows, p.grid.cols);
  // The list is centred on half of the grid's panel edge, so the grid must be laid out first.
  s.list = LayOutWordList02(s.grid.Edge() / 2, p.shortestListed, p.listed, p.forms);
  return s;
}

void DrawFitInBoard(shell::FrameContext& ctx, const FitInPuzzle& p, const FitInScreen& s) {
  DrawTwoPanelScreen(ctx.fontB, s.grid, p.player, p.solution);
  DrawPanelTitle(s.grid, p.title, kTitleSpacing);
  RedrawWordList02(ctx, p, s);
}

void RedrawWordList02(shell::FrameContext& ctx, const FitInPuzzle& p, const FitInScreen& s) {
  // The list is drawn in FontA with a 10-pixel advance, and FontB is selected again afterwards
  // because box characters are drawn in it.
  shell::SelectFontA(ctx);
  lib::GfxSetCharAdvance(kListAdvance);
  for (int n = 0; n < p.WordCount(); ++n) {
    const std::size_t i = static_cast<std::size_t>(n);
    // Each word's status value is used directly as its text colour.
    lib::GfxSetColor(p.status[i]);
    lib::GfxText(p.listed[i], s.list.x[i], s.list.y[i], lib::rop::kSet);
  }
  shell::SelectFontB(ctx);
}

void DrawPlacedBoxes02(const FitInPuzzle& p, const FitInScreen& s,
                       const std::vector<PlacedBox>& boxes) {
  for (const PlacedBox& b : boxes) {
    const int row = p.grid.RowOf(b.cell);
    const int col = p.grid.ColOf(b.cell);
    // Only flagged boxes are wiped first, so a wrong character is not left showing under the new
    // one.
    if (b.erased) EraseBox(s.grid, row, col);
    DrawBoxCharacter(s.grid, row, col, p.Player(b.cell), lib::colour::kLightGreen);
  }
}

void DrawErrors02(const FitInPuzzle& p, const FitInScreen& s) {
  for (int cell : WrongBoxes02(p)) {
    DrawBoxCharacter(s.grid, p.grid.RowOf(cell), p.grid.ColOf(cell), p.Player(cell),
                     lib::colour::kLightRed);
  }
}

}  // namespace playrd
