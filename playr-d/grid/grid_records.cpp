/*
 * Parses the fixed-width word and cell records into integers and voids runs that leave the grid by
 * setting their start to 0, for which WordCells returns no cells.
 */
#include "playr-d/grid/grid_records.h"

#include "lib/strings.h"

namespace playrd {

namespace {

// Offsets count from 1: a word record has length at 1, start at 2 to 4, row 5 to 6, column 7 to 8,
// direction 9.
int Number(std::string_view text, int from, int width) {
  return lib::StrToInt(lib::StrMidAlias(text, from, width));
}

}  // namespace

WordRecord ParseWordRecord(std::string_view text) {
  return {.length = Number(text, 1, 1),
          .start = Number(text, 2, 3),
          .row = Number(text, 5, 2),
          .col = Number(text, 7, 2),
          .dir = Number(text, 9, 1)};
}

CellRuns ParseCellRecord(std::string_view text) {
  return {.acrossStart = Number(text, 1, 3),
          .downStart = Number(text, 4, 3),
          .acrossLength = Number(text, 7, 1),
          .downLength = Number(text, 8, 1)};
}

bool RunFits(const Grid& g, int row, int col, int length, int dir) {
  if (row < 1 || row > g.rows || col < 1 || col > g.cols || length < 0) return false;
  // Example: with 5 columns, 2 cells across from column 4 end at 5 and fit, 3 would reach 6;
  // length 0 always fits once the start is inside.
  if (dir == kAcross) return col + length - 1 <= g.cols;
  if (dir == kDown) return row + length - 1 <= g.rows;
  return false;
}

std::vector<int> RunCells(const Grid& g, int start, int length, int dir) {
  std::vector<int> cells;
  if (!g.Holds(start) || !RunFits(g, g.RowOf(start), g.ColOf(start), length, dir)) return cells;
  // Row-major cells make a down step cols cells long: with 5 columns, 3 down from cell 7 are 7,
  // 12, 17.
  const int step = dir == kAcross ? 1 : g.cols;
  for (int k = 0; k < length; ++k) cells.push_back(start + k * step);
  return cells;
}

std::vector<int> WordCells(const Grid& g, const WordRecord& word) {
  if (word.start == 0) return {};
  // The run is found from row and column; start only marks whether there is a run.
  return RunCells(g, g.CellAt(word.row, word.col), word.length, word.dir);
}

void KeepWordInGrid(const Grid& g, WordRecord& word) {
  if (!RunFits(g, word.row, word.col, word.length, word.dir)) word.start = 0;
}

void KeepRunsInGrid(const Grid& g, CellRuns& runs) {
  auto keep = [&g](int& start, int& length, int dir) {
    if (!g.Holds(start) || !RunFits(g, g.RowOf(start), g.ColOf(start), length, dir)) {
      start = 0;
      length = 0;
    }
  };
  keep(runs.acrossStart, runs.acrossLength, kAcross);
  keep(runs.downStart, runs.downLength, kDown);
}

}  // namespace playrd
