/*
 * Checks the small string helpers. StrMidAlias, StrLeftAlias and StrRightAlias cut pieces by start
 * and count, and StrTrimAlias and StrIsBlank treat only blank and NUL as space. StrFirstCode and
 * StrLength count embedded NUL bytes like any other character. MakeBlankString builds fresh blank
 * strings, and IntMax compares signed values.
 */
#include <gtest/gtest.h>

#include <string>

#include "lib/strings.h"

using namespace std::string_literals;

namespace {

struct MidCase {
  std::string text;
  int start, n;
  std::string want;
};

TEST(StrMidAlias, TakesUnsignedStartAndCount) {
  // Start 0 acts like 1, and start 5 of "HELLO" gives "O" although 3 characters were asked for.
  // Read as unsigned, -1 is huge: as a count it takes the rest of the string, and as a start it
  // lies past the end and gives "".
  const MidCase cases[] = {
      {"HELLO", 0, 2, "HE"},  {"HELLO", 1, 2, "HE"},    {"HELLO", 5, 3, "O"},
      {"HELLO", 6, 1, ""},    {"HELLO", 2, -1, "ELLO"}, {"HELLO", -1, 3, ""},
      {"HELLO", 3, 0, ""},    {"", 1, 1, ""},           {"A\0B"s, 2, 2, "\0B"s},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lib::StrMidAlias(c.text, c.start, c.n), c.want) << c.text << " " << c.start << " " << c.n;
}

TEST(StrLeftRightAlias, ClampAndNegativeMeansAll) {
  // A negative count takes the whole string, and a count above the length is clamped to it.
  EXPECT_EQ(lib::StrLeftAlias("HELLO", -1), "HELLO");
  EXPECT_EQ(lib::StrRightAlias("HELLO", -1), "HELLO");
  EXPECT_EQ(lib::StrLeftAlias("HELLO", 0), "");
  EXPECT_EQ(lib::StrRightAlias("HELLO", 0), "");
  EXPECT_EQ(lib::StrLeftAlias("HELLO", 2), "HE");
  EXPECT_EQ(lib::StrRightAlias("HELLO", 2), "LO");
  EXPECT_EQ(lib::StrLeftAlias("HI", 9), "HI");
  EXPECT_EQ(lib::StrRightAlias("HI", 9), "HI");
}

TEST(StrTrimAlias, DropsBlanksAndNulOnBothEnds) {
  // Blanks and NULs are stripped from both ends in any mix, while the inner blank of "A B" is
  // kept.
  EXPECT_EQ(lib::StrTrimAlias(" \0 \0"s), "");
  EXPECT_EQ(lib::StrTrimAlias("\0 A B \0"s), "A B");
  EXPECT_EQ(lib::StrTrimAlias("\tA"), "\tA");  // only blank and NUL count
  EXPECT_EQ(lib::StrTrimAlias(""), "");
}

TEST(StrIsBlank, BlankAndNulOnly) {
  // Returns -1 for blank and 0 otherwise; an empty string counts as blank.
  EXPECT_EQ(lib::StrIsBlank(""), -1);
  EXPECT_EQ(lib::StrIsBlank(" \0 "s), -1);
  EXPECT_EQ(lib::StrIsBlank(" x "), 0);
  EXPECT_EQ(lib::StrIsBlank("\t"), 0);
}

TEST(StrFirstCode, UnsignedByteOrMinusOne) {
  EXPECT_EQ(lib::StrFirstCode(""), -1);
  // 0xF6 is read as an unsigned byte, 246, not as a negative char. An empty string gives -1.
  EXPECT_EQ(lib::StrFirstCode("\xF6" "A"), 246);
  EXPECT_EQ(lib::StrFirstCode("\0"s), 0);
  EXPECT_EQ(lib::StrLength("A\0B"s), 3);
}

TEST(MakeBlankString, FreshBlanksOrEmpty) {
  EXPECT_EQ(lib::MakeBlankString(5), "     ");
  EXPECT_EQ(lib::MakeBlankString(0), "");
  EXPECT_EQ(lib::MakeBlankString(-3), "");
  // Each call gives its own string, so writing into one leaves the other blank.
  std::string a = lib::MakeBlankString(3), b = lib::MakeBlankString(3);
  a[0] = 'X';
  EXPECT_EQ(b, "   ");
}

TEST(IntMax, SignedCompare) {
  EXPECT_EQ(lib::IntMax(-3, 2), 2);
  EXPECT_EQ(lib::IntMax(2, -3), 2);
  // The compare is signed, so -1 beats -32768.
  EXPECT_EQ(lib::IntMax(-32768, -1), -1);
}

}  // namespace
