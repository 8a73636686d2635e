/*
 * Draws the Step Scrambles board: a green dropped-letters band above a red area holding a blue
 * grid of words in three columns, and a clue list drawn in FontA. MakeLayout06 fixes each word's
 * position. DrawBoard06 rebuilds and redraws the dropped letters unless a word is being edited,
 * then repaints only the words whose entries differ from the Drawn06 copy. ToggleCursor06 XORs a
 * box around the current word and, while editing, also draws an underline under the edit position.
 */
#include "playr-b/step_scrambles/step_scrambles_draw.h"

#include <algorithm>
#include <span>
#include <utility>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/strings.h"
#include "shell/board/filled_box.h"
#include "shell/fonts/draw_text.h"

namespace playrb {

namespace {

using shell::board::FilledBox;

namespace colour = lib::colour;
namespace rop = lib::rop;

constexpr int kBaseX = 450;
constexpr int kRowStep = 36;
// The character advance for the small step numbers beside the words.
constexpr int kNumberAdvance = 7;
constexpr int kGroupY = 120;

void Line(int x1, int y1, int x2, int y2) { lib::GfxLine(x1, y1, x2, y2, rop::kSet); }

void Large(std::string_view text, int x, int y, int c) {
  lib::GfxSetColor(c);
  lib::GfxTextLarge(text, x, y, rop::kSet);
}

// Returns true when the drawn copy is too short to hold the range, so a cleared copy redraws
// everything; otherwise it compares count characters from position from.
bool Differs(const std::string& drawn, const std::string& now, int from, int count) {
  if (drawn.size() < static_cast<std::size_t>(from + count)) return true;
  return drawn.compare(static_cast<std::size_t>(from), static_cast<std::size_t>(count), now,
                       static_cast<std::size_t>(from), static_cast<std::size_t>(count)) != 0;
}

// Entry 0 holds both groups of dropped letters, the left group first: 10 characters give n = 5,
// with characters 0 to 4 on the left and 5 to 9 on the right.
void DrawDroppedLetters(const Board06& b, const Layout06& l, const std::string& drawn) {
  const std::string& dropped = b.entries[0];
  const int n = static_cast<int>(dropped.size()) / 2;
  const DroppedCells06 cells = DroppedCells(n);
  const int cw = cells.width;
  lib::GfxSetCharAdvance(cw / 2);
  const std::string underscores(static_cast<std::size_t>(n), '_');
  if (Differs(drawn, dropped, 0, n)) {
    // The left group's background spans n + 1 cells, starting one cell after cells.left.
    FilledBox(cells.left + cw, kGroupY, cells.left + (n + 2) * cw, kGroupY + 20, colour::kGreen);
    Large(underscores, cells.left + cw, kGroupY + 5, colour::kYellow);
    Large(dropped.substr(0, n), cells.left + cw + 1, kGroupY, colour::kWhite);
  }
  if (Differs(drawn, dropped, n, n)) {
    // The right group starts at cell n + 3 and runs to the screen's right edge.
    FilledBox(cells.left + (n + 3) * cw, kGroupY, 1023, kGroupY + 20, colour::kGreen);
    Large(underscores, cells.left + (n + 3) * cw, kGroupY + 5, colour::kYellow);
    Large(dropped.substr(n, n), cells.left + (n + 3) * cw + 1, kGroupY, colour::kWhite);
  }
  // Row r of the grid is flanked by dropped letters r - 1 and n + r - 1. The size test stops at
  // the last row the layout has.
  for (int r = 1; r <= n && 3 * r < static_cast<int>(l.x.size()); ++r) {
    const int y = l.y[3 * r];
    const int xLeft = l.x[3 * r - 2] - 35;
    const int xRight = l.x[3 * r - 2] + 35 * kCellWidth06 - 61;
    for (const auto& [at, x] : {std::pair{r - 1, xLeft}, std::pair{n + r - 1, xRight}}) {
      // Each side letter is repainted only when its own character changed.
      if (!Differs(drawn, dropped, at, 1)) continue;
      FilledBox(x - 17, y - 3, x + 10, y + 30, colour::kBlue);
      Large(dropped.substr(static_cast<std::size_t>(at), 1), x - 10, y + 1, colour::kYellow);
    }
  }
}

}  // namespace

Layout06 MakeLayout06(const Board06& b) {
  Layout06 l;
  // With 10 rows: (547 - 360) / 3 + 180 = 242.
  l.top = (547 - kRowStep * b.rows) / 3 + 180;
  const int words = b.Words();
  l.x.assign(words + 1, 0);
  l.y.assign(words + 1, 0);
  // The three columns: after the left dropped letter, in the middle, before the right one.
  const int columnX[3] = {kBaseX + 3 * kCellWidth06 + 5, kBaseX + 232 + 5,
                          kBaseX + 25 * kCellWidth06 + 5};
  for (int k = 1; k <= words; ++k) {
    // Word k goes to column (k - 1) % 3 and row (k - 1) / 3: word 5 sits in the middle column, one
    // row step below the top.
    l.x[k] = columnX[(k - 1) % 3];
    l.y[k] = ((k - 1) / 3) * kRowStep + l.top;
  }
  return l;
}

DroppedCells06 DroppedCells(int rows) {
  DroppedCells06 c;
  // Two cells per row plus four. The width is 572 / cells, held between 18 and 26: 8 rows give 20
  // cells, 572 / 20 = 28, which is cut to 26, and left = (572 - 520) / 2 + 453 = 479.
  c.cells = 2 * rows + 4;
  c.width = std::clamp(572 / c.cells, 18, 26);
  c.left = (572 - c.cells * c.width) / 2 + 453;
  return c;
}

void DrawFrame06(const Board06& b, const Layout06& l) {
  const int n = b.rows;
  const int top = l.top;
  const int bottom = top + kRowStep * n;
  FilledBox(442, 33, 1023, 180, colour::kGreen);
  FilledBox(442, 180, 1023, 767, colour::kRed);
  lib::GfxSetColor(colour::kBlack);
  for (int i = 0; i <= 2; ++i) {
    Line(439 + i, 33, 439 + i, 767);
    Line(439, 177 + i, 1023, 177 + i);
  }
  FilledBox(447, top - 7, 1016, bottom - 2, colour::kWhite);
  FilledBox(451, top - 3, 1012, bottom - 6, colour::kBlue);
  lib::GfxSetColor(colour::kWhite);
  // A two-pixel white line between each pair of rows; there is none above the first row or below
  // the last.
  for (int t = 1; t < n; ++t) {
    Line(451, top + kRowStep * t - 5, 1012, top + kRowStep * t - 5);
    Line(451, top + kRowStep * t - 4, 1012, top + kRowStep * t - 4);
  }
  // Each column divider is two pixels wide.
  for (int x : {479, 480, 663, 664, 831, 832, 983, 984}) Line(x, top - 3, x, bottom - 6);

  lib::GfxSetCharAdvance(kNumberAdvance);
  lib::GfxSetColor(colour::kCyan);
  for (int k = 1; k <= b.Words(); ++k) {
    // Two-digit numbers start 3 pixels further left than one-digit numbers.
    const int dx = k < 10 ? 16 : 19;
    lib::GfxText(lib::StrFromInt(static_cast<std::int16_t>(k)), l.x[k] - dx, l.y[k] + 8, rop::kSet);
  }
  shell::DrawCenteredText("Dropped Letters", 60, 735, 11, colour::kYellow);
  // Leaves the advance at half a cell for the words drawn next.
  lib::GfxSetCharAdvance(kCellWidth06 / 2);
}

void DrawBoard06(Board06& b, const Layout06& l, bool editing, Drawn06& drawn) {
  drawn.resize(b.entries.size());
  // While a word is being edited, the dropped letters are neither rebuilt nor drawn.
  if (!editing) {
    RebuildDroppedLetters06(b);
    DrawDroppedLetters(b, l, drawn[0]);
  }
  lib::GfxSetCharAdvance(kCellWidth06 / 2);
  for (int k = 1; k <= b.Words(); ++k) {
    // Unchanged words are skipped; for the others, the blue box clears the old letters before the
    // new ones are drawn.
    if (drawn[k] == b.entries[k]) continue;
    FilledBox(l.x[k] - 2, l.y[k] - 3, l.x[k] + WordLength06(k) * kCellWidth06 - 1, l.y[k] + 30,
        colour::kBlue);
    Large(b.entries[k], l.x[k], l.y[k] + 1, colour::kLightGreen);
  }
  drawn = b.entries;
}

void DrawClueList06(const Board06& b, const shell::FontArray& fontA,
                    const shell::FontArray& fontB) {
  // Switches to FontA for the clues and back to FontB at the end, so the caller is left with FontB
  // at half-cell advance.
  lib::GfxSetFont(std::span<const std::int16_t>(fontA), 0, shell::kFontARows,
                  shell::kFontBytesPerGlyph);
  const int words = b.Words();
  // With 15 words the step is 45 and firstY is (767 - 675) / 2 + 16 = 62.
  const int step = 685 / words;
  const int firstY = (767 - step * words) / 2 + 16;
  // The spacing comes from clue 1's length: a 30-character clue gives 13, cut to 10; a
  // 60-character clue gives 6, raised to 8.
  const int spacing = std::clamp(390 / static_cast<int>(b.clues[1].size()), 8, 10);
  for (int k = 1; k <= words; ++k) {
    // A clue is white while its word is blank and black once anything has been entered.
    const int c = lib::StrIsBlank(b.entries[k]) ? colour::kWhite : colour::kBlack;
    shell::DrawSmallCenteredText(b.clues[k], (k - 1) * step + firstY, 220, spacing, c);
  }
  lib::GfxSetFont(std::span<const std::int16_t>(fontB), 0, shell::kFontBRows,
                  shell::kFontBytesPerGlyph);
  lib::GfxSetCharAdvance(kCellWidth06 / 2);
}

void ToggleCursor06(const Layout06& l, const Cursor06& c, bool on) {
  const int x = l.x[c.word];
  const int y = l.y[c.word];
  const int length = WordLength06(c.word);
  const std::string underscores(static_cast<std::size_t>(length), '_');
  const auto clearUnderline = [&] {
    Large(underscores, x, y + 3, colour::kBlue);
    Large(underscores, x, y + 4, colour::kBlue);
  };
  const auto box = [&] {
    FilledBox(x - 2, y - 3, x + kCellWidth06 * length - 1, y + 30, colour::kLightCyan, rop::kXor);
  };
  // Turning on draws the underline and then XORs the box; turning off XORs the box first, so that
  // both XORs cover the same pixels and cancel before the underline is cleared.
  if (on) {
    if (c.Editing()) {
      clearUnderline();
      const int ux = x + (c.editPos - 1) * kCellWidth06;
      Large("_", ux, y + 3, colour::kLightGreen);
      Large("_", ux, y + 4, colour::kLightGreen);
    }
    box();
  } else {
    box();
    if (c.Editing()) clearUnderline();
  }
}

void ShowErrors06(const Board06& b, const Layout06& l) {
  // The whole word is reprinted in light red for each entry WrongWords06 lists.
  for (int k : WrongWords06(b)) Large(b.entries[k], l.x[k], l.y[k] + 1, colour::kLightRed);
}

}  // namespace playrb
