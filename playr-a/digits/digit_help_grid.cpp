/*
 * Keeps the cell states of the digit puzzles' help grid consistent with the answer row and the
 * player's marks. Every change ends in ComputeHelpGrid, which either clears one column's choice or
 * re-derives the chosen and excluded cells from all answers. Marks, Ask for Possibility and cursor
 * moves share the same 1-based rows, columns and cursor positions.
 */
#include "playr-a/digits/digit_help_grid.h"

#include "lib/gfx/colours.h"
#include "lib/keyboard.h"
#include "shell/board/grid_cursor.h"
#include "shell/board/small_routines.h"

namespace playra {

namespace {

void ClearColumn(DigitGrid& grid, int c) {
  // The letter is read before the answer is blanked, because it decides which row reopens.
  const char d = grid.Answer(c);
  grid.answer[c - 1] = ' ';
  for (int r = 1; r <= grid.size; ++r) {
    // The chosen letter's whole row reopens, since its choice had excluded that row, and any marks
    // in the row are lost. Other rows reopen only column c.
    if (grid.Letter(r) == d) {
      grid.states[r - 1].assign(grid.size, kCellOpen);
    } else {
      grid.State(r, c) = kCellOpen;
    }
  }
}

// This pass only sets "3" and "4" and never clears anything, so marks in undecided cells survive.
void RecomputeChoices(DigitGrid& grid) {
  for (int f = 1; f <= grid.size; ++f) {
    const char chosen = grid.Answer(f);
    if (chosen == ' ') continue;
    for (int g = 1; g <= grid.size; ++g) {
      if (grid.Letter(g) == chosen) {
        // The row is set to "4" before its chosen cell is set to "3"; the reverse order would
        // overwrite the "3". For example, with letters ABC and column 2 answered C, row 3 becomes
        // "434" and column 2 of rows 1 and 2 becomes "4".
        grid.states[g - 1].assign(grid.size, kCellExcluded);
        grid.State(g, f) = kCellChosen;
      } else {
        grid.State(g, f) = kCellExcluded;
      }
    }
  }
}

}  // namespace

int ColumnOfChoice(const DigitGrid& grid, char letter) {
  for (int c = 1; c <= grid.size; ++c) {
    if (grid.Answer(c) == letter) return c;
  }
  return 0;
}

DigitGrid MakeDigitGrid(std::string letters, std::string solution, int firstDigit) {
  DigitGrid g;
  g.size = static_cast<int>(letters.size());
  g.firstDigit = firstDigit;
  g.letters = std::move(letters);
  g.solution = std::move(solution);
  // The solution is cut or blank-padded to the letter count.
  g.solution.resize(g.size, ' ');
  g.answer.assign(g.size, ' ');
  g.states.assign(g.size, std::string(g.size, kCellOpen));
  return g;
}

int RowOfLetter(const DigitGrid& grid, char letter) {
  if (letter == ' ') return 0;
  for (int r = 1; r <= grid.size; ++r) {
    if (grid.Letter(r) == letter) return r;
  }
  return 0;
}

int ColourOfState(char state) {
  switch (state) {
    case kCellCould: return lib::colour::kWhite;
    case kCellCannot: return lib::colour::kLightRed;
    case kCellChosen: return lib::colour::kLightGreen;
    case kCellExcluded: return lib::colour::kDarkGrey;
    default: return lib::colour::kGrey;
  }
}

void ComputeHelpGrid(DigitGrid& grid, int& clearColumn) {
  // A column outside 1 to size means a recompute.
  if (clearColumn >= 1 && clearColumn <= grid.size) {
    ClearColumn(grid, clearColumn);
  } else {
    RecomputeChoices(grid);
  }
  clearColumn = 0;
}

void RemoveChoice(DigitGrid& grid, int col) {
  // Clearing alone leaves the reopened row without the exclusions from other choices, so callers
  // follow it with Recompute.
  int clear = col;
  ComputeHelpGrid(grid, clear);
}

void Recompute(DigitGrid& grid) {
  int clear = 0;
  ComputeHelpGrid(grid, clear);
}

void ToggleMark(DigitGrid& grid, int row, int col, int key) {
  char& s = grid.State(row, col);
  // Return switches between "1" and "0", and a "2" becomes "1"; Space works the same way for "2".
  if (key == lib::kKeyReturn) s = s == kCellCould ? kCellOpen : kCellCould;
  if (key == lib::kKeySpace) s = s == kCellCannot ? kCellOpen : kCellCannot;
  // The recompute puts back "3" and "4" over any toggle of a chosen or excluded cell.
  Recompute(grid);
}

void AskPossibility(DigitGrid& grid, int& cursor) {
  int row = 0, col = 0;
  shell::PositionToRowColumn(row, col, cursor, grid.size);
  if (row < 1 || row > grid.size) return;
  // The true state is written directly, and the recompute then restores "3" and "4" where choices
  // demand them.
  grid.State(row, col) = grid.Letter(row) == grid.Solution(col) ? kCellCould : kCellCannot;
  ++cursor;  // from the last grid cell onto the first cell of the answer row
  Recompute(grid);
}

void MoveCursorDigits(const DigitGrid& grid, int key, int& cursor) {
  namespace board = shell::board;
  // The extra row is the answer row, so the cursor can reach it.
  const board::Grid g{.rows = grid.size + 1, .cols = grid.size};
  if (grid.size < 1) return;
  int& p = cursor;
  switch (key) {
    case lib::kKeyUp: p = board::StepUp(g, p); break;
    case lib::kKeyDown: p = board::StepDown(g, p); break;
    case lib::kKeyLeft: p = board::StepLeft(g, p); break;
    case lib::kKeyRight: p = board::StepRight(g, p); break;
    case lib::kKeyCtrlHome: p = board::FirstCell(g); break;
    case lib::kKeyHome: p = board::RowHome(g, p); break;
    case lib::kKeyCtrlEnd: p = board::LastCell(g); break;
    case lib::kKeyEnd: p = board::RowEnd(g, p); break;
    default: break;
  }
  if (!g.Holds(p)) p = 1;  // a cursor off the grid cannot move it off for good
}

}  // namespace playra
