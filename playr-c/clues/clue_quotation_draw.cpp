/*
 * Draws the Clue Quotation screen: the stepped frame of the solution rows and their letters, a
 * scrolling clue window, and the cursor box. Draw paints everything and resets the caches
 * shownRows_, shownWords_ and windowWords_, which record what is on screen so that Redraw repaints
 * only the squares and window rows that changed. Draw must run first, because
 * RedrawSolutionLetters indexes shownRows_ by row and column. firstWord_ is the word in the
 * window's top row; PlaceCursor, WindowKey and ShowWord move it, and DrawClueWindow clamps it.
 */
#include "playr-c/clues/clue_quotation_draw.h"

#include <algorithm>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "shell/context/run_fonts.h"
#include "shell/fonts/draw_text.h"

namespace playrc {

namespace {

using namespace lib::colour;
using lib::rop::kReplace;
using lib::rop::kSet;
using lib::rop::kXor;

// Thick lines: one single-pixel line for each coordinate in the inclusive range.
void HLines(int y1, int y2, int x1, int x2) {
  for (int y = y1; y <= y2; ++y) lib::GfxLine(x1, y, x2, y, kSet);
}
void VLines(int x1, int x2, int y1, int y2) {
  for (int x = x1; x <= x2; ++x) lib::GfxLine(x, y1, x, y2, kSet);
}

// "Label :  text" centred, with the label drawn again in light green over it.
void LabelledLine(std::string_view label, const std::string& text, int y, int colour) {
  // The label is drawn again at the returned x with the same spacing, so it lies exactly over its
  // first copy.
  const shell::TextPlacement at =
      shell::DrawCenteredText(std::string(label) + "  " + text, y, 512, 9, colour);
  lib::GfxSetColor(kLightGreen);
  lib::GfxSetCharAdvance(at.spacing);
  lib::GfxTextLarge(label, at.x, y, kSet);
}

}  // namespace

void QuotationScreen::DrawFrame() const {
  const QuotationLayout& l = p_.layout;
  const int w = l.rowLength;
  const int p = l.pad;
  const auto X = [&](int k) { return l.rowX + kSquare08 * k - 8; };
  const auto Y = [&](int r) { return l.rowY[static_cast<std::size_t>(r - 1)]; };
  // Boundaries inside the pad at either end start at row 2, because row 1 is shorter by pad
  // squares on each side. With w 20 and p 3, boundaries 0 to 2 and 18 to 20 start at Y(2), and 3
  // to 17 start at Y(1).
  const auto T = [&](int k) { return (k < p || k > w - p) ? Y(2) : Y(1); };

  lib::GfxSetColor(kWhite);
  HLines(449, 450, X(p) - 3, X(w - p) + 4);
  lib::GfxSetColor(kBlack);
  HLines(451, 452, X(p), X(w - p));
  lib::GfxSetColor(kWhite);
  HLines(Y(2) - 4, Y(2) - 3, X(p) - 2, X(0) - 3);
  HLines(Y(2) - 4, Y(2) - 3, X(w) + 4, X(w - p));
  lib::GfxSetColor(kBlack);
  for (int r = 2; r <= kRows08; ++r) HLines(Y(r) - 2, Y(r) - 1, X(0), X(w));
  HLines(722, 723, X(0), X(w));
  lib::GfxSetColor(kWhite);
  HLines(724, 725, X(0) - 2, X(w) + 2);
  lib::GfxSetColor(kBlack);
  for (int k = 0; k <= w; ++k) VLines(X(k), X(k) + 1, T(k) - 2, 723);
  VLines(X(0) - 1, X(0), T(0) - 2, 723);
  lib::GfxSetColor(kWhite);
  VLines(X(0) - 3, X(0) - 2, T(0) - 3, 725);
  lib::GfxSetColor(kBlack);
  VLines(X(w) + 1, X(w) + 2, T(w) - 2, 723);
  lib::GfxSetColor(kWhite);
  VLines(X(w) + 3, X(w) + 4, T(w) - 3, 725);
  // The two steps where row 1 ends and the wider rows begin.
  if (p > 0) {
    lib::GfxSetColor(kBlack);
    VLines(X(p) - 1, X(p), Y(1) - 2, Y(2) - 2);
    VLines(X(w - p) + 1, X(w - p) + 2, Y(1) - 2, Y(2) - 2);
    lib::GfxSetColor(kWhite);
    VLines(X(p) - 3, X(p) - 2, Y(1) - 3, Y(2) - 3);
    VLines(X(w - p) + 3, X(w - p) + 4, Y(1) - 3, Y(2) - 3);
  }
}

void QuotationScreen::Draw(shell::FrameContext& ctx) {
  const ClueBoard& b = p_.board;
  lib::GfxSetColor(kRed);
  lib::GfxFillBox(0, 440, 1023, 767, kSet);
  lib::GfxSetColor(kBlue);
  lib::GfxFillBox(0, 33, 1023, 439, kSet);
  shell::SelectFontB(ctx);
  DrawFrame();
  lib::GfxSetColor(kGrey);
  for (int s = b.wordSquares + 1; s <= b.SquareCount(); ++s) {
    if (b.Answer(s) == ' ') lib::GfxFillBox(b.At(s).x - 6, b.At(s).y, b.At(s).x + 18, b.At(s).y + 24, kSet);
  }
  // Every square is treated as shown blank, so RedrawSolutionLetters paints each square whose
  // entry is not a space. Zeroed windowWords_ forces every window row to be drawn in full.
  shownRows_.clear();
  for (const std::string& row : b.playerRows) shownRows_.push_back(std::string(row.size(), ' '));
  shownWords_ = b.playerWords;
  windowWords_.fill(0);
  firstWord_ = 0;
  cursorArea_ = 1;
  RedrawSolutionLetters();
  DrawClueWindow();
  PlaceCursor({1, 1});
}

void QuotationScreen::RedrawSolutionLetters() {
  const ClueBoard& b = p_.board;
  for (int s = b.wordSquares + 1; s <= b.SquareCount(); ++s) {
    const char c = b.Answer(s);
    // Blanks and unlinked pads hold no letter box.
    if (c == ' ' || (c == kPad08 && b.At(s).link == 0)) continue;
    const std::size_t row = static_cast<std::size_t>(b.RowOf(s) - 1);
    const std::size_t col = static_cast<std::size_t>(b.At(s).index - 1);
    // Only squares whose entry differs from the cached row are repainted: first a red box, then
    // the white letter.
    if (b.Entry(s) == shownRows_[row][col]) continue;
    lib::GfxSetColor(kRed);
    lib::GfxFillBox(b.At(s).x - 6, b.At(s).y, b.At(s).x + 18, b.At(s).y + 24, kSet);
    lib::GfxSetColor(kWhite);
    lib::GfxTextLarge(std::string(1, b.Entry(s)), b.At(s).x, b.At(s).y, kSet);
  }
  shownRows_ = b.playerRows;
}

void QuotationScreen::DrawClueWindow() {
  const ClueBoard& b = p_.board;
  const WordListLayout& l = p_.layout.words;
  const int n = b.WordCount();
  // Keeps the window from running past the last word, then keeps it from starting before word 1.
  // With 30 words and firstWord_ 25, the top becomes 19. With 8 words it becomes -3 and then 1.
  if (n < firstWord_ + 11) firstWord_ = n - 11;
  firstWord_ = std::max(1, firstWord_);
  for (int k = 1; k <= kWindowRows08; ++k) {
    const int i = firstWord_ + k - 1;
    const int y = 40 + 32 * (k - 1);
    if (i > n) break;
    const std::size_t word = static_cast<std::size_t>(i - 1);
    int& shows = windowWords_[static_cast<std::size_t>(k - 1)];
    const bool another = shows != i;
    if (another) {
      // The clue is padded with dots, or cut, to exactly clueWidth characters.
      const std::string dotted = (b.clues[word] + std::string(static_cast<std::size_t>(l.clueWidth), '.'))
                                     .substr(0, static_cast<std::size_t>(l.clueWidth));
      lib::GfxSetColor(kWhite);
      lib::GfxSetCharAdvance(l.charWidth / 2);
      lib::GfxTextLarge(dotted, l.clueX, y + 6, kReplace);
      lib::GfxSetColor(kBlue);
      lib::GfxFillBox(l.answerX, y, 1023, y + 23, kSet);
      lib::GfxSetColor(kYellow);
      for (int index = 1; index <= b.WordLength(i); ++index) {
        if (b.answers[word][static_cast<std::size_t>(index - 1)] == ' ') continue;
        const int x = l.answerX + (index - 1) * l.boxWidth;
        lib::GfxLine(x, y + 23, x + 12, y + 23, kSet);
      }
    }
    if (another || b.playerWords[word] != shownWords_[word]) {
      lib::GfxSetColor(kBlue);
      // This fill stops one row above y + 23, so the yellow underlines drawn for a new word
      // survive.
      lib::GfxFillBox(l.answerX, y, 1023, y + 22, kSet);
      lib::GfxSetColor(kLightGreen);
      lib::GfxSetCharAdvance(l.boxWidth / 2);
      lib::GfxTextLarge(b.playerWords[word], l.answerX, y, kSet);
    }
    shows = i;
  }
  shownWords_ = b.playerWords;
}

void QuotationScreen::Redraw() {
  RedrawSolutionLetters();
  DrawClueWindow();
}

int QuotationScreen::WindowRowOf(int word) const {
  for (int k = 1; k <= kWindowRows08; ++k) {
    if (WindowWord(k) == word) return k;
  }
  return 0;
}

void QuotationScreen::PlaceCursor(const ClueCursor& cursor) {
  const ClueBoard& b = p_.board;
  const ClueSquare& q = b.At(cursor.square);
  cursorArea_ = cursor.area;
  if (cursor.area == 2) {
    cursorX_ = q.x;
    cursorY_ = q.y;
    return;
  }
  int k = WindowRowOf(q.owner);
  if (k == 0) {
    // A word below the window goes to its bottom row (owner - 11), and a word above goes to its
    // top row. DrawClueWindow then clamps the top.
    firstWord_ = q.owner > firstWord_ ? q.owner - 11 : q.owner;
    DrawClueWindow();
    k = WindowRowOf(q.owner);
  }
  // 32 * k + 8 equals the row's y of 40 + 32 * (k - 1): row 1 gives 40.
  cursorY_ = 32 * k + 8;
  cursorX_ = p_.layout.words.answerX + (q.index - 1) * p_.layout.words.boxWidth;
}

void QuotationScreen::ToggleCursor() {
  lib::GfxSetColor(kLightCyan);
  if (cursorArea_ == 1) {
    // The XOR fill undoes itself, so toggling twice restores the screen.
    lib::GfxFillBox(cursorX_ - p_.layout.words.inset, cursorY_ + 1, cursorX_ + 14, cursorY_ + 21, kXor);
  } else {
    lib::GfxFillBox(cursorX_ - 6, cursorY_, cursorX_ + 18, cursorY_ + 24, kXor);
  }
}

void QuotationScreen::WindowKey(int key) {
  const int n = p_.board.WordCount();
  if (key == lib::kKeyCtrlPgUp) {
    firstWord_ = std::max(1, firstWord_ - kWindowRows08);
  } else if (key == lib::kKeyCtrlPgDn) {
    // n - 11 can fall below 1 for short lists; DrawClueWindow raises it back to 1.
    firstWord_ = std::min(firstWord_ + kWindowRows08, n - 11);
  } else {
    return;
  }
  DrawClueWindow();
}

void QuotationScreen::ShowWord(int word) {
  const int n = p_.board.WordCount();
  // Only sets firstWord_, so the window shows the word in its bottom row at the next
  // DrawClueWindow. With firstWord_ 1, word 20 gives 9.
  if (word > firstWord_ + 11) firstWord_ = word - 11;
  if (n < firstWord_ + 11) firstWord_ = n - 11;
}

void QuotationScreen::ShowErrors() {
  const ClueBoard& b = p_.board;
  const WordListLayout& l = p_.layout.words;
  lib::GfxSetColor(kLightRed);
  for (int k = 1; k <= kWindowRows08; ++k) {
    const int word = WindowWord(k);
    if (word < 1 || word > b.WordCount()) continue;
    for (int index = 1; index <= b.WordLength(word); ++index) {
      const int s = b.WordSquare(word, index);
      if (b.Entry(s) == b.Answer(s)) continue;
      lib::GfxTextLarge(std::string(1, b.Entry(s)), l.answerX + (index - 1) * l.boxWidth, 32 * k + 8, kSet);
    }
  }
  // Wrong word squares outside the window are not shown; only wrong solution squares are drawn
  // here.
  for (int s : WrongSquares(b)) {
    if (!b.IsWordSquare(s)) lib::GfxTextLarge(std::string(1, b.Entry(s)), b.At(s).x, b.At(s).y, kSet);
  }
}

void QuotationScreen::ShowEnd(shell::FrameContext& ctx) {
  lib::GfxSetColor(kBlue);
  lib::GfxFillBox(0, 33, 1023, 439, kSet);
  shell::SelectFontB(ctx);
  // The work line is drawn only when non-empty, and the text then starts at y 160, one line every
  // 30 pixels.
  const Attribution08 a = SplitAttribution08(p_.attribution);
  LabelledLine("Author :", a.author, 60, kYellow);
  if (!a.work.empty()) LabelledLine("Work :", a.work, 110, kLightRed);
  int y = 160;
  for (const std::string& line : BreakEndText08(a.text)) {
    shell::DrawCenteredText(line, y, 512, 10, kWhite);
    y += 30;
  }
}

}  // namespace playrc
