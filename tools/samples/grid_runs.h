// The words a crossword-like grid shows: its runs of two or more squares that hold a letter,
// across and down. Fit-In Letters and Lone Tiles store their grids differently, so the caller
// says which squares hold one.
#pragma once

#include <string>
#include <vector>

namespace samples {

struct GridRun {
  bool across = true;
  std::vector<int> cells;  // 1-based, row by row, in reading order
  std::string word;
};

// Across row by row, then down column by column. The grid is as wide as its first row; a square
// past the end of a shorter row holds nothing.
std::vector<GridRun> GridRuns(const std::vector<std::string>& rows, bool (*holdsLetter)(char));

}  // namespace samples
