// Block Totals rules without pixels: digits and blanks, pencil marks, the give commands,
// Complete, the cursor keys and the solved test.
#pragma once

#include <vector>

#include "playr-d/block_totals/block_totals_record.h"
#include "shell/context/solved_state.h"

namespace playrd {

// Space is handled as this code so that one range test covers the digits and the blank; the
// typed colon therefore erases like Space.
inline constexpr int kBlankEntry01 = 58;

// True for the keys that enter into a box: "1" to "9" and the blank code.
bool IsEntryKey01(int key);

// A digit or a blank into the box; its pencil marks go.
void EnterDigit01(BlockTotals& b, int cell, char digit);

// Alt-1 to Alt-9: pencil mark d of the box on or off; a digit in the box goes.
void ToggleMark01(BlockTotals& b, int cell, int d);

// F8: the solution's digit into the box. True when the box changed.
bool AskNumber01(BlockTotals& b, int cell);

// F7: the across and the down group through the box, by their starts. The boxes that changed,
// in order; `found` when either group was found.
std::vector<int> GiveAnswer01(BlockTotals& b, int cell, bool& found);

// F6: every box that differs takes the solution, in row-major order.
std::vector<int> Complete01(BlockTotals& b);

// The cursor keys of a pass: Tab and Shift-Tab are the next and previous empty box, then the
// box-by-box and the word-by-word moves (every group start is a target). Returns the key that
// follows, which the next slide repeats.
int MoveCursor01(const BlockTotals& b, int key, int& cell);

// Open while a box is empty, wrong when all are filled and one differs, else solved.
shell::SolvedState Evaluate01(const BlockTotals& b);

// Boxes holding a digit that is not the solution's.
std::vector<int> WrongBoxes01(const BlockTotals& b);

}  // namespace playrd
