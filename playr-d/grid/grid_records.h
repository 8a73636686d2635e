// The two fixed-width records that tie words (or number groups) to a grid, and the checks that
// keep every run they describe inside the grid. Cells are 1-based and row-major.
#pragma once

#include <string_view>
#include <vector>

#include "shell/board/grid_cursor.h"

namespace playrd {

using shell::board::Grid;

inline constexpr int kAcross = 1;
inline constexpr int kDown = 2;

// One word or number group: 9 characters of decimal text (length, start cell, row, column,
// direction). The length is a plain integer here: a grid form of ten letters does not fit the
// record's one-digit field.
struct WordRecord {
  int length = 0;
  int start = 0;  // 0: the record describes no run inside the grid
  int row = 0;
  int col = 0;
  int dir = 0;
};

// The across and down runs through one cell: 8 characters (start 3, start 3, length 1,
// length 1). A start of 0 means no run.
struct CellRuns {
  int acrossStart = 0;
  int downStart = 0;
  int acrossLength = 0;
  int downLength = 0;
};

WordRecord ParseWordRecord(std::string_view text);
CellRuns ParseCellRecord(std::string_view text);

// True when `length` cells from (row, col) in the direction stay inside the grid.
bool RunFits(const Grid& g, int row, int col, int length, int dir);

// The cells of a run, in reading order (empty when it leaves the grid).
std::vector<int> RunCells(const Grid& g, int start, int length, int dir);

// The cells of a word's run, in reading order; empty when the record describes no run inside
// the grid (start 0).
std::vector<int> WordCells(const Grid& g, const WordRecord& word);

// A word whose boxes would fall outside the grid (or whose direction is neither across nor
// down) describes nothing: its start becomes 0, so it is never a target and never placed.
void KeepWordInGrid(const Grid& g, WordRecord& word);

// Starts outside 1 to N, and runs that would leave the grid, are taken as no run.
void KeepRunsInGrid(const Grid& g, CellRuns& runs);

}  // namespace playrd
