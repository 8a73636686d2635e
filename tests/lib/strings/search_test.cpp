/*
 * Checks the wildcard searches. A '?' in the pattern matches any one character, letters must match
 * in case, positions are one-based, and 0 means no match. StrFindWild searches forward from a
 * start raised to at least 1, and StrFindWildBack searches for the last match that starts at or
 * before a limit. StrArrayFindWild tests elements 0..last, bounded by the array, and writes the
 * index of the first element holding the pattern, or -1, back into last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/strings.h"

namespace {

struct FindCase {
  int start;
  std::string text, pattern;
  int want;
};

TEST(StrFindWild, FirstMatchAtOrAfterStart) {
  // In "ABAB" a search from 2 skips the match at 1 and finds the one at 3. An empty pattern
  // matches at the start itself, while a start past the end, or a pattern longer than what is
  // left, gives 0.
  const FindCase cases[] = {
      {1, "XABC", "A?C", 2}, {1, "A C", "A?C", 1},  {1, "AC", "A?C", 0},
      {0, "ABC", "A", 0},    {-1, "ABC", "A", 0},   {4, "ABC", "C", 0},
      {3, "ABC", "C", 3},    {1, "", "", 0},        {2, "ABC", "", 2},
      {2, "ABAB", "AB", 3},  {1, "ab", "AB", 0},    {1, "A?", "??", 1},
      {2, "ABC", "ABCD", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lib::StrFindWild(c.start, c.text, c.pattern), c.want)
        << c.start << " '" << c.text << "' '" << c.pattern << "'";
}

TEST(StrFindWildBack, LastMatchStartingAtOrBeforeLimit) {
  // A bound of -1 means no bound, so the last "AB" in "ABXAB" is found at 4; with a bound of 3
  // that match starts too late and the answer is 1. With no bound, an empty pattern matches at
  // length + 1, so "ABC" gives 4.
  const FindCase cases[] = {
      {-1, "ABXAB", "AB", 4}, {3, "ABXAB", "AB", 1}, {4, "ABXAB", "AB", 4},
      {0, "ABXAB", "AB", 0},  {9, "ABXAB", "AB", 4}, {-1, "AB", "ABC", 0},
      {-1, "ABC", "", 4},     {1, "ABC", "", 1},     {2, "A?CA", "?", 2},
      {-1, "XAYB", "A?", 2},  {-5, "ABXAB", "AB", 4},  // a negative bound counts as huge
  };
  for (const auto& c : cases)
    EXPECT_EQ(lib::StrFindWildBack(c.start, c.text, c.pattern), c.want)
        << c.start << " '" << c.text << "' '" << c.pattern << "'";
}

TEST(StrArrayFindWild, FirstElementHoldingThePattern) {
  const std::vector<std::string> animals = {"CAT", "DOG", "EMU"};
  // A last of 2 searches elements 0 to 2, and "O" first appears in "DOG", index 1.
  int last = 2;
  lib::StrArrayFindWild(animals, last, "O");
  EXPECT_EQ(last, 1);
  last = 2;
  lib::StrArrayFindWild(animals, last, "Z");
  EXPECT_EQ(last, -1);
  last = 0;  // only element 0 is searched
  lib::StrArrayFindWild(animals, last, "O");
  EXPECT_EQ(last, -1);
  last = -4;  // element 0 is always tested
  lib::StrArrayFindWild(animals, last, "C?T");
  EXPECT_EQ(last, 0);
  last = 99;  // bounded by the array
  lib::StrArrayFindWild(animals, last, "M");
  EXPECT_EQ(last, 2);
  last = 2;
  // In the subspan {"DOG", "EMU"} the empty pattern matches element 0 at once.
  lib::StrArrayFindWild(std::span<const std::string>(animals).subspan(1), last, "");
  EXPECT_EQ(last, 0);
  last = 5;
  lib::StrArrayFindWild({}, last, "A");
  EXPECT_EQ(last, -1);
}

}  // namespace
