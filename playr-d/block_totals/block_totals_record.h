// Block Totals (01): the 10752-byte record (solution, the two sum layers, group records, cell
// records), the puzzle as the engine holds it, and the .SAV with the player's digits and the
// pencil marks of every cell.
#pragma once

#include <string>
#include <vector>

#include "playr-d/grid/grid_records.h"

namespace playrd {

inline constexpr int kRecordSize01 = 10752;
inline constexpr int kCellWidth01 = 36;
inline constexpr char kSumCell01 = '\xB0';
inline constexpr int kMarks = 9;
// The largest grid the screen shows: row 20 would climb into the header bar, column 29 would
// start left of the screen.
inline constexpr int kMaxRows01 = 19;
inline constexpr int kMaxCols01 = 28;

struct BlockTotals {
  Grid grid;
  std::vector<std::string> solution;    // rows of grid.cols characters: '1'..'9' or the sum cell
  std::vector<std::string> player;      // a blank is an empty box
  std::vector<std::string> acrossSums;  // 32 bytes a row: the sum of the group right of a cell
  std::vector<std::string> downSums;    // the sum of the group below it
  std::vector<WordRecord> groups;       // in file order
  std::vector<CellRuns> cells;          // the starts only
  std::vector<std::string> marks;       // per cell, 9 characters: digit d or a blank at d
  std::vector<int> groupStatus;         // always 0: every group is a target of the cursor

  char Solution(int cell) const;
  char Player(int cell) const;
  void SetPlayer(int cell, char c);
  std::string& Marks(int cell) { return marks[static_cast<std::size_t>(cell - 1)]; }
  const std::string& Marks(int cell) const { return marks[static_cast<std::size_t>(cell - 1)]; }
  bool IsBox(int cell) const { return grid.Holds(cell) && Solution(cell) != kSumCell01; }
  bool IsEmptyBox(int cell) const { return IsBox(cell) && Player(cell) == ' '; }
  // The sums shown in a cell (0 for none: a stored 0 or a value above 99).
  int AcrossSum(int cell) const;
  int DownSum(int cell) const;
};

// Splits record 1. False when it cannot be played: no row, more than 19 rows or 28 columns (the
// screen shows no more), rows of different widths, a cell that is neither a digit 1 to 9 nor a
// sum cell, or no box at all.
bool ParseBlockTotals(const std::string& record, BlockTotals& b);

// The player's digits and pencil marks of a whole .SAV. Only boxes take them, only digits 1 to 9
// (mark d only as the digit d).
void ApplyBlockTotalsSave(const std::string& save, BlockTotals& b);

// Record 2 as F2 writes it: rows of 32 from 0, the marks of every cell from 4608 (6144 bytes,
// room for every cell of a grid that fits the screen).
std::string PackBlockTotalsSave(const BlockTotals& b);

}  // namespace playrd
