#include "playr-d/fit_in/fit_in_rules.h"

#include <algorithm>

#include "playr-d/grid/box_cursor.h"

namespace playrd {

namespace {

std::size_t At(int n) { return static_cast<std::size_t>(n); }

// The first word in list order whose grid form is `word`, or -1.
int FirstWithForm(const FitInPuzzle& p, const std::string& word) {
  for (int n = 0; n < p.WordCount(); ++n) {
    if (p.forms[At(n)] == word) return n;
  }
  return -1;
}

void Unplace(FitInPuzzle& p, const WordRead& read) {
  if (!read.Complete()) return;
  const int n = FirstWithForm(p, read.word);
  if (n >= 0) p.status[At(n)] = kWordOpen;
}

// The across check marks only the first word of that form; the down check every one, and the
// last decides the result.
WordCheck CheckWord(FitInPuzzle& p, const std::string& word, bool everyCopy) {
  WordCheck result = WordCheck::kNotInList;
  for (int n = 0; n < p.WordCount(); ++n) {
    if (p.forms[At(n)] != word) continue;
    int& s = p.status[At(n)];
    if (s == kWordPlaced) {
      result = WordCheck::kRepeated;
    } else {
      result = WordCheck::kAccepted;
      s = kWordPlaced;
    }
    if (!everyCopy) break;
  }
  return result;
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

WordRead ReadWord02(const FitInPuzzle& p, int cell, int dir, bool whole) {
  WordRead read;
  if (!p.grid.Holds(cell)) return read;
  const CellRuns& r = p.Runs(cell);
  const bool across = dir == kAcross;
  for (int c : RunCells(p.grid, across ? r.acrossStart : r.downStart,
                        across ? r.acrossLength : r.downLength, dir)) {
    const char ch = p.Player(c);
    read.pattern += ch;
    if (ch != ' ') {
      read.word += ch;
    } else if (!whole) {
      read.word.clear();
      return read;
    }
  }
  return read;
}

EntryOutcome EnterCharacter02(FitInPuzzle& p, int cell, char entry) {
  EntryOutcome out;
  const char old = p.Player(cell);
  if (old != ' ' || entry == ' ') {
    for (int dir : {kAcross, kDown}) {
      if (!HasRun(p, cell, dir)) continue;
      const WordRead read = ReadWord02(p, cell, dir, false);
      out.listChanged = out.listChanged || read.Complete();
      Unplace(p, read);
    }
    out.erased = true;
  }
  p.SetPlayer(cell, entry);

  if (HasRun(p, cell, kAcross)) {
    const WordRead read = ReadWord02(p, cell, kAcross, false);
    if (read.Complete()) {
      out.listChanged = true;
      out.across = CheckWord(p, read.word, false);
    }
  }
  if (HasRun(p, cell, kDown)) {
    const WordRead read = ReadWord02(p, cell, kDown, false);
    if (read.Complete()) {
      out.listChanged = true;
      out.down = CheckWord(p, read.word, true);
      out.solved = AllPlaced02(p);
    }
  }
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
  const std::string across = HasRun(p, cell, kAcross) ? ReadWord02(p, cell, kAcross, true).pattern : "";
  const std::string down = HasRun(p, cell, kDown) ? ReadWord02(p, cell, kDown, true).pattern : "";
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
  const WordRecord& rec = p.records[At(w)];
  const int cross = rec.dir == kAcross ? kDown : kAcross;
  for (int cell : WordCells(p.grid, rec)) {
    if (!p.IsBox(cell)) continue;  // never write into a blocked cell
    const char s = p.Solution(cell);
    const char have = p.Player(cell);
    const bool wrong = have != ' ' && have != s;
    // The crossing word is read while the box still holds the wrong character.
    if (wrong && HasRun(p, cell, cross)) Unplace(p, ReadWord02(p, cell, cross, false));
    p.SetPlayer(cell, s);
    boxes.push_back({cell, wrong});
  }
  p.status[At(w)] = kWordPlaced;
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

bool AllPlaced02(const FitInPuzzle& p) {
  return std::all_of(p.status.begin(), p.status.end(), [](int s) { return s == kWordPlaced; });
}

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
