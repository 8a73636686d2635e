// Fit-In Words (02) and Fit-In Digits (04): the 11072-byte record, the puzzle as the engine
// holds it (reduced grid, word list in its re-sorted order, grid forms, cell tables) and the
// .SAV that keeps the player's grid and which words are placed.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "playr-d/grid/grid_records.h"

namespace playrd {

inline constexpr int kRecordSize02 = 11072;
inline constexpr int kBoxWidth02 = 22;
inline constexpr char kBlocked02 = '\xF9';

// Word status: also the colour the word is drawn in.
inline constexpr int kWordOpen = 15;
inline constexpr int kWordPlaced = 6;
inline constexpr int kWordMatchAcross = 12;
inline constexpr int kWordMatchBoth = 13;
inline constexpr int kWordMatchDown = 14;

// A run of boxes that the cell records name: every box of it names this start and length in
// this direction.
struct GridRun {
  int dir = 0;
  int start = 0;
  int length = 0;
  auto operator<=>(const GridRun&) const = default;
};

struct FitInPuzzle {
  bool digits = false;  // type 04
  Grid grid;
  std::vector<std::string> solution;  // rows of grid.cols characters
  std::vector<std::string> player;
  std::vector<std::string> listed;    // per word, trimmed, in the engine's list order
  std::vector<std::string> forms;     // per word, what must appear in the grid
  std::vector<WordRecord> records;    // per word; length = the grid form's length
  std::vector<CellRuns> cells;        // per cell (index cell - 1)
  std::vector<GridRun> runs;          // every run the cell records name, once, in order
  std::vector<int> status;            // per word
  std::string title;
  int shortestListed = 15;

  int WordCount() const { return static_cast<int>(listed.size()); }
  char Solution(int cell) const;
  char Player(int cell) const;
  void SetPlayer(int cell, char c);
  const CellRuns& Runs(int cell) const { return cells[static_cast<std::size_t>(cell - 1)]; }
  bool IsBox(int cell) const { return grid.Holds(cell) && Solution(cell) != kBlocked02; }
  bool IsEmptyBox(int cell) const { return IsBox(cell) && Player(cell) == ' '; }
  // A character the player can type: A to Z in Fit-In Words, 0 to 9 in Fit-In Digits.
  bool IsEntry(char c) const;
};

// The reduced grid of a stored 24 x 40 solution: rows without an entry character dropped, the
// columns on both sides that hold none cut off; every row padded to the first row's width.
std::vector<std::string> ReduceGrid02(std::string_view solutionField, bool digits);

// The list re-sorted so that words whose grid form is shorter than the listed word stand
// among the words of their grid length (the arrays move together).
void ResortWords02(FitInPuzzle& p);

// Splits record 1. False when the record cannot be played: no grid row, no word, no box, a
// box whose solution no key enters (A to Z in 02, 0 to 9 in 04), or a listed word that does not
// agree with the grid: its grid form has no character, its start cell is not the cell of its
// row and column, its grid form is not what the reduced grid holds along its run, the run goes
// on past the form's ends, or a box of the run names another run in the word's direction; two
// words in one run, a box in no listed word's run (no word could ever be placed twice there,
// nor the box be filled by Complete), or a run of the cell records that no word names (its
// right answer would read as a word not in the list).
bool ParseFitIn(const std::string& record, bool digits, FitInPuzzle& p);

// The player's grid from a whole .SAV. A box takes only a character it can hold (an entry
// character or its solution's); every other byte reads as blank. Which words are placed is
// what that grid holds (PlaceWords02), whatever the saved statuses claim: play writes them
// from the same rule, so a real save reads back as it was written.
void ApplyFitInSave(const std::string& save, FitInPuzzle& p);

// Record 2 as F2 writes it: the player's rows in slots of 40, " 6" or "15" per word at 2240.
std::string PackFitInSave(const FitInPuzzle& p);

}  // namespace playrd
