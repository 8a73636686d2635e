#include "playr-a/ciphers/cipher_cursor.h"

#include <algorithm>

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/board/grid_cursor.h"

namespace playra {

namespace {

shell::board::Grid GridOf(const CipherBoard& b) {
  return {.rows = b.RowCount(), .cols = b.width};
}

// Right after Right, Left after any other key.
shell::board::Step SlideStep(const shell::board::Grid& g, int key) {
  return shell::board::StepOfKey(g, key == lib::kKeyRight ? lib::kKeyRight : lib::kKeyLeft);
}

// The grid's own steps and jumps on the board.
template <int (*kMove)(const shell::board::Grid&, int)>
int OnGrid(const CipherBoard& b, int p) {
  return kMove(GridOf(b), p);
}

int FirstCell(const CipherBoard& b, int) { return shell::board::FirstCell(GridOf(b)); }
// Ctrl-End: the cell before the last, on the board however small.
int BeforeLastCell(const CipherBoard& b, int) {
  return std::max(1, shell::board::LastCell(GridOf(b)) - 1);
}

// Tab and Shift-Tab: the nearest empty letter cell that way; with none the cursor stays.
int SeekEmptyCell(const CipherBoard& b, int cursor, int key) {
  const shell::board::Grid g = GridOf(b);
  return shell::board::Seek(g, cursor, shell::board::StepOfKey(g, key), [&b](int p) {
           return b.IsLetterCell(p) && b.Player(p) == ' ';
         }).value_or(cursor);
}
int NextEmptyCell(const CipherBoard& b, int p) { return SeekEmptyCell(b, p, lib::kKeyTab); }
int PreviousEmptyCell(const CipherBoard& b, int p) {
  return SeekEmptyCell(b, p, lib::kKeyShiftTab);
}

bool BlankSolution(const CipherBoard& b, int row, int col) {
  return b.Row(row).solution[col - 1] == ' ';
}

// Ctrl-Right: to the first letter of the next word, just past a blank or past the end of a
// row.
int NextWord(const CipherBoard& b, int p) {
  const int total = b.TotalCells();
  for (;;) {  // p rises every round, so this ends within the cell count
    if (++p > total) return 1;
    if (b.Solution(p) == ' ' || p == b.RowEnd(b.RowOf(p))) {
      // A blank or a row end in the last cell continues at cell 1, as Right does.
      return p + 1 > total ? 1 : p + 1;
    }
  }
}

// Where the walk back of Ctrl-Left stands, and whether it has passed the blanks after the word
// it is looking for yet.
enum class Gap { kNone, kPassed, kDone };

struct WalkBack {
  int p = 0;
  Gap gap = Gap::kNone;
};

// From the start of a row the walk begins near the end of the row above.
WalkBack StartWalkBack(const CipherBoard& b, int cursor) {
  for (int k = 1; k <= b.RowCount(); ++k) {
    if (cursor == b.RowEnd(k) + 1) {
      const int length = static_cast<int>(lib::StrTrimAlias(b.Row(k).solution).size());
      return {.p = b.RowEnd(k - 1) + length - 1, .gap = Gap::kPassed};
    }
  }
  return {.p = cursor, .gap = Gap::kNone};
}

// From the gap between two items into the left item.
void CrossItemGap(const CipherBoard& b, WalkBack& w) {
  const int row = b.RowOf(w.p);
  const int col = b.ColumnOf(w.p);
  for (int c = col - 8; c >= col - 18; --c) {
    if (!BlankSolution(b, row, c)) {
      w.p = b.RowEnd(row - 1) + c;
      w.gap = Gap::kPassed;
      return;
    }
  }
}

// A blank: the first letter of the word lies just after it once the gap was passed. The
// padding at a row's end goes back to the row's last character within 14 columns.
void StepOverBlank(const CipherBoard& b, WalkBack& w) {
  const int row = b.RowOf(w.p);
  const int col = b.ColumnOf(w.p);
  if (col != b.width) {
    if (w.gap == Gap::kPassed) {
      ++w.p;
      w.gap = Gap::kDone;
    } else {
      w.gap = Gap::kPassed;
    }
    return;
  }
  w.gap = Gap::kNone;
  for (int d = 0; d <= 14 && col - d >= 1; ++d) {
    if (!BlankSolution(b, row, col - d)) {
      w.p = b.RowEnd(row - 1) + col - d;
      w.gap = Gap::kPassed;
      return;
    }
  }
}

// One cell of the walk back.
void WalkBackOneCell(const CipherBoard& b, WalkBack& w) {
  if (--w.p < 1) w.p = b.TotalCells();
  if (b.ColumnOf(w.p) == b.itemGapColumn && w.gap == Gap::kNone) CrossItemGap(b, w);
  const int row = b.RowOf(w.p);
  const int col = b.ColumnOf(w.p);
  if (BlankSolution(b, row, col)) {
    StepOverBlank(b, w);
  } else if (col == 1) {
    w.gap = w.gap == Gap::kPassed ? Gap::kDone : Gap::kPassed;
  }
}

// Ctrl-Left: to the first letter of the previous word, walking back cell by cell.
int PreviousWord(const CipherBoard& b, int cursor) {
  WalkBack w = StartWalkBack(b, cursor);
  // Each round depends only on the cell and the gap state: once more rounds than there are
  // such states have gone by, the walk would go round for ever and the cursor stays.
  const int limit = 2 * b.TotalCells() + 2;
  for (int round = 0; w.gap != Gap::kDone; ++round) {
    if (round > limit) return cursor;
    WalkBackOneCell(b, w);
  }
  return w.p;
}

using CipherKeyMove = shell::board::KeyMove<CipherBoard>;

// Tab and Ctrl-Right go on as Right, so that a jump onto a fixed cell slides on forwards.
const CipherKeyMove kCipherKeyMoves[] = {
    {lib::kKeyUp, OnGrid<shell::board::StepUp>},
    {lib::kKeyDown, OnGrid<shell::board::StepDown>},
    {lib::kKeyLeft, OnGrid<shell::board::StepLeft>},
    {lib::kKeyBackspace, OnGrid<shell::board::StepLeft>},
    {lib::kKeyRight, OnGrid<shell::board::StepRight>},
    {lib::kKeyCtrlHome, FirstCell},
    {lib::kKeyHome, OnGrid<shell::board::RowHome>},
    {lib::kKeyCtrlEnd, BeforeLastCell},
    {lib::kKeyEnd, OnGrid<shell::board::RowEnd>},
    {lib::kKeyShiftTab, PreviousEmptyCell},
    {lib::kKeyTab, NextEmptyCell, lib::kKeyRight},
    {lib::kKeyCtrlLeft, PreviousWord},
    {lib::kKeyCtrlRight, NextWord, lib::kKeyRight},
};

}  // namespace

void StepCursorRight(const CipherBoard& board, int& cursor) {
  cursor = shell::board::StepRight(GridOf(board), cursor);
}

std::span<const shell::board::KeyMove<CipherBoard>> CipherKeyMoves() { return kCipherKeyMoves; }

std::optional<int> MoveCursorCipher(const CipherBoard& board, int key, int& cursor) {
  if (GridOf(board).Cells() < 1) return std::nullopt;
  return shell::board::ApplyKeyMove(kCipherKeyMoves, board, key, cursor);
}

bool SlideCursorCipher(const CipherBoard& board, int key, int& cursor) {
  const shell::board::Grid g = GridOf(board);
  const std::optional<int> found = shell::board::SeekFrom(
      g, cursor, SlideStep(g, key), [&board](int p) { return board.IsLetterCell(p); });
  if (found) cursor = *found;
  return found.has_value();
}

}  // namespace playra
