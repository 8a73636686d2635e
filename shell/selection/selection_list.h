// The list window shared by puzzle and type selection: a depth box with a panel of up to 14
// rows that scrolls over any number of entries, a highlight moved by the keys, Return to
// choose, Esc to leave.
#pragma once

#include <functional>

namespace shell {

inline constexpr int kListMaxRows = 14;

// Where the list stands: entries 1 to count, rows shown from `top`, `current` highlighted.
struct ListState {
  int count = 0;
  int rows = 0;
  int top = 1;
  int current = 1;
};

// The window of a list of `count` entries whose lines are `m` characters (20 pixels each).
struct ListWindow {
  int x = 0;     // left of the text column
  int m = 0;     // characters a line
  int rows = 0;  // rows shown, at most 14
};

ListWindow ListWindowFor(int count, int m);

// The depth box, its colour-6 frame and the colour-1 panel, centred on x 512.
void DrawListWindow(const ListWindow& w);

// Draws the line of entry `entry` (1-based) with its top at y; the row is already cleared.
using DrawListRow = std::function<void(int entry, int y)>;
// Handles a key the list itself does not know (letters folded to capitals): may move
// `current` and `top`; returns true when the rows must be drawn again.
using ListKeyHandler = std::function<bool(int key, ListState& state)>;

// Runs the list until Return (returns the entry chosen, 1-based) or Esc (returns 0). Down and
// Up move the highlight (no wrap); Page-Up, Page-Down, and the scrolling of Home and End act
// only when there are more entries than rows.
int RunSelectionList(const ListWindow& w, int count, const DrawListRow& drawRow,
                     const ListKeyHandler& otherKey);

}  // namespace shell
