/*
 * Lays out and draws the Letter Morphs ladder. MakeLayout17 derives the row spacing and the row
 * and letter positions from the row count and word length, and every other function here draws at
 * those positions. DrawFrame17 paints the frame and the step numbers once. DrawBoard17 repaints
 * only the rows whose entry differs from the Drawn17 copy, then stores the entries there.
 * ToggleCursor17 XORs a box, so a second identical call restores the screen; ShowErrors17
 * overprints the wrong letters.
 */
#include "playr-b/letter_morphs/letter_morphs_draw.h"

#include <algorithm>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/strings.h"
#include "shell/board/filled_box.h"
#include "shell/dialogs/depth_box.h"

namespace playrb {

namespace {

using shell::board::FilledBox;

namespace colour = lib::colour;
namespace rop = lib::rop;

constexpr int kDepth = 36;
constexpr int kNumberOffset = 90;  // the step numbers stand 2.5 cells left of the words

}  // namespace

Layout17 MakeLayout17(const Board17& b) {
  Layout17 l;
  // The step is 600 / (rows + 3), capped at 60: 7 rows give 60, while 12 rows give 600 / 15 = 40.
  l.rowStep = std::min(600 / (b.rows + 3), 60);
  l.y.assign(b.rows + 1, 0);
  // Centres rows + 2 steps in the 767-pixel height: 12 rows at step 40 give (767 - 560) / 2 = 103.
  l.y[0] = (767 - (b.rows + 2) * l.rowStep) / 2;
  for (int k = 1; k <= b.rows; ++k) l.y[k] = l.y[0] + l.rowStep * k;
  // Centres L cells across 1023 pixels, then moves them 54 to the right: L = 5 gives (1023 - 180)
  // / 2 + 54 = 475.
  l.x = (1023 - kCellWidth17 * b.length) / 2 + 54;
  return l;
}

void DrawFrame17(const Board17& b, const Layout17& l) {
  const int numberX = l.x - kNumberOffset;
  const int left = numberX - 4;
  const int top = l.y[1] - 12 - 4;
  const int right = numberX + kCellWidth17 * b.length + 108;
  // The frame's height is one step per row plus a 12-pixel margin below the last row.
  const int bottom = b.rows * l.rowStep + 12 + top;
  shell::DrawDepthBox(left - kDepth, top - kDepth, right + kDepth, bottom + kDepth, kDepth,
                      colour::kBlack, colour::kRed);
  FilledBox(left, top, right, bottom, colour::kWhite);
  FilledBox(left + 2, top + 2, right - 2, bottom - 2, colour::kClear);

  lib::GfxSetCharAdvance(kCellWidth17 / 2);
  lib::GfxSetColor(colour::kLightBlue);
  // Only rows 2 to n get a number, labelled 1 to n - 1; the start word has none.
  for (int k = 2; k <= b.rows; ++k) {
    std::string number = lib::StrFromInt(static_cast<std::int16_t>(k - 1));
    // Pads one-digit numbers with a leading space so that they line up with two-digit numbers.
    if (number.size() < 2) number.insert(0, 1, ' ');
    lib::GfxTextLarge(number, l.x - kNumberOffset, l.y[k], rop::kReplace);
  }
}

void DrawBoard17(const Board17& b, const Layout17& l, Drawn17& drawn) {
  // After a load the copy holds empty strings, and every entry is L characters with L at least 1,
  // so every row counts as changed and is drawn.
  drawn.resize(b.entries.size());
  for (int k = 1; k <= b.rows; ++k) {
    if (drawn[k] == b.entries[k]) continue;
    const bool given = k == 1 || k == b.rows;
    lib::GfxSetColor(given ? colour::kWhite : colour::kLightGreen);
    lib::GfxTextLarge(b.entries[k], l.x, l.y[k], rop::kReplace);
  }
  drawn = b.entries;
}

void ToggleCursor17(const Layout17& l, const Cursor17& c) {
  const int x = l.x + (c.letter - 1) * kCellWidth17;
  const int y = l.y[c.word];
  lib::GfxSetColor(colour::kLightCyan);
  // Drawn with XOR, so the cursor has to be toggled off at the same cell before the cursor moves.
  lib::GfxFillBox(x - 4, y - 3, x + 19, y + 30, rop::kXor);
}

void ShowErrors17(const Board17& b, const Layout17& l) {
  lib::GfxSetColor(colour::kLightRed);
  // j is a 1-based letter position, so the character is read at j - 1.
  for (const auto& [k, j] : WrongLetters17(b)) {
    const std::string letter(1, b.entries[k][static_cast<std::size_t>(j - 1)]);
    lib::GfxTextLarge(letter, l.x + (j - 1) * kCellWidth17, l.y[k], rop::kSet);
  }
}

}  // namespace playrb
