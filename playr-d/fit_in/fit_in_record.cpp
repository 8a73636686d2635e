#include "playr-d/fit_in/fit_in_record.h"

#include <algorithm>
#include <set>

#include "lib/strings.h"
#include "playr-d/fit_in/fit_in_placed.h"
#include "shell/board/text_rows.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrd {

namespace {

constexpr int kRowSlot = 40;
constexpr int kStoredRows = 24;
constexpr int kListOffset = 960;
constexpr int kWordSlot = 10;
constexpr int kMaxWords = 100;
constexpr int kTitleOffset = 2210;
constexpr int kTitleWidth = 30;
constexpr int kWordRecordOffset = 2240;
constexpr int kWordRecordWidth = 9;
constexpr int kCellRecordOffset = 3392;
constexpr int kCellRecordWidth = 8;
constexpr int kStatusOffset = 2240;

shell::SquareKeys EntryKeys(bool digits) { return digits ? shell::kDigitKeys : shell::kLetterKeys; }

bool IsEntryOf(char c, bool digits) { return shell::KeyEnters(EntryKeys(digits), c); }

bool HoldsEntry(const std::string& row, bool digits) {
  return std::any_of(row.begin(), row.end(), [digits](char c) { return IsEntryOf(c, digits); });
}

bool AnyRow(const std::vector<std::string>& rows, bool (*test)(const std::string&, bool),
            bool digits) {
  return std::any_of(rows.begin(), rows.end(),
                     [&](const std::string& r) { return test(r, digits); });
}

bool EndsInEntry(const std::string& r, bool digits) {
  return !r.empty() && IsEntryOf(r.back(), digits);
}
bool BeginsWithEntry(const std::string& r, bool digits) {
  return !r.empty() && IsEntryOf(r.front(), digits);
}

std::string GridForm(const std::string& listed, bool digits) {
  return digits ? listed : shell::KeyedCharacters(listed, shell::kLetterKeys);
}

// A run whose length the one-digit field cannot hold (a word of ten) is stored as 0: its
// length is then the run of boxes from its start.
int RunLength(const FitInPuzzle& p, int start, int length, int dir) {
  if (length != 0 || !p.grid.Holds(start)) return length;
  const int step = dir == kAcross ? 1 : p.grid.cols;
  int n = 0;
  for (int c = start; p.IsBox(c) && (dir == kDown || p.grid.RowOf(c) == p.grid.RowOf(start));
       c += step) {
    ++n;
  }
  return n;
}

// The cell `steps` boxes along a word's direction from its first box; 0 off the grid.
int CellAlong(const Grid& g, const WordRecord& w, int steps) {
  const int row = w.row + (w.dir == kDown ? steps : 0);
  const int col = w.col + (w.dir == kAcross ? steps : 0);
  return row >= 1 && row <= g.rows && col >= 1 && col <= g.cols ? g.CellAt(row, col) : 0;
}

// A listed word can be placed by hand only where the grid and the cell tables say the same as
// its word record. Typing reads a word over the whole run that the cell records name for the
// box just typed, so the grid form must fill that run, and every box of it must name this
// word's run; Give Answer and Ctrl-Right find the word by its start cell.
bool WordAgreesWithGrid(const FitInPuzzle& p, const WordRecord& w, const std::string& form) {
  const std::vector<int> run = WordCells(p.grid, w);
  if (run.empty() || w.start != run.front()) return false;
  std::string along;
  for (int cell : run) along += p.Solution(cell);
  if (along != form) return false;
  if (p.IsBox(CellAlong(p.grid, w, -1)) || p.IsBox(CellAlong(p.grid, w, w.length))) return false;
  return std::all_of(run.begin(), run.end(), [&](int cell) {
    const CellRuns& runs = p.Runs(cell);
    return w.dir == kAcross ? runs.acrossStart == w.start && runs.acrossLength == w.length
                            : runs.downStart == w.start && runs.downLength == w.length;
  });
}

// Every run the cell records name for the boxes, once, in (direction, start, length) order.
std::vector<GridRun> RunsOfTheCells(const FitInPuzzle& p) {
  std::set<GridRun> runs;
  for (int cell = 1; cell <= p.grid.Cells(); ++cell) {
    if (!p.IsBox(cell)) continue;
    const CellRuns& r = p.Runs(cell);
    if (r.acrossStart > 0) runs.insert({kAcross, r.acrossStart, r.acrossLength});
    if (r.downStart > 0) runs.insert({kDown, r.downStart, r.downLength});
  }
  return {runs.begin(), runs.end()};
}

// Every word has a run to itself, every run the cell records name is some word's, and every
// box lies in some word's run: only then can the list be placed whole, and a grid with every
// word placed holds no empty box. A run no word names would be read at every key like a word,
// so the right answer would be called a word not in the list.
bool WordsFillTheGrid(const FitInPuzzle& p) {
  std::set<GridRun> taken;
  std::vector<bool> covered(static_cast<std::size_t>(p.grid.Cells()) + 1, false);
  for (const WordRecord& w : p.records) {
    if (!taken.insert({w.dir, w.start, w.length}).second) return false;
    for (int cell : WordCells(p.grid, w)) covered[static_cast<std::size_t>(cell)] = true;
  }
  if (taken.size() != p.runs.size()) return false;  // every word's run is among the runs
  for (int cell = 1; cell <= p.grid.Cells(); ++cell) {
    if (p.IsBox(cell) && !covered[static_cast<std::size_t>(cell)]) return false;
  }
  return true;
}

}  // namespace

