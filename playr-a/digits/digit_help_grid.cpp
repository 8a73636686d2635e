#include "playr-a/digits/digit_help_grid.h"

#include "lib/keyboard.h"
#include "shell/board/small_routines.h"

namespace playra {

namespace {

// The column whose answer is the letter, first in column order; 0 when none.
int ColumnOfChoice(const DigitGrid& grid, char letter) {
  for (int c = 1; c <= grid.size; ++c) {
    if (grid.Answer(c) == letter) return c;
  }
  return 0;
}

// The problem as shown: every chosen letter as its column's digit. Rebuilt from the stored
// letters rather than swapped back and forth, so a digit that stands in the stored problem
// is never taken for a choice.
void ShowProblem(DigitGrid& grid) {
  grid.problem = grid.problemLetters;
  for (std::string& line : grid.problem) {
    for (char& ch : line) {
      if (ch == ' ') continue;
      const int col = ColumnOfChoice(grid, ch);
      if (col > 0) ch = grid.Digit(col);
    }
  }
}

void ClearColumn(DigitGrid& grid, int c) {
  const char d = grid.Answer(c);
  grid.answer[c - 1] = ' ';
  for (int r = 1; r <= grid.size; ++r) {
    if (grid.Letter(r) == d) {
      grid.states[r - 1].assign(grid.size, kCellOpen);
    } else {
      grid.State(r, c) = kCellOpen;
    }
  }
}

void RecomputeChoices(DigitGrid& grid) {
  for (int f = 1; f <= grid.size; ++f) {
    const char chosen = grid.Answer(f);
    if (chosen == ' ') continue;
    for (int g = 1; g <= grid.size; ++g) {
      if (grid.Letter(g) == chosen) {
        grid.states[g - 1].assign(grid.size, kCellExcluded);
        grid.State(g, f) = kCellChosen;
      } else {
        grid.State(g, f) = kCellExcluded;
      }
    }
  }
}

}  // namespace

DigitGrid MakeDigitGrid(std::string letters, std::string solution, int firstDigit,
                        std::vector<std::string> problemLetters) {
  DigitGrid g;
  g.size = static_cast<int>(letters.size());
  g.firstDigit = firstDigit;
  g.letters = std::move(letters);
  g.solution = std::move(solution);
  g.solution.resize(g.size, ' ');
  g.answer.assign(g.size, ' ');
  g.states.assign(g.size, std::string(g.size, kCellOpen));
  g.problemLetters = std::move(problemLetters);
  g.problem = g.problemLetters;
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
    case kCellCould: return 15;
    case kCellCannot: return 12;
    case kCellChosen: return 10;
    case kCellExcluded: return 8;
    default: return 7;
  }
}

void ComputeHelpGrid(DigitGrid& grid, int& clearColumn) {
  if (clearColumn >= 1 && clearColumn <= grid.size) {
    ClearColumn(grid, clearColumn);
  } else {
    RecomputeChoices(grid);
  }
  ShowProblem(grid);
  clearColumn = 0;
}

void RemoveChoice(DigitGrid& grid, int col) {
  int clear = col;
  ComputeHelpGrid(grid, clear);
}

void Recompute(DigitGrid& grid) {
  int clear = 0;
  ComputeHelpGrid(grid, clear);
}

void ToggleMark(DigitGrid& grid, int row, int col, int key) {
  char& s = grid.State(row, col);
  if (key == lib::kKeyReturn) s = s == kCellCould ? kCellOpen : kCellCould;
  if (key == lib::kKeySpace) s = s == kCellCannot ? kCellOpen : kCellCannot;
  Recompute(grid);
}

void AskPossibility(DigitGrid& grid, int& cursor) {
  int row = 0, col = 0;
  shell::PositionToRowColumn(row, col, cursor, grid.size);
  if (row < 1 || row > grid.size) return;
  grid.State(row, col) = grid.Letter(row) == grid.Solution(col) ? kCellCould : kCellCannot;
  ++cursor;  // from the last grid cell onto the first cell of the answer row
  Recompute(grid);
}

void MoveCursorDigits(const DigitGrid& grid, int cursorRow, int key, int& cursor) {
  const int n = grid.size;
  const int total = grid.CursorCells();
  if (n < 1) return;
  int& p = cursor;
  switch (key) {
    case lib::kKeyUp:
      p -= n;
      if (p < 1) p += total;
      break;
    case lib::kKeyDown:
      p += n;
      if (p > total) p -= total;
      break;
    case lib::kKeyLeft:
      if (--p < 1) p = total;
      break;
    case lib::kKeyRight:
      if (++p > total) p = 1;
      break;
    case lib::kKeyCtrlHome: p = 1; break;
    case lib::kKeyHome: p = (cursorRow - 1) * n + 1; break;
    case lib::kKeyCtrlEnd: p = total; break;
    case lib::kKeyEnd: p = cursorRow * n; break;
    default: break;
  }
  if (p < 1 || p > total) p = 1;  // a row outside the grid cannot move the cursor off it
}

}  // namespace playra
