/*
 * Decides which listed words the player's grid holds by matching fully filled runs against the
 * words' grid forms. PlaceWords02 spells every run once, gives each word its own run first, then
 * hands leftover matching runs to the words still without one. SettleStatuses02 writes that result
 * into p.status, and RunThrough02 maps a cell to its run index.
 */
#include "playr-d/fit_in/fit_in_placed.h"

#include <algorithm>

namespace playrd {

namespace {

std::size_t At(int n) { return static_cast<std::size_t>(n); }

// The runs are kept in order, so a run is looked up by halves.
int IndexOf(const FitInPuzzle& p, const GridRun& run) {
  // lower_bound needs p.runs sorted by GridRun's ordering; the equality test rejects a neighbour
  // returned for a run that is absent.
  const auto found = std::lower_bound(p.runs.begin(), p.runs.end(), run);
  return found == p.runs.end() || *found != run ? -1 : static_cast<int>(found - p.runs.begin());
}

}  // namespace

std::string SpelledBy02(const FitInPuzzle& p, const GridRun& run) {
  std::string word;
  for (int cell : RunCells(p.grid, run.start, run.length, run.dir)) {
    const char c = p.Player(cell);
    // One blank box makes the whole run read as empty.
    if (c == ' ') return {};
    word += c;
  }
  return word;
}

int RunThrough02(const FitInPuzzle& p, int cell, int dir) {
  if (!p.grid.Holds(cell)) return -1;
  const CellRuns& r = p.Runs(cell);
  // The cell's recorded start and length must match an entry of p.runs exactly, or the result is
  // -1.
  if ((dir == kAcross ? r.acrossStart : r.downStart) <= 0) return -1;
  return dir == kAcross ? IndexOf(p, {kAcross, r.acrossStart, r.acrossLength})
                        : IndexOf(p, {kDown, r.downStart, r.downLength});
}

Placement PlaceWords02(const FitInPuzzle& p) {
  Placement placed{std::vector<int>(At(p.WordCount()), -1), std::vector<int>(p.runs.size(), -1)};
  std::vector<std::string> spelled;
  for (const GridRun& run : p.runs) spelled.push_back(SpelledBy02(p, run));
  const auto take = [&](int word, int run) {
    placed.runOfWord[At(word)] = run;
    placed.wordOfRun[At(run)] = word;
  };
  for (int n = 0; n < p.WordCount(); ++n) {
    const WordRecord& w = p.records[At(n)];
    const int own = IndexOf(p, {w.dir, w.start, w.length});
    // First pass: a word takes its recorded run only when that run is unclaimed and spells the
    // form.
    if (own >= 0 && placed.wordOfRun[At(own)] < 0 && spelled[At(own)] == p.forms[At(n)]) take(n, own);
  }
  for (int n = 0; n < p.WordCount(); ++n) {
    if (placed.runOfWord[At(n)] >= 0) continue;
    // Second pass: the first free run in p.runs order that spells the form. With two five-letter
    // words swapped, neither gets its own run in the first pass, so each takes the other's here.
    for (std::size_t r = 0; r < p.runs.size(); ++r) {
      if (placed.wordOfRun[r] < 0 && spelled[r] == p.forms[At(n)]) {
        take(n, static_cast<int>(r));
        break;
      }
    }
  }
  return placed;
}

bool EveryWordPlaced(const Placement& placed) {
  // True for an empty list too.
  return std::all_of(placed.runOfWord.begin(), placed.runOfWord.end(), [](int run) { return run >= 0; });
}

Placement SettleStatuses02(FitInPuzzle& p) {
  Placement placed = PlaceWords02(p);
  for (int n = 0; n < p.WordCount(); ++n) {
    int& s = p.status[At(n)];
    if (placed.runOfWord[At(n)] >= 0) {
      s = kWordPlaced;
    } else if (s == kWordPlaced) {
      s = kWordOpen;
    }
  }
  return placed;
}

}  // namespace playrd
