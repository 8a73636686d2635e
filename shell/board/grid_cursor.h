// A cursor over a grid of rows x columns cells, numbered 1 to rows x columns row by row. The
// steps wrap; every seek stops after one full circle, so no board can make a slide or a search
// run without end.
#pragma once

#include <functional>
#include <optional>

namespace shell::board {

struct Grid {
  int rows = 0;
  int cols = 0;

  int Cells() const { return rows > 0 && cols > 0 ? rows * cols : 0; }
  bool Holds(int cell) const { return cell >= 1 && cell <= Cells(); }
  int RowOf(int cell) const { return cols > 0 ? (cell - 1) / cols + 1 : 0; }
  int ColOf(int cell) const { return cols > 0 ? (cell - 1) % cols + 1 : 0; }
  int CellAt(int row, int col) const { return (row - 1) * cols + col; }
};

// One step, wrapping: Right past the last cell goes to cell 1, Left before cell 1 to the last;
// Down and Up keep the column and wrap from the last row to the first and back.
int StepRight(const Grid& g, int cell);
int StepLeft(const Grid& g, int cell);
int StepDown(const Grid& g, int cell);
int StepUp(const Grid& g, int cell);

// Right and Left that stay in the cell's row, wrapping within it.
int StepRightInRow(const Grid& g, int cell);
int StepLeftInRow(const Grid& g, int cell);

int RowHome(const Grid& g, int cell);  // the first cell of the cell's row
int RowEnd(const Grid& g, int cell);   // its last cell
int FirstCell(const Grid& g);
int LastCell(const Grid& g);

using Step = std::function<int(int)>;
using CellTest = std::function<bool(int)>;

// From `from`, takes `step` again and again until a cell passes `test`, at most one full circle
// (Cells() steps): the cell found, or nothing when no cell qualifies. `from` itself is tested
// last (after a full circle), so a seek from a qualifying cell finds the next one.
std::optional<int> Seek(const Grid& g, int from, const Step& step, const CellTest& test);

// Seek that tests `from` first: `from` when it passes, else the next one that does.
std::optional<int> SeekFrom(const Grid& g, int from, const Step& step, const CellTest& test);

// The step a movement key makes (Right, Left, Down, Up; Tab as Right, Shift-Tab as Left), or an
// empty step for any other key.
Step StepOfKey(const Grid& g, int key);

}  // namespace shell::board
