/*
 * Applies the Block Totals player commands to a BlockTotals record: digit or blank entry, pencil
 * marks, the three reveal commands, cursor moves and the solved and wrong-box tests. Every reveal
 * goes through Correct, which writes only boxes that differ from the solution, so the returned
 * lists hold exactly the cells to redraw. Cells are 1-based row-major indices up to grid.Cells().
 */
#include "playr-d/block_totals/block_totals_rules.h"

#include "lib/keyboard.h"
#include "playr-d/grid/box_cursor.h"

namespace playrd {

namespace {

constexpr KeyAlias kTabs01[] = {
    {lib::kKeyTab, lib::kKeyAltRight},
    {lib::kKeyShiftTab, lib::kKeyAltLeft},
};

// Returns false for a non-box or a box already right and leaves it untouched, so callers push only
// real changes.
bool Correct(BlockTotals& b, int cell) {
  if (!b.IsBox(cell) || b.Player(cell) == b.Solution(cell)) return false;
  b.SetPlayer(cell, b.Solution(cell));
  return true;
}

}  // namespace

bool IsEntryKey01(int key) { return key >= '1' && key <= kBlankEntry01; }

void EnterDigit01(BlockTotals& b, int cell, char digit) {
  if (!b.IsBox(cell)) return;
  b.SetPlayer(cell, digit);
  // All kMarks pencil marks become spaces, so a box never shows a digit and marks together.
  b.Marks(cell).assign(kMarks, ' ');
}

void ToggleMark01(BlockTotals& b, int cell, int d) {
  if (!b.IsBox(cell) || d < 1 || d > kMarks) return;
  // Mark d sits at index d - 1 as the character '0' + d; d = 3 toggles index 2 between ' ' and
  // '3'.
  char& m = b.Marks(cell)[static_cast<std::size_t>(d - 1)];
  m = m == ' ' ? static_cast<char>('0' + d) : ' ';
  // The digit is cleared on every toggle, whether the mark goes on or off.
  b.SetPlayer(cell, ' ');
}

bool AskNumber01(BlockTotals& b, int cell) { return Correct(b, cell); }

std::vector<int> GiveAnswer01(BlockTotals& b, int cell, bool& found) {
  std::vector<int> changed;
  found = false;
  // Checked before cells is indexed with cell - 1; an off-grid cell gives an empty list and found
  // false.
  if (!b.grid.Holds(cell)) return changed;
  for (int dir : {kAcross, kDown}) {
    const CellRuns& runs = b.cells[static_cast<std::size_t>(cell - 1)];
    const int start = dir == kAcross ? runs.acrossStart : runs.downStart;
    // A start of 0 or less means the box has no run in this direction.
    if (start <= 0) continue;
    for (const WordRecord& g : b.groups) {
      // found turns true as soon as a group matches, even if none of its boxes needed changing.
      if (g.start != start || g.dir != dir) continue;
      found = true;
      // A box shared by the across and down group is corrected on the first pass only, so it
      // appears once in the list.
      for (int c : WordCells(b.grid, g)) {
        if (Correct(b, c)) changed.push_back(c);
      }
      // Only the first group with this start and direction is revealed.
      break;
    }
  }
  return changed;
}

std::vector<int> Complete01(BlockTotals& b) {
  std::vector<int> changed;
  for (int k = 1; k <= b.grid.Cells(); ++k) {
    if (Correct(b, k)) changed.push_back(k);
  }
  return changed;
}

int MoveCursor01(const BlockTotals& b, int key, int& cell) {
  // Tab and Shift-Tab are aliased to Alt-Right and Alt-Left before the box move; the key it
  // returns then drives the word move, whose result is passed back to the caller.
  const int next = MoveCursorByBox(b.grid, GridFamily::kBlockTotals, AliasOf(kTabs01, key), cell);
  return MoveCursorByWord(b.grid, next, cell,
                          {.isBox = [&b](int c) { return b.IsBox(c); },
                           .isEmptyBox = [&b](int c) { return b.IsEmptyBox(c); },
                           .words = b.groups,
                           .status = b.groupStatus});
}

shell::SolvedState Evaluate01(const BlockTotals& b) {
  bool wrong = false;
  for (int k = 1; k <= b.grid.Cells(); ++k) {
    if (!b.IsBox(k)) continue;
    // Returns at the first empty box, so a wrong digit earlier in the grid still leaves the state
    // open.
    if (b.Player(k) == ' ') return shell::SolvedState::kOpen;
    wrong = wrong || b.Player(k) != b.Solution(k);
  }
  return wrong ? shell::SolvedState::kWrong : shell::SolvedState::kSolved;
}

std::vector<int> WrongBoxes01(const BlockTotals& b) {
  std::vector<int> cells;
  for (int k = 1; k <= b.grid.Cells(); ++k) {
    // Empty boxes are never listed as wrong.
    if (b.IsBox(k) && b.Player(k) != ' ' && b.Player(k) != b.Solution(k)) cells.push_back(k);
  }
  return cells;
}

}  // namespace playrd
