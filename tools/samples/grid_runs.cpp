/*
 * Finds every run of two or more letter-holding squares, with the caller's predicate deciding
 * which squares count. Across runs come first, row by row, then down runs, column by column, each
 * carrying its 1-based cell numbers and letters.
 */
#include "tools/samples/grid_runs.h"

#include <cstddef>

namespace samples {

std::vector<GridRun> GridRuns(const std::vector<std::string>& rows, bool (*holdsLetter)(char)) {
  const int height = static_cast<int>(rows.size());
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  const auto holds = [&](int r, int c) {
    const std::string& row = rows[static_cast<std::size_t>(r)];
    // A square past the end of a shorter row counts as empty.
    return static_cast<std::size_t>(c) < row.size() && holdsLetter(row[static_cast<std::size_t>(c)]);
  };
  std::vector<GridRun> runs;
  for (const bool across : {true, false}) {
    const int lines = across ? height : width;
    const int length = across ? width : height;
    for (int line = 0; line < lines; ++line) {
      GridRun run;
      run.across = across;
      // k goes one past the end so the run ending a line is closed at k == length.
      for (int k = 0; k <= length; ++k) {
        const int r = across ? line : k;
        const int c = across ? k : line;
        if (k < length && holds(r, c)) {
          // For example, width 5, row 1, column 2 gives cell 8.
          run.cells.push_back(r * width + c + 1);
          run.word += rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
          continue;
        }
        // Single squares are no run and are dropped.
        if (run.cells.size() >= 2) runs.push_back(run);
        run.cells.clear();
        run.word.clear();
      }
    }
  }
  return runs;
}

}  // namespace samples
