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

// Tab and Shift-Tab: the nearest empty letter cell; with none the cursor stays.
void SeekEmptyCell(const CipherBoard& b, int key, int& cursor) {
  const shell::board::Grid g = GridOf(b);
  cursor = shell::board::Seek(g, cursor, shell::board::StepOfKey(g, key), [&b](int p) {
             return b.IsLetterCell(p) && b.Player(p) == ' ';
           }).value_or(cursor);
}

bool BlankSolution(const CipherBoard& b, int row, int col) {
  return b.Row(row).solution[col - 1] == ' ';
}

// To the first letter of the next word: just past a blank or past the end of a row.
void NextWord(const CipherBoard& b, int& p) {
  const int total = b.TotalCells();
  for (;;) {  // p rises every round, so this ends within the cell count
    if (++p > total) {
      p = 1;
      return;
    }
    if (b.Solution(p) == ' ' || p == b.RowEnd(b.RowOf(p))) {
      // A blank or a row end in the last cell continues at cell 1, as Right does.
      if (++p > total) p = 1;
      return;
    }
  }
}

enum class Gap { kNone, kPassed, kDone };

// To the first letter of the previous word, walking back cell by cell. The gap state says
// whether the walk has passed the blanks after that word yet.
void PreviousWord(const CipherBoard& b, int& cursor) {
  const int total = b.TotalCells();
  int p = cursor;
  Gap gap = Gap::kNone;
  for (int k = 1; k <= b.RowCount(); ++k) {
    if (p == b.RowEnd(k) + 1) {
      // From the start of a row, the walk begins near the end of the row above.
      gap = Gap::kPassed;
      p = b.RowEnd(k - 1) + static_cast<int>(lib::StrTrimAlias(b.Row(k).solution).size()) - 1;
      break;
    }
  }
  // Each round depends only on the cell and the gap state: once more rounds than there are
  // such states have gone by, the walk would go round for ever and the cursor stays.
  const int limit = 2 * total + 2;
  for (int round = 0; gap != Gap::kDone; ++round) {
    if (round > limit) {
      p = cursor;
      break;
    }
    if (--p < 1) p = total;
    int row = b.RowOf(p);
    int col = b.ColumnOf(p);
    if (col == b.itemGapColumn && gap == Gap::kNone) {
      // From the gap between two items into the left item.
      for (int c = col - 8; c >= col - 18; --c) {
        if (!BlankSolution(b, row, c)) {
          p = b.RowEnd(row - 1) + c;
          gap = Gap::kPassed;
          break;
        }
      }
      row = b.RowOf(p);
      col = b.ColumnOf(p);
    }
    if (BlankSolution(b, row, col)) {
      if (col != b.width) {
        if (gap == Gap::kPassed) {
          ++p;
          gap = Gap::kDone;
        } else {
          gap = Gap::kPassed;
        }
      } else {
        // The padding at a row's end: back to the row's last character within 14 columns.
        gap = Gap::kNone;
        for (int d = 0; d <= 14 && col - d >= 1; ++d) {
          if (!BlankSolution(b, row, col - d)) {
            p = b.RowEnd(row - 1) + col - d;
            gap = Gap::kPassed;
            break;
          }
        }
      }
    } else if (col == 1) {
      gap = gap == Gap::kPassed ? Gap::kDone : Gap::kPassed;
    }
  }
  cursor = p;
}

}  // namespace

void StepCursorRight(const CipherBoard& board, int& cursor) {
  cursor = shell::board::StepRight(GridOf(board), cursor);
}

void MoveCursorCipher(const CipherBoard& board, int& key, int& cursor) {
  const shell::board::Grid g = GridOf(board);
  if (g.Cells() < 1) return;
  int& p = cursor;
  switch (key) {
    case lib::kKeyUp: p = shell::board::StepUp(g, p); break;
    case lib::kKeyDown: p = shell::board::StepDown(g, p); break;
    case lib::kKeyLeft:
    case lib::kKeyBackspace: p = shell::board::StepLeft(g, p); break;
    case lib::kKeyRight: p = shell::board::StepRight(g, p); break;
    case lib::kKeyCtrlHome: p = shell::board::FirstCell(g); break;
    case lib::kKeyHome: p = shell::board::RowHome(g, p); break;
    case lib::kKeyCtrlEnd: p = std::max(1, shell::board::LastCell(g) - 1); break;
    case lib::kKeyEnd: p = shell::board::RowEnd(g, p); break;
    case lib::kKeyShiftTab: SeekEmptyCell(board, key, p); break;
    case lib::kKeyTab:
      SeekEmptyCell(board, key, p);
      key = lib::kKeyRight;
      break;
    case lib::kKeyCtrlLeft: PreviousWord(board, p); break;
    case lib::kKeyCtrlRight:
      NextWord(board, p);
      key = lib::kKeyRight;
      break;
    default:
      break;
  }
}

bool SlideCursorCipher(const CipherBoard& board, int key, int& cursor) {
  const shell::board::Grid g = GridOf(board);
  const std::optional<int> found = shell::board::SeekFrom(
      g, cursor, SlideStep(g, key), [&board](int p) { return board.IsLetterCell(p); });
  if (found) cursor = *found;
  return found.has_value();
}

}  // namespace playra
