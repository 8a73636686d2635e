// The help grid of the digit puzzles (letter arithmetic and Clue Digits): a table of letters by
// digits whose cells record the player's decisions, the answer row above the digit labels and
// the cursor over both. Rules only, no drawing, so that they can be checked without pixels.
//
// Rows and columns are 1-based. Grid rows 1 to size are the letters, row size + 1 is the
// answer row; cursor position p is row (p - 1) / size + 1, column (p - 1) % size + 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace playra {

// A cell's state, which is also the colour its letter is drawn in (ColourOfState).
inline constexpr char kCellOpen = '0';      // no decision
inline constexpr char kCellCould = '1';     // the letter could be this digit
inline constexpr char kCellCannot = '2';    // the letter cannot be this digit
inline constexpr char kCellChosen = '3';    // the letter is chosen for this digit
inline constexpr char kCellExcluded = '4';  // ruled out by a choice in its row or column

struct DigitGrid {
  int size = 0;           // digits and letters: 10 (letter arithmetic) or N (Clue Digits)
  int firstDigit = 0;     // the digit of column 1: 0 or 1
  std::string letters;    // the letter of grid row r at [r - 1]
  std::string solution;   // the correct letter of column c at [c - 1]
  std::string answer;     // the player's letter of column c, a blank where none
  std::vector<std::string> states;  // size rows of size state characters

  char& State(int row, int col) { return states[row - 1][col - 1]; }
  char State(int row, int col) const { return states[row - 1][col - 1]; }
  char Answer(int col) const { return answer[col - 1]; }
  char Solution(int col) const { return solution[col - 1]; }
  char Letter(int row) const { return letters[row - 1]; }
  char Digit(int col) const { return static_cast<char>('0' + firstDigit + col - 1); }
  int AnswerRow() const { return size + 1; }
  int CursorCells() const { return (size + 1) * size; }
  int AnswerRowStart() const { return size * size + 1; }
};

// A fresh grid: every state "0", the answer row blank. letters and solution must both hold
// `size` characters.
DigitGrid MakeDigitGrid(std::string letters, std::string solution, int firstDigit);

// The column whose answer is the letter, first in column order; 0 when none.
int ColumnOfChoice(const DigitGrid& grid, char letter);

// The grid row of a letter, 0 when the letter is none of the puzzle's.
int RowOfLetter(const DigitGrid& grid, char letter);

// The colour a cell's letter is drawn in for each state (grey, white, light red, light green,
// dark grey).
int ColourOfState(char state);

// clearColumn c (1 to size) removes the choice of column c: its answer becomes a blank, its
// cells and the row of its letter return to "0". clearColumn 0 recomputes the states from all
// choices: the chosen cell "3", the rest of its row and column "4". Either way clearColumn
// ends as 0.
void ComputeHelpGrid(DigitGrid& grid, int& clearColumn);

// ComputeHelpGrid with that column, then with 0.
void RemoveChoice(DigitGrid& grid, int col);
void Recompute(DigitGrid& grid);

// Return (toggles "1") or Space (toggles "2") on a grid cell; recomputes, so a chosen or
// excluded cell keeps its state.
void ToggleMark(DigitGrid& grid, int row, int col, int key);

// Ask for Possibility on a grid cell: "1" when the row's letter is the column's solution, else
// "2"; the cursor moves to the next cell in row-major order. On the answer row nothing changes.
void AskPossibility(DigitGrid& grid, int& cursor);

// Applies a movement key (Up, Down, Left, Right with wrap-around, Home and End within the
// cursor row, Ctrl-Home, Ctrl-End). Other keys leave the cursor alone.
void MoveCursorDigits(const DigitGrid& grid, int key, int& cursor);

}  // namespace playra
