/*
 * Checks three shell text and position routines against case tables; each call's outputs are
 * preset to values no case expects, so a case passes only if the routine writes them.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/board/small_routines.h"

namespace {

TEST(PositionToRowColumn, SplitsRowMajorPositions) {
  struct Case {
    int position, width, row, column;
  };
  // Positions run row by row from 1, so 41 at width 40 is row 2, column 1; a position below 1
  // becomes the column, with 0 and -3 in row 1 and -45 in row 0.
  const Case cases[] = {
      {1, 40, 1, 1},  {40, 40, 1, 40}, {41, 40, 2, 1}, {80, 40, 2, 40}, {81, 40, 3, 1},
      {5, 1, 5, 1},   {7, 3, 3, 1},    {0, 40, 1, 0},  {-3, 40, 1, -3}, {-45, 40, 0, -45},
  };
  for (const Case& c : cases) {
    int row = 99, column = 99;
    shell::PositionToRowColumn(row, column, c.position, c.width);
    EXPECT_EQ(row, c.row) << "position " << c.position << " width " << c.width;
    EXPECT_EQ(column, c.column) << "position " << c.position << " width " << c.width;
  }
}

// A width of zero or less puts the whole position in the row and gives column 1.
TEST(PositionToRowColumn, WidthBelowOneNeitherDividesByZeroNorStalls) {
  for (const int width : {0, -1, -40}) {
    int row = 0, column = 0;
    shell::PositionToRowColumn(row, column, 7, width);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(column, 1);
  }
}

TEST(StripChars, CutsEveryListedCharacterAndPadsBack) {
  struct Case {
    std::string text, characters, result;
    int kept;
  };
  // Cut characters leave blanks at the end so the length stays, and kept counts what is left:
  // "1,234.50" becomes "1234.50 " with 7. NUL bytes are ordinary characters.
  const Case cases[] = {
      {"1,234.50", ",", "1234.50 ", 7},
      {"1,234,567.00", ",.", "123456700   ", 9},
      {"abc", "", "abc", 3},
      {"aaaa", "a", "    ", 0},
      {"", "x", "", 0},
      {std::string("a\0b\0", 4), std::string("\0", 1), "ab  ", 2},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    int kept = -1;
    shell::StripChars(text, c.characters, kept);
    EXPECT_EQ(text, c.result) << c.text;
    EXPECT_EQ(kept, c.kept) << c.text;
  }
}

TEST(ReplaceAll, ReplacesEveryOccurrenceWithoutLooping) {
  struct Case {
    std::string text, search, replacement, result;
    int replaced, emptySearch;
  };
  // replaced reads -1 only where the text changed, so AB to AB gives 0; an empty search changes
  // nothing and sets emptySearch to -1. Inserted text is never searched again: "A" to "AA" ends,
  // and "AAAA" with AA to A gives "AA".
  const Case cases[] = {
      {"AAA", "A", "AA", "AAAAAA", -1, 0},
      {"AAA", "B", "C", "AAA", 0, 0},
      {"AAA", "", "C", "AAA", 0, -1},
      {"ABAB", "AB", "AB", "ABAB", 0, 0},
      {"ABCABC", "BC", "", "AA", -1, 0},
      {"xAxAx", "A", "xAx", "xxAxxxAxx", -1, 0},
      {"AAAA", "AA", "A", "AA", -1, 0},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    int replaced = 5, emptySearch = 5;
    shell::ReplaceAll(text, c.search, c.replacement, replaced, emptySearch);
    EXPECT_EQ(text, c.result) << c.text << " / " << c.search;
    EXPECT_EQ(replaced, c.replaced) << c.text << " / " << c.search;
    EXPECT_EQ(emptySearch, c.emptySearch) << c.text << " / " << c.search;
  }
}

}  // namespace
