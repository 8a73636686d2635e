#include "playr-f/letter_hunt/hunt_rules.h"

#include <algorithm>
#include <cstdlib>

#include "lib/keyboard.h"

namespace playrf {

namespace {

using shell::board::Grid;

int Up(const Grid& g, int row) { return row == 1 ? g.rows : row - 1; }
int Down(const Grid& g, int row) { return row == g.rows ? 1 : row + 1; }

}  // namespace

int MoveCursorHunt(const Grid& g, int key, int cell) {
  const int r = g.RowOf(cell);
  const int c = g.ColOf(cell);
  const int last = g.Cells();
  switch (key) {
    case lib::kKeyUp: return shell::board::StepUp(g, cell);
    case lib::kKeyDown: return shell::board::StepDown(g, cell);
    case lib::kKeyLeft:
    case lib::kKeyBackspace: return shell::board::StepLeftInRow(g, cell);
    case lib::kKeyRight: return shell::board::StepRightInRow(g, cell);
    case lib::kKeyHome: {  // up and left; from column 1 to the last column of the row above
      const int above = c > 1 ? g.CellAt(Up(g, r), c) : cell;
      return above == 1 ? last : above - 1;
    }
    case lib::kKeyEnd: return g.CellAt(Down(g, r), c > 1 ? c - 1 : g.cols);
    case lib::kKeyPgUp: return g.CellAt(Up(g, r), c < g.cols ? c + 1 : 1);
    case lib::kKeyPgDn: {  // down and right; from the last column to column 1 of the row below
      const int below = c < g.cols ? g.CellAt(Down(g, r), c) : cell;
      return below == last ? 1 : below + 1;
    }
    case lib::kKeyCtrlHome: return 1;
    case lib::kKeyCtrlEnd: return last;
    case lib::kKeyCtrlLeft: return g.CellAt(c > 1 ? r : Up(g, r), 1);
    case lib::kKeyCtrlRight: return g.CellAt(c < g.cols ? r : Down(g, r), g.cols);
    case lib::kKeyCtrlUp: return g.CellAt(1, c);
    case lib::kKeyCtrlDown: return g.CellAt(g.rows, c);
    default: return cell;
  }
}

bool MarkList::Holds(int cell) const {
  return cell != 0 && std::find(slots.begin(), slots.end(), cell) != slots.end();
}
bool MarkList::Full() const { return std::find(slots.begin(), slots.end(), 0) == slots.end(); }
void MarkList::Add(int cell) {
  auto free = std::find(slots.begin(), slots.end(), 0);
  if (free != slots.end()) *free = cell;
}
void MarkList::Remove(int cell) {
  auto at = std::find(slots.begin(), slots.end(), cell);
  if (at != slots.end()) *at = 0;
}
int MarkList::Count() const {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](int s) { return s != 0; }));
}

std::vector<int> CheckOrder(HuntShape shape, const MarkList& marks) {
  std::vector<int> cells;
  for (int s : marks.slots) {
    if (s != 0) cells.push_back(s);
  }
  if (shape == HuntShape::kStraight) std::sort(cells.begin(), cells.end());
  return cells;
}

bool ShapeHolds(HuntShape shape, const Grid& g, const std::vector<int>& cells) {
  if (cells.empty()) return false;
  const int first = cells.front();
  const int r1 = g.RowOf(first), c1 = g.ColOf(first);
  const int rN = g.RowOf(cells.back()), cN = g.ColOf(cells.back());
  int step = 0;
  if (shape == HuntShape::kStraight) {
    step = rN == r1 ? 1 : cN == c1 ? g.cols : cN > c1 ? g.cols + 1 : g.cols - 1;
  }
  for (std::size_t k = 1; k < cells.size(); ++k) {
    const int dr = std::abs(g.RowOf(cells[k]) - g.RowOf(cells[k - 1]));
    const int dc = std::abs(g.ColOf(cells[k]) - g.ColOf(cells[k - 1]));
    const bool touching = dr <= 1 && dc <= 1;
    switch (shape) {
      case HuntShape::kStraight:
        // The step alone would let a line run off one edge and on at the other; the cells
        // must touch as well.
        if (cells[k] != first + static_cast<int>(k) * step || !touching) return false;
        break;
      case HuntShape::kWrap:
        if ((dr > 1 && dr != g.rows - 1) || (dc > 1 && dc != g.cols - 1)) return false;
        break;
      case HuntShape::kBent:
        if (!touching) return false;
        break;
    }
  }
  return true;
}

int MatchWord(const HuntPuzzle& p, const std::vector<int>& status, const std::string& letters) {
  if (letters.empty()) return 0;
  const std::string reversed(letters.rbegin(), letters.rend());
  int foundBefore = 0;
  for (int i = 1; i <= p.WordCount(); ++i) {
    const std::string word = LettersOnly(p.real[i - 1]);
    if (word != letters && word != reversed) continue;
    // Equal words, or one the other backwards: the one not found yet is credited.
    if (status[i - 1] != kStatusFound) return i;
    if (foundBefore == 0) foundBefore = i;
  }
  return foundBefore;
}

int CheckMarking(const HuntPuzzle& p, const std::vector<int>& status, const std::vector<int>& cells,
                 bool escaped) {
  const Grid g{p.rows, p.cols};
  if (escaped || !ShapeHolds(p.shape, g, cells)) return 0;
  std::string letters;
  for (int cell : cells) letters += p.LetterOfCell(cell);
  return MatchWord(p, status, letters);
}

bool AllFound(const std::vector<int>& status) {
  return std::all_of(status.begin(), status.end(), [](int s) { return s == kStatusFound; });
}

}  // namespace playrf
