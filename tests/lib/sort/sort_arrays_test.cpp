/*
 * Checks the in-place array sorts and moves. SortStringArray orders strings by unsigned byte
 * value, with a prefix placed before any longer string, and SortIntArray orders signed 16-bit
 * values. Both take a count of leading elements and a direction, where 0 is ascending. A count
 * below 2, or one larger than the array, leaves the array as it was. The two move helpers shift
 * the first count+1 strings of an array by one place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "lib/sort.h"

namespace {

using Strings = std::vector<std::string>;

TEST(SortStringArray, UnsignedBytesPrefixFirst) {
  // As an unsigned byte "\xE0" is 224, above 'a' (97), so it sorts last, while "" sorts first
  // because it is a prefix of every string.
  Strings s = {"B", "AB", "A", "", "\xE0", "Z", "a"};
  lib::SortStringArray(s, 7, 0);
  EXPECT_EQ(s, (Strings{"", "A", "AB", "B", "Z", "a", "\xE0"}));
  // A nonzero direction (here 5) gives the exact reverse of the ascending order.
  lib::SortStringArray(s, 7, 5);
  EXPECT_EQ(s, (Strings{"\xE0", "a", "Z", "B", "AB", "A", ""}));
}

TEST(SortStringArray, OnlyTheCountedRange) {
  Strings s = {"C", "B", "A", "0"};
  // The subspan starts at "B", so a count of 2 sorts only "B" and "A"; the "C" before it and the
  // "0" after it stay put.
  lib::SortStringArray(std::span(s).subspan(1), 2, 0);
  EXPECT_EQ(s, (Strings{"C", "A", "B", "0"}));
  lib::SortStringArray(s, 5, 0);  // more than the array: nothing
  EXPECT_EQ(s, (Strings{"C", "A", "B", "0"}));
  lib::SortStringArray(s, 1, 0);
  lib::SortStringArray(s, 0, 0);
  EXPECT_EQ(s, (Strings{"C", "A", "B", "0"}));
}

TEST(SortStringArray, LargeRandomArraysEndSorted) {
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    Strings s(500);
    // Each string is 0 to 3 copies of one of 'A', 'B' or 'C', so the 500 elements hold many
    // duplicates. Equal strings cannot be told apart, so std::sort is a valid expected order
    // whether or not the sort is stable.
    for (auto& e : s) e = std::string(rng() % 4, static_cast<char>('A' + rng() % 3));
    Strings want = s;
    std::sort(want.begin(), want.end());
    lib::SortStringArray(s, 500, 0);
    ASSERT_EQ(s, want);
  }
  Strings already(3000, "X");  // equal elements: no runaway of the pending ranges
  lib::SortStringArray(already, 3000, 0);
  EXPECT_EQ(already, Strings(3000, "X"));
}

TEST(SortIntArray, SignedAndBounded) {
  std::vector<std::int16_t> v = {5, -3, 5, 0};
  lib::SortIntArray(v, 4, 0);
  EXPECT_EQ(v, (std::vector<std::int16_t>{-3, 0, 5, 5}));
  // A direction of -1 also sorts descending.
  lib::SortIntArray(v, 4, -1);
  EXPECT_EQ(v, (std::vector<std::int16_t>{5, 5, 0, -3}));
  lib::SortIntArray(v, 5, 0);  // beyond the array
  lib::SortIntArray(v, 1, 0);
  lib::SortIntArray(v, -2, 0);
  EXPECT_EQ(v, (std::vector<std::int16_t>{5, 5, 0, -3}));
  // A count of 40000 is not sorted: an ascending sort would have moved the 2 at index 0 to the
  // end, but it stays at index 0.
  std::vector<std::int16_t> big(40000, 1);
  big[0] = 2;
  lib::SortIntArray(big, 40000, 0);
  EXPECT_EQ(big[0], 2);
  // Holds the values 32766 down to 0 in fully reversed order, with a count of 32767 that is still
  // sorted.
  std::vector<std::int16_t> desc(32767);
  for (std::size_t k = 0; k < desc.size(); ++k) desc[k] = static_cast<std::int16_t>(32766 - k);
  lib::SortIntArray(desc, 32767, 0);
  EXPECT_TRUE(std::is_sorted(desc.begin(), desc.end()));
}

TEST(StrArrayMoves, RotateAndPushFront) {
  Strings s = {"A", "B", "C", "D"};
  // Element 0 moves to index count (2), and elements 1..count each shift down one place.
  lib::StrArrayRotateUp(s, 2);
  EXPECT_EQ(s, (Strings{"B", "C", "A", "D"}));

  s = {"A", "B", "C", "D"};
  std::string other = "X";
  // The spare string goes in at index 0, elements 0..count-1 shift up, and the old element at
  // count ("C") comes out into the spare.
  lib::StrArrayPushFront(s, other, 2);
  EXPECT_EQ(s, (Strings{"X", "A", "B", "D"}));
  EXPECT_EQ(other, "C");

  // count < 1, or elements 0..count not all there: nothing moves.
  s = {"A", "B"};
  std::string spare = "X";
  lib::StrArrayRotateUp(s, 0);
  lib::StrArrayRotateUp(s, 2);
  lib::StrArrayPushFront(s, spare, 0);
  lib::StrArrayPushFront(s, spare, 2);
  EXPECT_EQ(s, (Strings{"A", "B"}));
  EXPECT_EQ(spare, "X");
  // With a count of 1 the rotation swaps the first two elements.
  lib::StrArrayRotateUp(s, 1);
  EXPECT_EQ(s, (Strings{"B", "A"}));
}

}  // namespace
