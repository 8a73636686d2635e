#include "playr-a/digits/answer_row.h"

#include "shell/board/small_routines.h"

namespace playra {

namespace {

// Writes the letter into column col: every column that held it and col itself lose their
// choices first, so a letter stands above one digit at most.
void WriteLetter(DigitGrid& grid, char letter, int col) {
  for (int c = 1; c <= grid.size; ++c) {
    if (grid.Answer(c) == letter) RemoveChoice(grid, c);
  }
  if (grid.Answer(col) != ' ') RemoveChoice(grid, col);
  grid.answer[col - 1] = letter;
  Recompute(grid);
}

// The cursor after a letter was written from (row, col).
int NextCursor(const DigitGrid& grid, int row, int col, int cursor, AnswerWrap wrap) {
  if (row != grid.AnswerRow()) return grid.AnswerRowStart() + col - 1;
  if (cursor + 1 <= grid.CursorCells()) return cursor + 1;
  return wrap == AnswerWrap::kFirstAnswerCell ? grid.AnswerRowStart() : 1;
}

// The cursor's row and column; false when the cursor is off the grid.
bool CursorCell(const DigitGrid& grid, int cursor, int& row, int& col) {
  shell::PositionToRowColumn(row, col, cursor, grid.size);
  return row >= 1 && row <= grid.AnswerRow() && col >= 1 && col <= grid.size;
}

}  // namespace

bool ChooseLetter(DigitGrid& grid, char letter, int& cursor, AnswerWrap wrap) {
  int row = 0, col = 0;
  if (RowOfLetter(grid, letter) == 0 || !CursorCell(grid, cursor, row, col)) return false;
  WriteLetter(grid, letter, col);
  cursor = NextCursor(grid, row, col, cursor, wrap);
  return true;
}

void GiveAnswer(DigitGrid& grid, int& cursor) {
  int row = 0, col = 0;
  if (!CursorCell(grid, cursor, row, col)) return;
  WriteLetter(grid, grid.Solution(col), col);
  cursor = NextCursor(grid, row, col, cursor, AnswerWrap::kFirstGridCell);
}

void ClearAnswer(DigitGrid& grid, int col) {
  if (grid.Answer(col) != ' ') RemoveChoice(grid, col);
  Recompute(grid);
}

void CompleteAnswers(DigitGrid& grid) {
  for (int c = 1; c <= grid.size; ++c) {
    RemoveChoice(grid, c);
    grid.answer[c - 1] = grid.Solution(c);
    Recompute(grid);
  }
}

shell::SolvedState EvaluateDigits(const DigitGrid& grid) {
  if (grid.answer.find(' ') != std::string::npos) return shell::SolvedState::kOpen;
  return grid.answer == grid.solution ? shell::SolvedState::kSolved : shell::SolvedState::kWrong;
}

std::vector<int> WrongColumns(const DigitGrid& grid) {
  std::vector<int> wrong;
  for (int c = 1; c <= grid.size; ++c) {
    if (grid.Answer(c) != grid.Solution(c)) wrong.push_back(c);
  }
  return wrong;
}

void ApplySavedAnswer(DigitGrid& grid, std::string_view bytes) {
  grid.answer.assign(grid.size, ' ');
  for (int c = 1; c <= grid.size; ++c) {
    const char b = static_cast<std::size_t>(c) <= bytes.size() ? bytes[c - 1] : ' ';
    // A letter stands above one digit at most: a second copy is no choice.
    if (RowOfLetter(grid, b) > 0 && ColumnOfChoice(grid, b) == 0) grid.answer[c - 1] = b;
  }
  Recompute(grid);
}

}  // namespace playra
