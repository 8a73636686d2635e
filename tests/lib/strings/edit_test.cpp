/*
 * Checks the string edits that keep a string's length, and the field pickers. StrDeleteCharAt and
 * StrInsertBlankAt take a one-based position; positions outside 1..length leave the text alone.
 * StrCenterInPlace moves the content between its blanks to the middle, and StrUpperInPlace raises
 * only a-z. StrCommaField and StrWordAt pick a one-based field and give "" for any number that has
 * no field.
 */
#include <gtest/gtest.h>

#include <string>

#include "lib/strings.h"

namespace {

struct EditCase {
  std::string text;
  int position;
  std::string want;
};

TEST(StrDeleteCharAt, KeepsTheLength) {
  // Deleting at 2 from "WXYZ" drops 'X' and appends a blank, giving "WYZ ". Positions 0, 5 (one
  // past the end) and -1 change nothing.
  const EditCase cases[] = {
      {"WXYZ", 2, "WYZ "}, {"WXYZ", 4, "WXY "}, {"WXYZ", 1, "XYZ "},
      {"WXYZ", 0, "WXYZ"}, {"WXYZ", 5, "WXYZ"}, {"WXYZ", -1, "WXYZ"}, {"", 1, ""},
  };
  for (auto c : cases) {
    lib::StrDeleteCharAt(c.text, c.position);
    EXPECT_EQ(c.text, c.want) << c.position;
  }
}

TEST(StrInsertBlankAt, KeepsTheLength) {
  // Inserting at 2 puts a blank before 'X' and pushes 'Z' off the end, so "WXYZ" becomes "W XY";
  // at 4 the blank simply replaces 'Z'.
  const EditCase cases[] = {
      {"WXYZ", 2, "W XY"}, {"WXYZ", 4, "WXY "}, {"WXYZ", 1, " WXY"},
      {"WXYZ", 0, "WXYZ"}, {"WXYZ", 5, "WXYZ"}, {"WXYZ", -2, "WXYZ"}, {"A", 1, " "},
  };
  for (auto c : cases) {
    lib::StrInsertBlankAt(c.text, c.position);
    EXPECT_EQ(c.text, c.want) << c.position;
  }
}

TEST(StrCenterInPlace, MovesContentToTheMiddle) {
  // "AB    " has four spare blanks, split two before and two after. "   AB" has three, giving one
  // before and two after, so an odd spare blank goes to the right, as " A" becoming "A " also
  // shows. Inner blanks are kept.
  const std::pair<std::string, std::string> cases[] = {
      {"AB    ", "  AB  "}, {"   AB", " AB  "}, {"", ""},       {"A", "A"},
      {"    ", "    "},     {"A B  ", " A B "}, {"AB", "AB"},   {" A", "A "},
  };
  for (auto [text, want] : cases) {
    const std::string before = text;
    lib::StrCenterInPlace(text);
    EXPECT_EQ(text, want) << '"' << before << '"';
  }
}

TEST(StrUpperInPlace, OnlyAsciiLetters) {
  // '{' and byte 0x82 lie outside a-z and stay as they are. The literal is split so the hex escape
  // ends before "AZ09".
  std::string s = "abz{\x82" "AZ09";
  lib::StrUpperInPlace(s);
  EXPECT_EQ(s, "ABZ{\x82" "AZ09");
}

TEST(StrCommaField, FieldsCountEvenWhenEmpty) {
  // Blanks are part of a field, so field 2 of "A, B ,C" is " B ". The trailing comma in "A,B,"
  // makes an empty third field, and field 0 gives "".
  EXPECT_EQ(lib::StrCommaField("A,B,C", 3), "C");
  EXPECT_EQ(lib::StrCommaField("A", 1), "A");
  EXPECT_EQ(lib::StrCommaField("A,,C", 2), "");
  EXPECT_EQ(lib::StrCommaField(",B", 1), "");
  EXPECT_EQ(lib::StrCommaField(",B", 2), "B");
  EXPECT_EQ(lib::StrCommaField("A, B ,C", 2), " B ");
  EXPECT_EQ(lib::StrCommaField("A,B", 3), "");
  EXPECT_EQ(lib::StrCommaField("A,B", 0), "");
  EXPECT_EQ(lib::StrCommaField("", 1), "");
  EXPECT_EQ(lib::StrCommaField("A,B,", 3), "");
}

TEST(StrWordAt, BlankSeparatedWords) {
  // Runs of blanks separate words and leading blanks are skipped, so word 2 of "  ONE  TWO" is
  // "TWO". Trailing blanks in "A B   " do not form a third word.
  EXPECT_EQ(lib::StrWordAt("  ONE  TWO", 2), "TWO");
  EXPECT_EQ(lib::StrWordAt("  ONE  TWO", 3), "");
  EXPECT_EQ(lib::StrWordAt("  ONE  TWO", 1), "ONE");
  EXPECT_EQ(lib::StrWordAt("ONE\tTWO", 1), "ONE\tTWO");  // only the blank separates
  EXPECT_EQ(lib::StrWordAt("", 1), "");
  EXPECT_EQ(lib::StrWordAt("A B", 0), "");
  EXPECT_EQ(lib::StrWordAt("A B   ", 3), "");
}

}  // namespace
