/*
 * Draws and drives a scrolling list window whose rows sit 36 pixels apart from y 160. The
 * highlight is an XOR bar laid on and taken off around each key wait. The rows are repainted after
 * a scrolling key, a move of the highlight off the shown rows, or a key handler that asks for it.
 */
#include "shell/selection/selection_list.h"

#include <algorithm>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "shell/dialogs/depth_box.h"

namespace shell {

namespace {

int RowY(int row) { return 124 + 36 * row; }

void FillRow(const ListWindow& w, int y, int colour, int rop) {
  lib::GfxSetColor(colour);
  lib::GfxFillBox(w.x - 2, y - 2, w.x + 20 * w.m + 38, y + 32, rop);
}

void DrawRows(const ListWindow& w, ListState& s, const DrawListRow& drawRow) {
  // Keeps the last page full: 20 entries, 14 rows and top 10 give top 7.
  if (s.top + s.rows > s.count) s.top = s.count - s.rows + 1;
  if (s.top < 1) s.top = 1;
  for (int r = 1; r <= s.rows; ++r) {
    const int y = RowY(r);
    FillRow(w, y, lib::colour::kBlue, lib::rop::kReplace);
    drawRow(s.top + r - 1, y);
  }
}

}  // namespace

ListWindow ListWindowFor(int count, int m) {
  // The text column starts 10 pixels left of 494 per character: m = 13 gives x 429.
  return {494 - (20 * m) / 2, m, std::min(count, kListMaxRows)};
}

void DrawListWindow(const ListWindow& w) {
  const int right = w.x + 20 * w.m;
  DrawDepthBox(w.x - 40, 120, right + 76, 36 * w.rows + 193, 36, lib::colour::kBlack,
               lib::colour::kRed);
  lib::GfxSetColor(lib::colour::kBlack);
  lib::GfxFillBox(w.x - 4, 156, right + 40, 36 * w.rows + 157, lib::rop::kSet);
  lib::GfxSetColor(lib::colour::kBlue);
  lib::GfxFillBox(w.x - 2, 158, right + 38, 36 * w.rows + 155, lib::rop::kSet);
}

int RunSelectionList(const ListWindow& w, int count, const DrawListRow& drawRow,
                     const ListKeyHandler& otherKey) {
  ListState s{count, w.rows, 1, 1};
  if (count < 1) return 0;
  DrawRows(w, s, drawRow);
  const bool scrolls = count > w.rows;
  for (;;) {
    const int highlightY = RowY(s.current - s.top + 1);
    FillRow(w, highlightY, lib::colour::kLightCyan, lib::rop::kXor);
    int key = lib::KbdFlushAndWait();
    FillRow(w, highlightY, lib::colour::kLightCyan, lib::rop::kXor);
    // Letters are folded to capitals before both the built-in keys and the handler see them.
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';

    bool redraw = false;
    switch (key) {
      case lib::kKeyReturn:
        return s.current;
      case lib::kKeyEsc:
        return 0;
      case lib::kKeyDown:
        ++s.current;
        break;
      case lib::kKeyUp:
        --s.current;
        break;
      case lib::kKeyPgUp:
        if (scrolls) {
          s.current = std::max(1, s.current - s.rows);
          s.top = std::max(1, s.top - s.rows);
          redraw = true;
        }
        break;
      case lib::kKeyPgDn:
        if (scrolls) {
          // Page-Down may pass the count; the clamps after the switch bring top and current back.
          s.current += s.rows;
          s.top += s.rows;
          redraw = true;
        }
        break;
      case lib::kKeyHome:
        s.current = 1;
        if (scrolls) {
          s.top = 1;
          redraw = true;
        }
        break;
      case lib::kKeyEnd:
        s.current = s.count;
        if (scrolls) {
          // Top at the count is pulled back to the last full page below: 20 entries and 14 rows
          // give top 7.
          s.top = s.count;
          redraw = true;
        }
        break;
      default:
        if (otherKey) redraw = otherKey(key, s);
        break;
    }
    // The window shows the last full page at most; then the highlight stays on it.
    if (redraw) {
      if (s.top + s.rows > s.count) s.top = s.count - s.rows + 1;
      s.top = std::max(1, s.top);
    }
    // The clamp has a valid range because count is at least 1 here; Up from 1 stays at 1, and Down
    // from the count stays there.
    s.current = std::clamp(s.current, 1, s.count);
    // Scrolls just enough to keep the highlight shown: Down from row 14 with top 1 makes top 2.
    if (s.current > s.top + s.rows - 1) {
      s.top = s.current - s.rows + 1;
      redraw = true;
    } else if (s.current < s.top) {
      s.top = s.current;
      redraw = true;
    }
    if (redraw) DrawRows(w, s, drawRow);
  }
}

}  // namespace shell
