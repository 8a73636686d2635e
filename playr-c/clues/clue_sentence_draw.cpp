/*
 * Draws the Clue Sentence board. Draw paints the backgrounds, underlines, clues and link numbers
 * once, then marks every word and row as not yet shown so its Redraw paints them all. Later Redraw
 * calls repaint only the words and rows whose letters changed. ToggleCursor and ShowErrors paint
 * over that, and SolvedPass clears the band holding the numbers.
 */
#include "playr-c/clues/clue_sentence_draw.h"

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/strings.h"
#include "shell/context/run_fonts.h"

namespace playrc {

namespace {

using namespace lib::colour;
using lib::rop::kSet;
using lib::rop::kXor;

// The double underscore under every letter place of a word or row whose character is not a
// blank; one string a line, each glyph one letter place apart.
void Underline(const std::string& answer, int x, int y, int pitch) {
  std::string marks(answer.size(), ' ');
  for (std::size_t k = 0; k < answer.size(); ++k) {
    if (answer[k] != ' ') marks[k] = '_';
  }
  lib::GfxSetCharAdvance(pitch / 2);
  // The marks are drawn twice, a pixel apart, for a thicker line.
  lib::GfxTextLarge(marks, x - 2, y + 4, kSet);
  lib::GfxTextLarge(marks, x - 1, y + 4, kSet);
}

void DrawNumber(int link, int x, int y) {
  // A one-digit number moves 3 pixels right. Each number sits 26 below its square's top.
  lib::GfxText(lib::StrFromInt(static_cast<std::int16_t>(link)), link < 10 ? x + 3 : x, y + 26, kSet);
}

}  // namespace

void SentenceScreen::Draw(shell::FrameContext& ctx) {
  const ClueBoard& b = p_.board;
  const SentenceLayout& l = p_.layout;
  lib::GfxSetColor(kWhite);
  // Three white lines part the blue word area, from y 33 down to top, from the red solution panel
  // below it.
  for (int d = 1; d <= 3; ++d) lib::GfxLine(0, l.top + d, 1023, l.top + d, kSet);
  lib::GfxSetColor(kRed);
  lib::GfxFillBox(0, l.top + 4, 1023, 767, kSet);
  lib::GfxSetColor(kBlue);
  lib::GfxFillBox(0, 33, 1023, l.top, kSet);
  shell::SelectFontB(ctx);

  for (int i = 1; i <= b.WordCount(); ++i) {
    const std::size_t w = static_cast<std::size_t>(i - 1);
    lib::GfxSetColor(kYellow);
    Underline(b.answers[w], l.words.answerX, l.wordY[w], l.words.boxWidth);
    lib::GfxSetColor(kWhite);
    lib::GfxSetCharAdvance(l.words.charWidth / 2);
    lib::GfxTextLarge(b.clues[static_cast<std::size_t>(i - 1)], l.words.clueX,
                      l.wordY[static_cast<std::size_t>(i - 1)] + 2, kSet);
  }
  lib::GfxSetColor(kYellow);
  for (std::size_t r = 0; r < b.solutionRows.size(); ++r) {
    Underline(b.solutionRows[r], l.rowX[r], l.rowY[r], l.cellSize);
  }

  lib::GfxSetCharAdvance(7);
  lib::GfxSetColor(kCyan);
  // Word letters' numbers are cyan and the sentence's are grey; a square with no link gets no
  // number.
  for (int s = 1; s <= b.wordSquares; ++s) {
    if (b.At(s).link != 0) DrawNumber(b.At(s).link, b.At(s).x, b.At(s).y);
  }
  lib::GfxSetColor(kGrey);
  for (int s = b.wordSquares + 1; s <= b.SquareCount(); ++s) {
    if (b.At(s).link != 0) DrawNumber(b.At(s).link, b.At(s).x, b.At(s).y);
  }
  shell::SelectFontB(ctx);

  // Nothing is on screen yet: every word and row is drawn the first time.
  shownWords_.assign(b.playerWords.size(), std::string("\x01"));
  shownRows_.assign(b.playerRows.size(), std::string("\x01"));
  square_ = 1;
  Redraw();
}

void SentenceScreen::Redraw() {
  const ClueBoard& b = p_.board;
  const SentenceLayout& l = p_.layout;
  lib::GfxSetCharAdvance(l.words.boxWidth / 2);
  for (std::size_t i = 0; i < b.playerWords.size(); ++i) {
    // A changed word's area is cleared to blue up to the right edge before its letters are drawn,
    // so letters that were there before don't show through.
    if (b.playerWords[i] == shownWords_[i]) continue;
    lib::GfxSetColor(kBlue);
    lib::GfxFillBox(l.words.answerX - 4, l.wordY[i], 1023, l.wordY[i] + 22, kSet);
    lib::GfxSetColor(kLightGreen);
    lib::GfxTextLarge(b.playerWords[i], l.words.answerX, l.wordY[i], kSet);
    shownWords_[i] = b.playerWords[i];
  }
  lib::GfxSetCharAdvance(l.cellSize / 2);
  for (std::size_t r = 0; r < b.playerRows.size(); ++r) {
    if (b.playerRows[r] == shownRows_[r]) continue;
    lib::GfxSetColor(kRed);
    lib::GfxFillBox(l.rowX[r] - 4, l.rowY[r], 1023, l.rowY[r] + 22, kSet);
    lib::GfxSetColor(kLightGreen);
    lib::GfxTextLarge(b.playerRows[r], l.rowX[r], l.rowY[r], kSet);
    shownRows_[r] = b.playerRows[r];
  }
}

void SentenceScreen::ToggleCursor() {
  const ClueSquare& q = p_.board.At(square_);
  lib::GfxSetColor(kLightCyan);
  // The box is drawn with XOR, so a second call at the same square erases it. square_ must not
  // change between the two calls, or the old box stays on screen.
  lib::GfxFillBox(q.x - p_.layout.words.inset, q.y, q.x + 14, q.y + 22, kXor);
}

void SentenceScreen::ShowErrors() {
  const ClueBoard& b = p_.board;
  lib::GfxSetColor(kLightRed);
  for (int s : WrongSquares(b)) {
    lib::GfxTextLarge(std::string(1, b.Entry(s)), b.At(s).x, b.At(s).y, kSet);
  }
}

void SentenceScreen::SolvedPass() {
  const SentenceLayout& l = p_.layout;
  lib::GfxSetColor(kBlue);
  // Each word's and row's band, from 21 to 35 below its top, is painted in its area's colour. This
  // covers the numbers drawn at 26.
  for (int y : l.wordY) lib::GfxFillBox(l.words.answerX - 3, y + 21, 1023, y + 35, kSet);
  lib::GfxSetColor(kRed);
  for (std::size_t r = 0; r < l.rowY.size(); ++r) {
    lib::GfxFillBox(l.rowX[r] - 3, l.rowY[r] + 21, 1023, l.rowY[r] + 35, kSet);
  }
}

}  // namespace playrc
