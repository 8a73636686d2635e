/*
 * Turns keys into cursor moves on a wrapping grid, keeps the set of marked cells, and decides
 * which listed word a finished marking spells. CheckOrder gives the marked cells in the order
 * CheckMarking reads them. CheckMarking then tests them with ShapeHolds for the type's shape and
 * passes the letters under them to MatchWord. Cells are numbered row by row from 1, so cell (r, c)
 * is (r - 1) * cols + c.
 */
#include "playr-f/letter_hunt/hunt_rules.h"

#include <algorithm>
#include <cstdlib>

#include "lib/keyboard.h"
#include "shell/board/key_moves.h"
#include "shell/stored/square_keys.h"

namespace playrf {

namespace {

using shell::board::Grid;
using shell::board::KeyMove;

// Row steps wrap: up from row 1 goes to the last row, and down from the last row goes to row 1.
int Up(const Grid& g, int row) { return row == 1 ? g.rows : row - 1; }
int Down(const Grid& g, int row) { return row == g.rows ? 1 : row + 1; }

// Up and left; from column 1 to the last column of the row above.
int UpLeft(const Grid& g, int cell) {
  // Away from column 1 this takes the cell above (wrapping rows), then one to the left. In column
  // 1 the cell itself minus one is the end of the row above, and cell 1 wraps to the last cell.
  // With 10 columns, cell 15 (2,5) goes through 5 to 4, and cell 21 (3,1) goes to 20 (2,10).
  const int above = g.ColOf(cell) > 1 ? g.CellAt(Up(g, g.RowOf(cell)), g.ColOf(cell)) : cell;
  return above == 1 ? g.Cells() : above - 1;
}
int DownLeft(const Grid& g, int cell) {
  const int c = g.ColOf(cell);
  // The column wraps inside the target row: with 10 columns, (3,1) goes to (4,10).
  return g.CellAt(Down(g, g.RowOf(cell)), c > 1 ? c - 1 : g.cols);
}
int UpRight(const Grid& g, int cell) {
  const int c = g.ColOf(cell);
  return g.CellAt(Up(g, g.RowOf(cell)), c < g.cols ? c + 1 : 1);
}
// Down and right; from the last column to column 1 of the row below.
int DownRight(const Grid& g, int cell) {
  const int below = g.ColOf(cell) < g.cols ? g.CellAt(Down(g, g.RowOf(cell)), g.ColOf(cell)) : cell;
  // This mirrors UpLeft: the last cell wraps to cell 1, and the last column steps to column 1 of
  // the next row.
  return below == g.Cells() ? 1 : below + 1;
}
int First(const Grid&, int) { return 1; }
int Last(const Grid& g, int) { return g.Cells(); }
int RowStart(const Grid& g, int cell) {
  const int r = g.RowOf(cell);
  // From column 1 it takes the start of the row above, so repeated presses walk back a row at a
  // time and wrap from row 1 to the last row; RowFinish walks forward the same way.
  return g.CellAt(g.ColOf(cell) > 1 ? r : Up(g, r), 1);
}
int RowFinish(const Grid& g, int cell) {
  const int r = g.RowOf(cell);
  return g.CellAt(g.ColOf(cell) < g.cols ? r : Down(g, r), g.cols);
}
int Top(const Grid& g, int cell) { return g.CellAt(1, g.ColOf(cell)); }
int Bottom(const Grid& g, int cell) { return g.CellAt(g.rows, g.ColOf(cell)); }

// Every move wraps round the grid's edges; the Ctrl moves from a row's edge go on to the next row.
constexpr KeyMove<Grid> kHuntMoves[] = {
    {lib::kKeyUp, &shell::board::StepUp},
    {lib::kKeyDown, &shell::board::StepDown},
    {lib::kKeyLeft, &shell::board::StepLeftInRow},
    {lib::kKeyBackspace, &shell::board::StepLeftInRow},
    {lib::kKeyRight, &shell::board::StepRightInRow},
    {lib::kKeyHome, &UpLeft},
    {lib::kKeyEnd, &DownLeft},
    {lib::kKeyPgUp, &UpRight},
    {lib::kKeyPgDn, &DownRight},
    {lib::kKeyCtrlHome, &First},
    {lib::kKeyCtrlEnd, &Last},
    {lib::kKeyCtrlLeft, &RowStart},
    {lib::kKeyCtrlRight, &RowFinish},
    {lib::kKeyCtrlUp, &Top},
    {lib::kKeyCtrlDown, &Bottom},
};

}  // namespace

int MoveCursorHunt(const Grid& g, int key, int cell) {
  // The result is `cell` as ApplyKeyMove leaves it after the table lookup.
  shell::board::ApplyKeyMove(kHuntMoves, g, key, cell);
  return cell;
}

bool MarkList::Holds(int cell) const {
  // 0 marks a free slot, so it is never reported as held.
  return cell != 0 && std::find(slots.begin(), slots.end(), cell) != slots.end();
}
bool MarkList::Full() const { return std::find(slots.begin(), slots.end(), 0) == slots.end(); }
void MarkList::Add(int cell) {
  auto free = std::find(slots.begin(), slots.end(), 0);
  // When every slot is taken the cell is dropped.
  if (free != slots.end()) *free = cell;
}
void MarkList::Remove(int cell) {
  auto at = std::find(slots.begin(), slots.end(), cell);
  // Only the first slot holding the cell is freed; a cell that is not held changes nothing.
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
  // Ascending cell numbers read a line from its top end (its left end within a row), whichever end
  // was marked first; MatchWord's backward comparison covers a word laid the other way.
  if (shape == HuntShape::kStraight) std::sort(cells.begin(), cells.end());
  return cells;
}

bool ShapeHolds(HuntShape shape, const Grid& g, const std::vector<int>& cells) {
  // An empty marking fails; a single cell passes every shape because the loop never runs.
  if (cells.empty()) return false;
  const int first = cells.front();
  const int r1 = g.RowOf(first), c1 = g.ColOf(first);
  const int rN = g.RowOf(cells.back()), cN = g.ColOf(cells.back());
  int step = 0;
  if (shape == HuntShape::kStraight) {
    // After sorting, the last cell lies below or to the right of the first, so the step is 1 along
    // a row, cols down a column, cols + 1 down and right, or cols - 1 down and left. With 10
    // columns, cells 3, 14 and 25 give step 11 and pass.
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
        // A gap in row or column may be at most 1, or exactly the grid's size minus one, which is
        // the jump across an edge; with 8 rows, a step from row 8 to row 1 gives a gap of 7 and
        // passes.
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
  // Comparing with the reversed letters lets a word be marked from either end.
  const std::string reversed(letters.rbegin(), letters.rend());
  int foundBefore = 0;
  for (int i = 1; i <= p.WordCount(); ++i) {
    const std::string word = shell::KeyedCharacters(p.real[i - 1], shell::kLetterKeys);
    if (word != letters && word != reversed) continue;
    // Equal words, or one the other backwards: the one not found yet is credited.
    if (status[i - 1] != kStatusFound) return i;
    // The first found match is kept, so a marking that spells only found words still names one of
    // them rather than 0.
    if (foundBefore == 0) foundBefore = i;
  }
  return foundBefore;
}

int CheckMarking(const HuntPuzzle& p, const std::vector<int>& status, const std::vector<int>& cells,
                 bool escaped) {
  const Grid g{p.rows, p.cols};
  // An escaped marking gives 0 before any shape or letter test.
  if (escaped || !ShapeHolds(p.shape, g, cells)) return 0;
  std::string letters;
  // The letters are read in the order given, so for the chain types the slot order sets the
  // spelling.
  for (int cell : cells) letters += p.LetterOfCell(cell);
  return MatchWord(p, status, letters);
}

bool AllFound(const std::vector<int>& status) {
  // An empty status list counts as all found, since all_of holds over no elements.
  return std::all_of(status.begin(), status.end(), [](int s) { return s == kStatusFound; });
}

}  // namespace playrf
