/*
 * Builds and checks Fit-In Letters (type 19) records. Readable grids with '#' are turned into the
 * stored form, their runs are found by the shared GridRuns with every square except kBlocked19
 * counted as holding a letter, and crossings are the cells in both an across and a down run.
 * FitInLettersRecord writes the solution rows, the rows with open cells blanked, the list of
 * taken-out letters and the title into fixed fields of a blank record. BrokenFitInLettersPromises
 * loads a record with the engine's parser and checks its runs and open cells against the words and
 * crossings.
 */
#include "tools/samples/fit_in_letters_promises.h"

#include <algorithm>
#include <set>

#include "playr-d/fit_in_letters/letters_record.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace samples {

namespace {

// Width is taken from the first row; an empty grid has width 0.
int Cols(const std::vector<std::string>& grid) {
  return grid.empty() ? 0 : static_cast<int>(grid.front().size());
}

// Any character but kBlocked19 counts, a blank included.
bool HoldsLetter19(char c) { return c != playrd::kBlocked19; }

// Cell numbers are 1-based, row by row. For example, with 5 columns, cell 7 gives row 2, column 2.
std::string Where(int cell, int cols) {
  return "row " + std::to_string((cell - 1) / cols + 1) + ", column " +
         std::to_string((cell - 1) % cols + 1);
}


}  // namespace

std::vector<std::string> FitInLettersGrid(const std::vector<std::string>& readable) {
  std::vector<std::string> grid = readable;
  for (std::string& row : grid) std::replace(row.begin(), row.end(), '#', playrd::kBlocked19);
  return grid;
}

std::vector<GridRun> FitInLettersRuns(const std::vector<std::string>& grid) {
  return GridRuns(grid, &HoldsLetter19);
}

// FitInLettersRuns returns every across run before any down run, so the across set is complete
// when down cells are tested. The std::set keeps the result ascending, which the binary_search in
// the checker relies on.
std::vector<int> FitInLettersCrossings(const std::vector<std::string>& grid) {
  std::set<int> across;
  std::set<int> both;
  for (const GridRun& run : FitInLettersRuns(grid)) {
    for (int cell : run.cells) {
      if (run.across) {
        across.insert(cell);
      } else if (across.count(cell) != 0) {
        both.insert(cell);
      }
    }
  }
  return {both.begin(), both.end()};
}

std::string FitInLettersRecord(const std::vector<std::string>& grid, const std::vector<int>& open,
                               const std::string& title) {
  // Unfilled bytes of the record stay blanks.
  std::string record(playrd::kRecordSize19, ' ');
  std::vector<std::string> given = grid;
  const int cols = Cols(grid);
  std::vector<int> cells = open;
  // Sorted so the list reads in cell order; a cell named twice puts its letter in the list twice.
  std::sort(cells.begin(), cells.end());
  std::string letters;
  for (int cell : cells) {
    // Zero-based row and column of the 1-based cell. For example, with 5 columns, cell 7 gives row
    // 1, column 1.
    const auto r = static_cast<std::size_t>((cell - 1) / cols);
    const auto c = static_cast<std::size_t>((cell - 1) % cols);
    letters += grid[r][c];
    given[r][c] = ' ';
  }
  for (std::size_t r = 0; r < grid.size(); ++r) {
    // Row r goes into slot r of the solution area and into the same slot offset past
    // kGivenOffset19.
    const int at = playrd::kRowSlot19 * static_cast<int>(r);
    shell::PutField(record, at, playrd::kRowSlot19, grid[r]);
    shell::PutField(record, playrd::kGivenOffset19 + at, playrd::kRowSlot19, given[r]);
  }
  shell::PutField(record, playrd::kListOffset19, playrd::kListWidth19, letters);
  shell::PutField(record, playrd::kTitleOffset19, playrd::kTitleWidth19, title);
  return record;
}

// A wrong size is reported, yet loading is still tried, so that message can come with the others.
std::vector<std::string> BrokenFitInLettersPromises(const std::string& record,
                                                    const std::vector<std::string>& words) {
  std::vector<std::string> broken;
  if (record.size() != static_cast<std::size_t>(playrd::kRecordSize19)) {
    broken.push_back("the record is " + std::to_string(record.size()) + " bytes, not " +
                     std::to_string(playrd::kRecordSize19));
  }
  // The engine's own load refuses a list that is not exactly the open boxes' letters.
  playrd::FitInLetters p;
  if (!playrd::ParseFitInLetters(record, p)) {
    broken.push_back("the record does not load: no grid, a given letter unlike the solution, "
                     "or a list that is not the letters taken out");
    return broken;
  }
  std::set<std::string> known;
  // Words are stored keyed, to compare with run words taken from the solution.
  for (const std::string& w : words) known.insert(shell::KeyedCharacters(w, shell::kLetterKeys));  // ICE AGE is ICEAGE
  const int cols = p.grid.cols;
  // Runs come from the parsed solution, so each run's word is the full answer, whatever is open.
  for (const GridRun& run : FitInLettersRuns(p.solution)) {
    if (known.count(run.word) == 0) {
      broken.push_back(std::string(run.across ? "across " : "down ") + run.word + " at " +
                       Where(run.cells.front(), cols) + " is no word of the puzzle");
    }
  }
  const std::vector<int> crossings = FitInLettersCrossings(p.solution);
  // Every cell is tested both ways: a crossing cell must be open, and an open cell must be a
  // crossing.
  for (int cell = 1; cell <= p.grid.Cells(); ++cell) {
    const bool crossing = std::binary_search(crossings.begin(), crossings.end(), cell);
    const std::string letter(1, p.Solution(cell));
    if (crossing && !p.IsOpen(cell)) {
      broken.push_back("crossing " + letter + " at " + Where(cell, cols) +
                       " is given, not taken out");
    } else if (!crossing && p.IsOpen(cell)) {
      broken.push_back("open " + letter + " at " + Where(cell, cols) +
                       " is in no crossing: placed right it makes a word one way only");
    }
  }
  return broken;
}

}  // namespace samples
