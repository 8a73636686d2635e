/*
 * Draws the Lone Tiles screen. The left half shows the letter list, the score and draw strip, and
 * the word list; the right half shows the grid. DrawScreen05 paints the fixed parts and rebuilds
 * the caller's `shown` rows, then calls DrawBoard05. DrawBoard05 draws only grid squares whose
 * letter differs from `shown`, updating `shown` as it goes. Grid positions come from OriginOf05
 * and GridBoxOf05, which must use the same centring arithmetic.
 */
#include "playr-c/lone_tiles/lone_tiles_draw.h"

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/strings.h"
#include "shell/context/run_fonts.h"
#include "shell/fonts/draw_text.h"
#include "shell/fonts/fonts.h"

namespace playrc {

namespace {

using namespace lib::colour;
using lib::rop::kReplace;
using lib::rop::kSet;
using lib::rop::kXor;

constexpr int kSquareWidth = 40;
constexpr int kSquareHeight = 44;

// The value is narrowed to std::int16_t before formatting, so the text is correct only for values
// within the 16-bit range.
std::string Decimal(int value) { return lib::StrFromInt(static_cast<std::int16_t>(value)); }

// Lays the letter list out in four rows of s = ceil(count/4) letters, spaced p apart. For example,
// with count 50: s = 13 and p = 509/15 = 33, and the last row holds 11 letters. Rows above the
// last are centred as if full, while the last row is centred on its own count. The status array is
// indexed from 1 and letters from 0. Waiting letters are drawn in black, and all others in grey.
void DrawLetterList(const LoneTiles& g) {
  const int count = g.LetterCount();
  const int s = (count + 3) / 4;
  const int p = 509 / (s + 2);
  const int rowY[] = {60, 110, 160, 210};
  for (int row = 0; row < 4; ++row) {
    const int first = row * s + 1;
    const int inRow = std::min(s, count - row * s);
    if (inRow <= 0) break;
    const int letters = row < 3 ? s : inRow;
    int x = (509 - p * letters) / 2 - p / 2 - 6;
    for (int k = first; k < first + inRow; ++k) {
      x += p;
      lib::GfxSetColor(g.status[static_cast<std::size_t>(k)] == kStatusWaiting05 ? kBlack : kGrey);
      lib::GfxTextLarge(std::string(1, g.letters[static_cast<std::size_t>(k - 1)]), x, rowY[row], kSet);
    }
  }
}

// The yellow box is filled first so that the old score is covered before the new number is
// written.
void DrawScore(const LoneTiles& g) {
  lib::GfxSetColor(kYellow);
  lib::GfxFillBox(121, 261, 249, 298, kReplace);
  lib::GfxSetCharAdvance(10);
  lib::GfxSetColor(kBlue);
  lib::GfxTextLarge(Decimal(g.score), 125, 261, kSet);
}

// Splits the words into two columns: h = ceil(t/2) on the left, the rest at x 280, with rows
// spaced q = 450/(h+1). For example, with t = 7: h = 4 and q = 90, so word 5 goes at the top of
// the right column at y 371. Font B is used for the words, and font A is restored before
// returning.
void DrawWordList(shell::FrameContext& ctx, const LoneTiles& g) {
  lib::GfxSetFont(std::span<const std::int16_t>(ctx.fontB), 0, shell::kFontBRows, shell::kFontBytesPerGlyph);
  lib::GfxSetCharAdvance(9);
  const int t = static_cast<int>(g.words.size());
  const int h = (t + 1) / 2;
  const int q = 450 / (h + 1);
  for (int i = 1; i <= t; ++i) {
    const int x = i <= h ? (280 - 18 * g.n) / 2 : 280;
    const int j = i <= h ? i : i - h;
    lib::GfxSetColor(kLightRed);
    lib::GfxFillBox(x - 12, 292 + q * j, x - 9, 295 + q * j, kReplace);
    lib::GfxSetColor(kWhite);
    lib::GfxTextLarge(g.words[static_cast<std::size_t>(i - 1)], x, 281 + q * j, kSet);
  }
  lib::GfxSetFont(std::span<const std::int16_t>(ctx.fontA), 0, shell::kFontARows, shell::kFontBytesPerGlyph);
}

}  // namespace

// Squares are numbered from 1 in row-major order. The grid is centred in the right half of the
// screen below the 33-pixel header. For example, with n = 9 the left edge is 588 and the top is
// 187; square 11 is then row 2, column 2, giving an origin of (638, 234).
SquareOrigin05 OriginOf05(int n, int square) {
  const int left = (512 - kSquareWidth * n) / 2 + 512;
  const int top = (704 - kSquareHeight * n) / 2 + 33;
  const int r = (square - 1) / n + 1;
  const int c = (square - 1) % n + 1;
  return {left + 10 + kSquareWidth * (c - 1), top + 3 + kSquareHeight * (r - 1)};
}

// This uses the same left and top as OriginOf05, moved 2 pixels left. Any change to one of these
// functions must be made to the other as well.
GridBox05 GridBoxOf05(int n) {
  const int left = (512 - kSquareWidth * n) / 2 + 512;
  const int top = (704 - kSquareHeight * n) / 2 + 33;
  return {left - 2, top, left - 2 + kSquareWidth * n, top + kSquareHeight * n};
}

// The grid box is framed in white, then black, then filled blue. After that, the left panels and
// the grid lines are drawn, with each line two pixels thick.
void DrawScreen05(shell::FrameContext& ctx, const LoneTiles& g, std::vector<std::string>& shown) {
  shell::SelectFontB(ctx);
  const GridBox05 box = GridBoxOf05(g.n);
  lib::GfxSetColor(kWhite);
  lib::GfxFillBox(box.x1 - 5, box.y1 - 5, box.x2 + 5, box.y2 + 5, kReplace);
  lib::GfxSetColor(kBlack);
  lib::GfxFillBox(box.x1 - 3, box.y1 - 3, box.x2 + 3, box.y2 + 3, kReplace);
  lib::GfxSetColor(kBlue);
  lib::GfxFillBox(box.x1 + 1, box.y1 + 2, box.x2 - 1, box.y2 - 1, kReplace);

  lib::GfxSetColor(kRed);
  lib::GfxFillBox(0, 33, 511, 767, kSet);
  lib::GfxSetColor(kGreen);
  lib::GfxFillBox(0, 33, 511, 250, kSet);
  lib::GfxSetColor(kYellow);
  lib::GfxFillBox(0, 251, 511, 300, kSet);
  lib::GfxSetColor(kBlack);
  for (int y : {249, 250, 299, 300}) lib::GfxLine(0, y, 511, y, kSet);
  for (int x : {510, 511}) lib::GfxLine(x, 33, x, 767, kSet);

  for (int t = 1; t < g.n; ++t) {
    for (int d = 0; d <= 1; ++d) {
      lib::GfxLine(box.x1, box.y1 + kSquareHeight * t + d, box.x2, box.y1 + kSquareHeight * t + d, kSet);
      lib::GfxLine(box.x1 + kSquareWidth * t + d, box.y1, box.x1 + kSquareWidth * t + d, box.y2, kSet);
    }
  }
  lib::GfxSetCharAdvance(8);
  lib::GfxTextLarge("Score", 20, 264, kSet);
  lib::GfxTextLarge("Draw", 250, 264, kSet);

  lib::GfxSetCharAdvance(7);
  lib::GfxSetColor(kCyan);
  // A square with value 0 is shaded: it is filled grey, and the colour is reset to cyan for the
  // point values that follow.
  for (int s = 1; s <= g.Squares(); ++s) {
    const SquareOrigin05 o = OriginOf05(g.n, s);
    const int v = g.Value(s);
    if (v == 0) {
      lib::GfxSetColor(kGrey);
      lib::GfxFillBox(o.x - 10, o.y - 1, o.x + 26, o.y + 39, kSet);
      lib::GfxSetColor(kCyan);
    } else {
      lib::GfxText(Decimal(v), o.x + 4, o.y + 29, kSet);
    }
  }

  shell::SelectFontA(ctx);
  // `shown` is rebuilt with shaded marks and blanks only. This makes DrawBoard05 draw every square
  // whose grid letter is neither a blank nor shaded.
  shown.clear();
  for (int r = 0; r < g.n; ++r) {
    std::string row(static_cast<std::size_t>(g.n), ' ');
    for (int c = 0; c < g.n; ++c) {
      if (g.Value(r * g.n + c + 1) == 0) row[static_cast<std::size_t>(c)] = kShaded05;
    }
    shown.push_back(row);
  }
  DrawBoard05(ctx, g, shown);
}

// Each square drawn here is recorded in `shown`, so the next call skips it until the grid changes.
void DrawBoard05(shell::FrameContext& ctx, const LoneTiles& g, std::vector<std::string>& shown) {
  for (int s = 1; s <= g.Squares(); ++s) {
    const char c = g.At(g.grid, s);
    if (c == g.At(shown, s) || c == kShaded05) continue;
    const SquareOrigin05 o = OriginOf05(g.n, s);
    lib::GfxSetColor(kBlue);
    lib::GfxFillBox(o.x - 10, o.y - 1, o.x + 26, o.y + 29, kSet);
    lib::GfxSetColor(kLightGreen);
    lib::GfxTextLarge(std::string(1, c), o.x, o.y, kSet);
    g.Put(shown, s, c);
  }
  // Only in the redraw state is the draw box cleared and the letter list, score and word list
  // drawn again.
  const bool redraw = g.state == TurnState05::kRedraw;
  if (redraw) ClearDrawBox05();
  // `draw` holds two halves of kDrawSize05 letters each. A slot whose first-half letter differs
  // from its second-half letter is counted as placed on this turn and drawn in light red.
  for (int i = 1; i <= kDrawSize05; ++i) {
    const char held = g.draw[static_cast<std::size_t>(i - 1)];
    const bool placed = held != g.draw[static_cast<std::size_t>(i - 1 + kDrawSize05)];
    lib::GfxSetColor(placed ? kLightRed : kBlue);
    lib::GfxTextLarge(std::string(1, held), 318 + 22 * i, 261, kSet);
  }
  if (!redraw) return;
  DrawLetterList(g);
  DrawScore(g);
  DrawWordList(ctx, g);
}

void ClearDrawBox05() {
  lib::GfxSetColor(kYellow);
  lib::GfxFillBox(340, 261, 500, 298, kReplace);
}

// Fills with XOR, so a second call on the same square restores it. The start square uses a
// different highlight colour.
void ToggleCursor05(const LoneTiles& g) {
  const SquareOrigin05 o = OriginOf05(g.n, g.cursor);
  lib::GfxSetColor(g.cursor == g.startSquare ? kLightRed : kLightCyan);
  lib::GfxFillBox(o.x - 10, o.y - 1, o.x + 26, o.y + 39, kXor);
}

// Paints a green bar across the bottom of the screen and centres the prompt text at x 512.
void DrawEndBar05(shell::FrameContext& ctx, const LoneTiles& g) {
  lib::GfxSetColor(kGreen);
  lib::GfxFillBox(0, 726, 1023, 767, kReplace);
  shell::SelectFontA(ctx);
  shell::DrawCenteredText(EndBarText05(g.showingComputer), 733, 512, 10, kYellow);
}

// The text names the solution that is not currently shown.
std::string EndBarText05(bool showingComputer) {
  return std::string("Press Page-Up or Page-Down to view") + (showingComputer ? " Your Solution" : " The CPU Solution");
}

// Clears the red left panel from below the yellow strip down to the top of the end bar.
void ClearWordPanel05() {
  lib::GfxSetColor(kRed);
  lib::GfxFillBox(0, 301, 511, 725, kSet);
}

}  // namespace playrc