char FitInPuzzle::Solution(int cell) const { return shell::board::GridChar(solution, grid, cell); }
char FitInPuzzle::Player(int cell) const { return shell::board::GridChar(player, grid, cell); }
void FitInPuzzle::SetPlayer(int cell, char c) { shell::board::SetGridChar(player, grid, cell, c); }

bool FitInPuzzle::IsEntry(char c) const { return IsEntryOf(c, digits); }

std::vector<std::string> ReduceGrid02(std::string_view solutionField, bool digits) {
  std::vector<std::string> rows;
  for (int r = 1; r <= kStoredRows; ++r) {
    const std::string row = shell::RecordField(solutionField, kRowSlot * (r - 1), kRowSlot);
    if (lib::StrIsBlank(row)) break;
    std::string kept = lib::StrTrimAlias(row);
    if (HoldsEntry(kept, digits)) rows.push_back(kept);
  }
  if (rows.empty()) return rows;
  // Every kept row holds an entry character, so both crops end before the first row is gone.
  while (!AnyRow(rows, &EndsInEntry, digits)) {
    const int width = static_cast<int>(rows.front().size()) - 1;
    for (std::string& r : rows) r = lib::StrLeftAlias(r, width);
  }
  while (!AnyRow(rows, &BeginsWithEntry, digits)) {
    const int width = static_cast<int>(rows.front().size()) - 1;
    for (std::string& r : rows) r = lib::StrRightAlias(r, width);
  }
  const std::size_t cols = rows.front().size();
  for (std::string& r : rows) r.resize(cols, kBlocked02);
  return rows;
}

void ResortWords02(FitInPuzzle& p) {
  const int count = p.WordCount();
  auto len = [](const std::string& s) { return static_cast<int>(s.size()); };
  // Move word `from` to position `to` (0-based), the words between shifting one place.
  auto move = [&p](int from, int to) {
    auto shift = [from, to](auto& v) {
      if (from < to) {
        std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
      } else {
        std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
      }
    };
    shift(p.listed);
    shift(p.forms);
    shift(p.records);
  };
  for (int m = 0; m < count; ++m) {
    if (len(p.listed[m]) <= len(p.forms[m])) continue;
    move(m, count - 1);  // taken out, the words after it moving up
    const std::string& movedForm = p.forms[static_cast<std::size_t>(count - 1)];
    const std::string& movedListed = p.listed[static_cast<std::size_t>(count - 1)];
    for (int t = 0; t <= m; ++t) {
      const int lt = len(p.forms[static_cast<std::size_t>(t)]);
      const int lm = len(movedForm);
      if (lt > lm || (lt == lm && p.listed[static_cast<std::size_t>(t)] > movedListed)) {
        move(count - 1, t);
        break;
      }
    }
  }
}

