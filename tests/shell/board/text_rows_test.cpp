// Text rows of a board read and written by row and column or by cell number: every place
// outside the rows reads as a blank and takes no write, whatever a record or save made of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/board/text_rows.h"

namespace {

using shell::board::Grid;
using shell::board::GridChar;
using shell::board::RowChar;
using shell::board::SetGridChar;
using shell::board::SetRowChar;

TEST(TextRows, ReadsInsideAndBlankOutsideEveryEdge) {
  // A short second row: a grid wider than a row must not read past it.
  const std::vector<std::string> rows = {"ABC", "D"};
  struct Case {
    int row, column;
    char want;
  };
  for (const Case& c : {Case{1, 1, 'A'}, Case{1, 3, 'C'}, Case{2, 1, 'D'}, Case{2, 2, ' '},
                        Case{0, 1, ' '}, Case{3, 1, ' '}, Case{1, 0, ' '}, Case{1, 4, ' '},
                        Case{-5, -5, ' '}}) {
    EXPECT_EQ(RowChar(rows, c.row, c.column), c.want) << c.row << "," << c.column;
  }
}

TEST(TextRows, WritesOnlyInside) {
  std::vector<std::string> rows = {"ABC", "D"};
  SetRowChar(rows, 2, 1, 'x');
  for (const auto& [row, column] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 4}, {2, 2}}) {
    SetRowChar(rows, row, column, '!');
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"ABC", "x"}));
}

TEST(TextRows, CellNumbersRunRowByRowWithinTheGrid) {
  std::vector<std::string> rows = {"ABC", "DEF"};
  const Grid g{.rows = 2, .cols = 3};
  EXPECT_EQ(GridChar(rows, g, 1), 'A');
  EXPECT_EQ(GridChar(rows, g, 4), 'D');
  EXPECT_EQ(GridChar(rows, g, 6), 'F');
  EXPECT_EQ(GridChar(rows, g, 0), ' ');
  EXPECT_EQ(GridChar(rows, g, 7), ' ');
  // Cells of a narrower grid number within its own width.
  EXPECT_EQ(GridChar(rows, Grid{.rows = 2, .cols = 2}, 3), 'D');

  SetGridChar(rows, g, 5, 'e');
  SetGridChar(rows, g, 7, '!');
  SetGridChar(rows, g, 0, '!');
  EXPECT_EQ(rows, (std::vector<std::string>{"ABC", "DeF"}));
}

}  // namespace
