/*
 * Paints the Letter Hunt screen from the puzzle, its progress and a computed layout. DrawHuntBoard
 * lays down the panels, the framed grid and every letter, and DrawHuntTitle and DrawWordList draw
 * over it. DrawGridLetter and ToggleCellBox repaint single cells during play, with cells numbered
 * from 1 in row-major order.
 */
#include "playr-f/letter_hunt/hunt_draw.h"

#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "shell/context/run_fonts.h"
#include "shell/fonts/draw_text.h"

namespace playrf {

namespace colour = lib::colour;
namespace rop = lib::rop;

void DrawHuntBoard(shell::FrameContext& ctx, const HuntPuzzle& p, const HuntProgress& g,
                   const HuntLayout& l) {
  const int panel = l.listPanelWidth;
  lib::GfxSetColor(colour::kBlue);
  lib::GfxFillBox(0, 33, panel, 767, rop::kSet);
  lib::GfxSetColor(colour::kRed);
  lib::GfxFillBox(panel, 33, 1023, 767, rop::kSet);
  lib::GfxSetColor(colour::kBlack);
  // Three one-pixel lines centred on the panel edge give a divider three pixels wide.
  for (int x = panel - 1; x <= panel + 1; ++x) lib::GfxLine(x, 33, x, 767, rop::kSet);

  shell::SelectFontB(ctx);

  // The letter area runs from 5 pixels left of column 1 to 17 past the last column's x, and down
  // to 24 below the last row's top. The white ring (6 px) and black ring (3 px) are filled largest
  // first, so each smaller fill covers the middle of the one before.
  const int x1 = l.gridLeft - 5;
  const int y1 = l.LetterY(1) - 2;
  const int x2 = l.LetterX(p.cols) + 17;
  const int y2 = l.LetterY(p.rows) + 24;
  lib::GfxSetColor(colour::kWhite);
  lib::GfxFillBox(x1 - 6, y1 - 6, x2 + 6, y2 + 6, rop::kSet);
  lib::GfxSetColor(colour::kBlack);
  lib::GfxFillBox(x1 - 3, y1 - 3, x2 + 3, y2 + 3, rop::kSet);
  lib::GfxSetColor(colour::kBlue);
  lib::GfxFillBox(x1, y1, x2, y2, rop::kSet);

  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.cols; ++c) {
      // progress.working holds either a blank or the grid's own letter, so equality means a found
      // word covers the cell.
      const bool found = g.working[r - 1][c - 1] == p.Letter(r, c);
      DrawGridLetter(p, l, r, c, found ? colour::kLightRed : colour::kLightGreen);
    }
  }
}

void DrawHuntTitle(shell::FrameContext& ctx, const HuntPuzzle& p, const HuntLayout& l) {
  shell::SelectFontA(ctx);
  const std::string line = p.title + " (" + std::to_string(p.WordCount()) + ")";
  const int y = l.LetterY(1) / 2;
  // The black pass drawn 2 pixels lower and left, then the yellow pass, gives the title a shadow.
  shell::DrawCenteredText(line, y, l.TitleCentre(), 9, colour::kBlack);
  shell::DrawCenteredText(line, y - 2, l.TitleCentre() + 2, 9, colour::kYellow);
}

void DrawWordList(shell::FrameContext& ctx, const HuntPuzzle& p, const HuntProgress& g,
                  const HuntLayout& l, const std::vector<int>& listX) {
  shell::SelectFontA(ctx);
  lib::GfxSetCharAdvance(kListCharWidth);
  for (int i = 1; i <= p.WordCount(); ++i) {
    const std::string& word = g.shown[i - 1];
    const int x = listX[i - 1];
    const int y = l.listY[i - 1];
    // Each status value also serves as the word's text colour. For a found scrambled word, the
    // blue box clears ten pixels per letter of the new text at its new x before that text is
    // drawn.
    if (p.scrambled && g.status[i - 1] != kStatusOpen) {
      lib::GfxSetColor(colour::kBlue);
      lib::GfxFillBox(x, y, x + kListCharWidth * static_cast<int>(word.size()), y + 16, rop::kSet);
    }
    lib::GfxSetColor(g.status[i - 1]);
    lib::GfxText(word, x, y, rop::kSet);
  }
  shell::SelectFontB(ctx);
}

void DrawGridLetter(const HuntPuzzle& p, const HuntLayout& l, int row, int col, int colour) {
  lib::GfxSetColor(colour);
  lib::GfxTextLarge(std::string(1, p.Letter(row, col)), l.LetterX(col), l.LetterY(row), rop::kSet);
}

void ToggleCellBox(const HuntPuzzle& p, const HuntLayout& l, int cell, int colour) {
  // Example: with 15 columns, cell 16 gives row (15 / 15) + 1 = 2 and column (15 % 15) + 1 = 1.
  const int row = (cell - 1) / p.cols + 1;
  const int col = (cell - 1) % p.cols + 1;
  const int x = l.LetterX(col);
  const int y = l.LetterY(row);
  lib::GfxSetColor(colour);
  lib::GfxFillBox(x - 3, y, x + 15, y + 22, rop::kXor);
}

}  // namespace playrf
