// The answer row of the digit puzzles: the letter the player chose for each digit. Typing a
// letter and Give Answer write into the column the cursor stands on when the key is read; the
// cursor then moves on for the next key. Also the solved test and the saved answer row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playr-a/digits/digit_help_grid.h"
#include "shell/context/solved_state.h"

namespace playra {

// Where the cursor goes when a letter was typed on the last cell of the answer row.
enum class AnswerWrap {
  kFirstGridCell,    // position 1 (letter arithmetic)
  kFirstAnswerCell,  // the first cell of the answer row (Clue Digits)
};

// A letter key: ignored (false) unless it is one of the puzzle's letters. The letter is taken
// from every column that held it and written into the cursor's column, replacing its choice.
// The cursor then moves to the answer row in the same column or, when it already stood there,
// one cell to the right (past the last cell as `wrap` says).
bool ChooseLetter(DigitGrid& grid, char letter, int& cursor, AnswerWrap wrap);

// Give Answer: the cursor column's solution letter, written like a typed letter; past the last
// cell of the answer row the cursor goes to position 1.
void GiveAnswer(DigitGrid& grid, int& cursor);

// Return or Space on the answer row: the column's choice is removed.
void ClearAnswer(DigitGrid& grid, int col);

// Complete: every column's solution letter in column order.
void CompleteAnswers(DigitGrid& grid);

// Open while a digit has no letter, wrong when every digit has one and one differs, else
// solved.
shell::SolvedState EvaluateDigits(const DigitGrid& grid);

// Columns whose answer differs from the solution (blank ones included).
std::vector<int> WrongColumns(const DigitGrid& grid);

// The answer row from the leading bytes of a saved game: a byte that is none of the puzzle's
// letters, and a letter already chosen for an earlier digit (no save of ours writes either),
// stands for no choice. The states are recomputed.
void ApplySavedAnswer(DigitGrid& grid, std::string_view bytes);

}  // namespace playra
