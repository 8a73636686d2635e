/*
 * Moves a cell number over a Grid by wrapping steps and seeks a cell that passes a test, stepping
 * at most Cells() times. Steps work on cell numbers alone; RowOf, ColOf and CellAt convert.
 * StepOfKey turns a movement key into a Step that Seek or SeekFrom can take, so key handling and
 * searching share one step routine.
 */
#include "shell/board/grid_cursor.h"

#include "lib/keyboard.h"

namespace shell::board {

int StepRight(const Grid& g, int cell) { return cell >= g.Cells() ? 1 : cell + 1; }
int StepLeft(const Grid& g, int cell) { return cell <= 1 ? g.Cells() : cell - 1; }

int StepDown(const Grid& g, int cell) {
  const int next = cell + g.cols;
  // Past the last row a step lands in the top row, whose cell number is the column itself: in a 3
  // by 4 grid, cell 10 (row 3, column 2) goes to 2.
  return next > g.Cells() ? g.ColOf(cell) : next;
}

int StepUp(const Grid& g, int cell) {
  const int next = cell - g.cols;
  // Above row 1 goes to the same column of the last row: in a 3 by 4 grid, cell 2 goes to
  // CellAt(3, 2) = 10.
  return next < 1 ? g.CellAt(g.rows, g.ColOf(cell)) : next;
}

int StepRightInRow(const Grid& g, int cell) {
  return g.ColOf(cell) == g.cols ? RowHome(g, cell) : cell + 1;
}

int StepLeftInRow(const Grid& g, int cell) {
  return g.ColOf(cell) == 1 ? RowEnd(g, cell) : cell - 1;
}

int RowHome(const Grid& g, int cell) { return g.CellAt(g.RowOf(cell), 1); }
int RowEnd(const Grid& g, int cell) { return g.CellAt(g.RowOf(cell), g.cols); }
// An empty grid has no first cell, so this gives 0.
int FirstCell(const Grid& g) { return g.Cells() > 0 ? 1 : 0; }
int LastCell(const Grid& g) { return g.Cells(); }

std::optional<int> Seek(const Grid& g, int from, const Step& step, const CellTest& test) {
  int cell = from;
  for (int n = 0; n < g.Cells(); ++n) {
    cell = step(cell);
    // A step that returns a cell outside the grid ends the seek with nothing.
    if (!g.Holds(cell)) return std::nullopt;
    if (test(cell)) return cell;
  }
  return std::nullopt;
}

std::optional<int> SeekFrom(const Grid& g, int from, const Step& step, const CellTest& test) {
  if (g.Holds(from) && test(from)) return from;
  return Seek(g, from, step, test);
}

Step StepOfKey(const Grid& g, int key) {
  switch (key) {
    case lib::kKeyRight:
    case lib::kKeyTab:
      // Each lambda captures the grid by value, so the returned step stays usable after `g` is
      // gone.
      return [g](int c) { return StepRight(g, c); };
    case lib::kKeyLeft:
    case lib::kKeyShiftTab:
      return [g](int c) { return StepLeft(g, c); };
    case lib::kKeyDown:
      return [g](int c) { return StepDown(g, c); };
    case lib::kKeyUp:
      return [g](int c) { return StepUp(g, c); };
    default:
      return {};
  }
}

}  // namespace shell::board
