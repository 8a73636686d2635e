#include "playr-d/fit_in/fit_in_rules.h"

#include <algorithm>
#include <map>

#include "playr-d/fit_in/fit_in_placed.h"
#include "playr-d/grid/box_cursor.h"

namespace playrd {

namespace {

std::size_t At(int n) { return static_cast<std::size_t>(n); }

// Copies of each grid form the key may place: those that stood in no run before it, and those
// that stood in a run through the box, which the key un-places first.
std::map<std::string, int> FreeCopies(const FitInPuzzle& p, const Placement& before, int across, int down) {
  std::map<std::string, int> free;
  for (int n = 0; n < p.WordCount(); ++n) {
    const int run = before.runOfWord[At(n)];
    if (run < 0 || run == across || run == down) ++free[p.forms[At(n)]];
  }
  return free;
}

// A complete run checked against the list: not in it; accepted when it now holds a copy that
// stood nowhere before the key (the copy is then spent); else entered before. So typing a word
// into its own run after it was placed elsewhere is a repeat, as typing it elsewhere after it
// was placed in its own run is.
WordCheck CheckRun(const FitInPuzzle& p, const Placement& placed, std::map<std::string, int>& free,
                   int run, const std::string& word) {
  if (std::find(p.forms.begin(), p.forms.end(), word) == p.forms.end()) return WordCheck::kNotInList;
  if (placed.wordOfRun[At(run)] < 0 || free[word] == 0) return WordCheck::kRepeated;
  --free[word];
  return WordCheck::kAccepted;
}

// What a run (an index into the puzzle's runs, -1 for none) holds when every box is filled.
std::string Spelled(const FitInPuzzle& p, int run) {
  return run < 0 ? std::string() : SpelledBy02(p, p.runs[At(run)]);
}

bool HasRun(const FitInPuzzle& p, int cell, int dir) {
  const CellRuns& r = p.Runs(cell);
  return (dir == kAcross ? r.acrossStart : r.downStart) > 0;
}

int Fits(const std::string& pattern, const std::string& form) {
  int n = 0;
  for (std::size_t k = 0; k < form.size() && k < pattern.size(); ++k) {
    n += pattern[k] == form[k] || pattern[k] == ' ';
  }
  return n;
}

}  // namespace

std::string WordPattern02(const FitInPuzzle& p, int cell, int dir) {
  std::string pattern;
  if (!p.grid.Holds(cell)) return pattern;
  const CellRuns& r = p.Runs(cell);
  const bool across = dir == kAcross;
  for (int c : RunCells(p.grid, across ? r.acrossStart : r.downStart,
                        across ? r.acrossLength : r.downLength, dir)) {
    pattern += p.Player(c);
  }
  return pattern;
}

EntryOutcome EnterCharacter02(FitInPuzzle& p, int cell, char entry) {
  EntryOutcome out;
  const std::vector<int> before = p.status;
  const int across = RunThrough02(p, cell, kAcross);
  const int down = RunThrough02(p, cell, kDown);
  if (p.Player(cell) != ' ' || entry == ' ') {
    // A complete word through the box is un-placed by the change.
    out.listChanged = !Spelled(p, across).empty() || !Spelled(p, down).empty();
    out.erased = true;
  }
  // Retyping a letter of a placed word places it again without a message.
  std::map<std::string, int> free = FreeCopies(p, PlaceWords02(p), across, down);
  p.SetPlayer(cell, entry);

  // The across word is checked first, then the down word; a word completed twice by one entry
  // stands in one of its runs and the other says it was entered before.
  const Placement placed = SettleStatuses02(p);
  for (const auto& [run, check] : {std::pair{across, &out.across}, std::pair{down, &out.down}}) {
    const std::string word = Spelled(p, run);
    if (word.empty()) continue;
    out.listChanged = true;
    *check = CheckRun(p, placed, free, run, word);
  }
  out.listChanged = out.listChanged || p.status != before;
  out.solved = out.down != WordCheck::kNone && EveryWordPlaced(placed);
  return out;
}

void AskWordMatches02(FitInPuzzle& p, int cell, bool& matchMode) {
  if (matchMode) {
    matchMode = false;
    for (int& s : p.status) {
      if (s != kWordPlaced) s = kWordOpen;
    }
    return;
  }
  matchMode = true;
  const std::string across = HasRun(p, cell, kAcross) ? WordPattern02(p, cell, kAcross) : "";
  const std::string down = HasRun(p, cell, kDown) ? WordPattern02(p, cell, kDown) : "";
  const int la = across.empty() ? 99 : static_cast<int>(across.size());
  const int ld = down.empty() ? 99 : static_cast<int>(down.size());
  for (int n = 0; n < p.WordCount(); ++n) {
    int& s = p.status[At(n)];
    if (s != kWordOpen) continue;
    const int len = p.records[At(n)].length;
    const int a1 = len == la ? Fits(across, p.forms[At(n)]) : 0;
    const int a2 = len == ld ? Fits(down, p.forms[At(n)]) : 0;
    if (a1 == la && a2 == ld) {
      s = kWordMatchBoth;
    } else if (a1 == la) {
      s = kWordMatchAcross;
    } else if (a2 == ld) {
      s = kWordMatchDown;
    }
  }
}

std::vector<PlacedBox> PlaceWord02(FitInPuzzle& p, int w) {
  std::vector<PlacedBox> boxes;
  for (int cell : WordCells(p.grid, p.records[At(w)])) {
    if (!p.IsBox(cell)) continue;  // never write into a blocked cell
    const char s = p.Solution(cell);
    const char have = p.Player(cell);
    p.SetPlayer(cell, s);
    boxes.push_back({cell, have != ' ' && have != s});
  }
  // The word now stands in its own run; a crossing word it corrected no longer does, and one
  // it completed does.
  SettleStatuses02(p);
  return boxes;
}

std::vector<PlacedBox> GiveAnswer02(FitInPuzzle& p, int cell, bool& found) {
  std::vector<PlacedBox> boxes;
  found = false;
  for (int dir : {kAcross, kDown}) {
    if (!HasRun(p, cell, dir)) continue;
    const int start = dir == kAcross ? p.Runs(cell).acrossStart : p.Runs(cell).downStart;
    for (int n = 0; n < p.WordCount(); ++n) {
      const WordRecord& rec = p.records[At(n)];
      if (rec.start != start || rec.dir != dir) continue;
      const std::vector<PlacedBox> placed = PlaceWord02(p, n);
      boxes.insert(boxes.end(), placed.begin(), placed.end());
      found = true;
      break;
    }
  }
  return boxes;
}

int MoveCursor02(const FitInPuzzle& p, int key, int& cell) {
  const int next = MoveCursorByBox(p.grid, GridFamily::kFitIn, key, cell);
  return MoveCursorByWord(p.grid, next, cell,
                          {.isBox = [&p](int c) { return p.IsBox(c); },
                           .isEmptyBox = [&p](int c) { return p.IsEmptyBox(c); },
                           .words = p.records,
                           .status = p.status});
}

bool AllPlaced02(const FitInPuzzle& p) { return EveryWordPlaced(PlaceWords02(p)); }

bool NoneMarked02(const FitInPuzzle& p) {
  return std::all_of(p.status.begin(), p.status.end(), [](int s) { return s == kWordOpen; });
}

int RowsWithEmptyBox02(const FitInPuzzle& p) {
  int rows = 0;
  for (int r = 1; r <= p.grid.rows; ++r) {
    for (int c = 1; c <= p.grid.cols; ++c) {
      if (p.IsEmptyBox(p.grid.CellAt(r, c))) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

std::vector<int> WrongBoxes02(const FitInPuzzle& p) {
  std::vector<int> cells;
  for (int k = 1; k <= p.grid.Cells(); ++k) {
    if (p.IsBox(k) && p.Player(k) != ' ' && p.Player(k) != p.Solution(k)) cells.push_back(k);
  }
  return cells;
}

}  // namespace playrd
