/*
 * Checks FormatMoneyAmount and NormalizeMoneyText. FormatMoneyAmount writes dollars and cents as a
 * 13-character right-justified field with thousands commas and two decimals, and fills the field
 * with stars when the amount does not fit. NormalizeMoneyText rewrites typed money text without
 * commas and with exactly two decimals. Cents outside 0 to 99 are carried into the dollars.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "shell/textmode/money.h"

using shell::FormatMoneyAmount;
using shell::NormalizeMoneyText;

namespace {

// Pads the expected text on the left to 13 characters, so the text must be no longer than 13.
std::string Field(const std::string& text) { return std::string(13 - text.size(), ' ') + text; }

// Carry example: (-1, 250) is -100 + 250 = 150 cents, so 1.50. Commas are left out where they
// would push the text past 13 characters, as for 1234567890.00.
TEST(FormatMoneyAmount, RightJustifiedWithCommasAndTwoDecimals) {
  const struct {
    std::int32_t dollars;
    int cents;
    const char* want;
  } cases[] = {
      {1234567, 5, "1,234,567.05"}, {-3, -50, "-3.50"},   {2, -50, "1.50"},       {0, 0, "0.00"},
      {0, 5, "0.05"},               {0, 250, "2.50"},      {-1, 250, "1.50"},      {-3, 50, "-2.50"},
      {5, -250, "2.50"},            {-5, -250, "-7.50"},   {1, -250, "-1.50"},     {999, 0, "999.00"},
      {1000, 0, "1,000.00"},        {-123456, -7, "-123,456.07"},                  {99999999, 99, "99,999,999.99"},
      {1234567890, 0, "1234567890.00"},  // ten digits: no commas
      {INT_MAX, 99, "2147483647.99"},  {INT_MAX, 100, "2147483648.00"},
      // Amounts between -1 and 0 keep their minus.
      {0, -50, "-0.50"},            {1, -150, "-0.50"},    {0, -1, "-0.01"},       {-1, 99, "-0.01"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMoneyAmount(c.dollars, c.cents), Field(c.want)) << c.dollars << " " << c.cents;
}

// Each of these amounts needs 14 characters, such as 100,000,000.00 or -1000000000.01, so the
// whole field is stars.
TEST(FormatMoneyAmount, AmountsThatDoNotFitFillTheFieldWithStars) {
  const struct {
    std::int32_t dollars;
    int cents;
  } cases[] = {{100000000, 0}, {-10000000, 0}, {-1234567890, 0}, {INT_MIN, 0}, {-1000000000, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(FormatMoneyAmount(c.dollars, c.cents), std::string(13, '*')) << c.dollars << " " << c.cents;
}

// Extra decimals are cut, not rounded, so 12.3456 gives 12.34; blanks are dropped, and empty text
// gives .00.
TEST(NormalizeMoneyText, TwoDecimalsNoCommas) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"1,234.5", "1234.50"}, {"12.3456", "12.34"}, {" 7 ", "7.00"},  {"7.", "7.00"},
      {"7.1", "7.10"},        {"7.12", "7.12"},     {"", ".00"},      {"1,000,000", "1000000.00"},
      {"-3.5", "-3.50"},      {"1,234", "1234.00"},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(NormalizeMoneyText(text), want) << text;
}

}  // namespace