bool ParseFitIn(const std::string& record, bool digits, FitInPuzzle& p) {
  p = FitInPuzzle{};
  p.digits = digits;
  p.title = lib::StrTrimAlias(shell::RecordField(record, kTitleOffset, kTitleWidth));

  p.solution = ReduceGrid02(shell::RecordField(record, 0, kRowSlot * kStoredRows), digits);
  if (p.solution.empty()) return false;
  p.grid = {.rows = static_cast<int>(p.solution.size()),
            .cols = static_cast<int>(p.solution.front().size())};
  // Every cell but a blocked one is a box the player fills; Complete would fill in what no key can.
  for (const std::string& row : p.solution) {
    if (!shell::SquaresTakeKeys(row, EntryKeys(digits), std::string_view(&kBlocked02, 1))) return false;
  }
  p.player.assign(p.solution.size(), std::string(static_cast<std::size_t>(p.grid.cols), ' '));

  for (int l = 1; l <= kMaxWords; ++l) {
    const std::string slot = shell::RecordField(record, kListOffset + kWordSlot * (l - 1), kWordSlot);
    if (lib::StrIsBlank(slot)) break;
    p.listed.push_back(lib::StrTrimAlias(slot));
    p.shortestListed = std::min(p.shortestListed, static_cast<int>(p.listed.back().size()));
  }
  if (p.listed.empty()) return false;

  bool anyBox = false;
  for (int k = 1; k <= p.grid.Cells(); ++k) {
    CellRuns runs = ParseCellRecord(
        shell::RecordField(record, kCellRecordOffset + kCellRecordWidth * (k - 1), kCellRecordWidth));
    p.cells.push_back(runs);
    anyBox = anyBox || p.IsBox(k);
  }
  for (CellRuns& runs : p.cells) {
    runs.acrossLength = RunLength(p, runs.acrossStart, runs.acrossLength, kAcross);
    runs.downLength = RunLength(p, runs.downStart, runs.downLength, kDown);
    KeepRunsInGrid(p.grid, runs);
  }

  for (int n = 1; n <= p.WordCount(); ++n) {
    const std::string& listed = p.listed[static_cast<std::size_t>(n - 1)];
    p.forms.push_back(GridForm(listed, digits));
    WordRecord w = ParseWordRecord(
        shell::RecordField(record, kWordRecordOffset + kWordRecordWidth * (n - 1), kWordRecordWidth));
    w.length = static_cast<int>(p.forms.back().size());
    KeepWordInGrid(p.grid, w);
    if (w.length == 0 || !WordAgreesWithGrid(p, w, p.forms.back())) return false;
    p.records.push_back(w);
  }
  ResortWords02(p);
  p.runs = RunsOfTheCells(p);
  p.status.assign(p.listed.size(), kWordOpen);
  return anyBox && WordsFillTheGrid(p);
}

void ApplyFitInSave(const std::string& save, FitInPuzzle& p) {
  for (int r = 1; r <= p.grid.rows; ++r) {
    const std::string saved = shell::SavedField(save, kRowSlot * (r - 1), p.grid.cols);
    for (int c = 1; c <= p.grid.cols; ++c) {
      const int cell = p.grid.CellAt(r, c);
      const char s = saved[static_cast<std::size_t>(c - 1)];
      const bool holds = p.IsBox(cell) && (p.IsEntry(s) || s == p.Solution(cell));
      p.SetPlayer(cell, holds ? s : ' ');
    }
  }
  p.status.assign(p.listed.size(), kWordOpen);
  SettleStatuses02(p);
}

std::string PackFitInSave(const FitInPuzzle& p) {
  std::string save(kRecordSize02, ' ');
  for (int r = 1; r <= p.grid.rows; ++r) {
    shell::PutField(save, kRowSlot * (r - 1), kRowSlot, p.player[static_cast<std::size_t>(r - 1)]);
  }
  for (int n = 1; n <= p.WordCount(); ++n) {
    shell::PutField(save, kStatusOffset + 2 * (n - 1), 2,
                    p.status[static_cast<std::size_t>(n - 1)] == kWordPlaced ? " 6" : "15");
  }
  return save;
}

}  // namespace playrd
