// The board toolkit's grid cursor: the wrapping steps, and the guarantee every slide and search
// of the engines rests on: a seek stops after one full circle, whatever the step and the test.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "lib/keyboard.h"
#include "shell/board/grid_cursor.h"

namespace shell::board {
namespace {

const Grid kGrid{.rows = 3, .cols = 4};  // cells 1 to 12

TEST(GridCursor, StepsWrapAroundTheGridAndWithinARow) {
  const struct {
    std::string name;
    std::function<int(int)> step;
    int from, to;
  } cases[] = {
      {"right", [](int c) { return StepRight(kGrid, c); }, 6, 7},
      {"right past the last cell", [](int c) { return StepRight(kGrid, c); }, 12, 1},
      {"left before the first cell", [](int c) { return StepLeft(kGrid, c); }, 1, 12},
      {"down from the last row", [](int c) { return StepDown(kGrid, c); }, 10, 2},
      {"up from the first row", [](int c) { return StepUp(kGrid, c); }, 3, 11},
      {"up", [](int c) { return StepUp(kGrid, c); }, 7, 3},
      {"right within the row", [](int c) { return StepRightInRow(kGrid, c); }, 8, 5},
      {"left within the row", [](int c) { return StepLeftInRow(kGrid, c); }, 9, 12},
      {"row home", [](int c) { return RowHome(kGrid, c); }, 7, 5},
      {"row end", [](int c) { return RowEnd(kGrid, c); }, 7, 8},
      {"first cell", [](int) { return FirstCell(kGrid); }, 7, 1},
      {"last cell", [](int) { return LastCell(kGrid); }, 7, 12},
      {"Tab steps right", [](int c) { return StepOfKey(kGrid, lib::kKeyTab)(c); }, 12, 1},
      {"Shift-Tab steps left", [](int c) { return StepOfKey(kGrid, lib::kKeyShiftTab)(c); }, 5, 4},
      {"Down key", [](int c) { return StepOfKey(kGrid, lib::kKeyDown)(c); }, 9, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.step(c.from), c.to) << c.name;
  EXPECT_FALSE(StepOfKey(kGrid, lib::kKeyHome)) << "not a step";
  EXPECT_EQ(FirstCell(Grid{}), 0);
}

// Every seek tests at most one full circle of cells and then stops: with no cell that passes,
// with only the starting cell passing, with a step that goes nowhere and one that leaves the
// board.
TEST(GridCursor, EverySeekStopsAfterOneFullCircle) {
  const auto right = [](int c) { return StepRight(kGrid, c); };
  const auto down = [](int c) { return StepDown(kGrid, c); };
  const auto stay = [](int c) { return c; };
  const auto off = [](int c) { return c + 20; };
  const struct {
    std::string name;
    Grid grid;
    int from;
    Step step;
    std::function<bool(int)> test;
    bool testFromFirst;  // SeekFrom
    std::optional<int> found;
    int maxTests;
  } cases[] = {
      {"no cell passes", kGrid, 5, right, [](int) { return false; }, false, std::nullopt, 12},
      {"no cell passes, from first", kGrid, 5, right, [](int) { return false; }, true,
       std::nullopt, 13},
      {"only the start passes: found last", kGrid, 5, down, [](int c) { return c == 5; }, false,
       5, 12},
      {"only the start passes, from first", kGrid, 5, down, [](int c) { return c == 5; }, true,
       5, 1},
      {"the next cell", kGrid, 5, right, [](int c) { return c > 8; }, false, 9, 4},
      {"round past the end", kGrid, 11, right, [](int c) { return c == 2; }, false, 2, 3},
      {"a step that goes nowhere", kGrid, 4, stay, [](int c) { return c != 4; }, false,
       std::nullopt, 12},
      {"a step off the board", kGrid, 4, off, [](int) { return true; }, false, std::nullopt, 0},
      {"an empty grid", Grid{}, 1, right, [](int) { return true; }, false, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    int tests = 0;
    const CellTest counted = [&](int cell) {
      ++tests;
      return c.test(cell);
    };
    const std::optional<int> found = c.testFromFirst ? SeekFrom(c.grid, c.from, c.step, counted)
                                                     : Seek(c.grid, c.from, c.step, counted);
    EXPECT_EQ(found, c.found) << c.name;
    EXPECT_LE(tests, c.maxTests) << c.name;
    if (!c.found) {
      EXPECT_EQ(tests, c.maxTests) << c.name << ": a whole circle, no more";
    }
  }
}

}  // namespace
}  // namespace shell::board
