/*
 * Checks the decimal conversions. StrToLong takes an optional leading minus, skips blanks anywhere
 * in the number, stops at the first other character and keeps the low 32 bits. StrToInt keeps the
 * low 16 bits of the same reading, and StrFromInt and StrFromLong write a minus only for negative
 * values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lib/strings.h"

namespace {

struct ToLongCase {
  std::string text;
  std::int32_t want;
};

TEST(StrToLong, ReadsTheLeadingNumber) {
  // Inner blanks are skipped, so "  12 3x" reads as 123. A '+' sign or a second '-' ends the
  // reading at once, giving 0. "4294967297" is 2^32 + 1, whose low 32 bits give 1.
  const ToLongCase cases[] = {
      {"  12 3x", 123}, {"-7", -7},       {"x12", 0},          {"", 0},
      {"   ", 0},       {"-", 0},         {"- 5", -5},         {"1,000", 1},
      {"+5", 0},        {"12+3", 12},     {"007", 7},          {"--5", 0},
      {"2147483647", 2147483647},         {"2147483648", INT32_MIN},  // wraps, no check
      {"-2147483648", INT32_MIN},         {"4294967297", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(lib::StrToLong(c.text), c.want) << '"' << c.text << '"';
}

TEST(StrToInt, LowSixteenBits) {
  EXPECT_EQ(lib::StrToInt("- 5"), -5);
  EXPECT_EQ(lib::StrToInt("1,000"), 1);
  // 32768 is 0x8000, whose low 16 bits read as -32768; 65537 is 65536 + 1, which gives 1.
  EXPECT_EQ(lib::StrToInt("32768"), -32768);
  EXPECT_EQ(lib::StrToInt("65537"), 1);
  EXPECT_EQ(lib::StrToInt("-32768"), -32768);
}

TEST(StrFromNumber, NoLeadingBlank) {
  EXPECT_EQ(lib::StrFromInt(-32768), "-32768");
  EXPECT_EQ(lib::StrFromInt(0), "0");
  EXPECT_EQ(lib::StrFromInt(32767), "32767");
  EXPECT_EQ(lib::StrFromLong(INT32_MIN), "-2147483648");  // 11 characters
  EXPECT_EQ(lib::StrFromLong(42), "42");
}

}  // namespace
