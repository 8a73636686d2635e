/*
 * Checks the shell's year-day values against a machine whose clock starts at noon on 1 January
 * 2000; a value is the two-digit year times 1000 plus the day of the year, so 92065 is 5 March 92.
 * Typed dates are parsed, values are formatted by style and the date-time stamp is built, each
 * over a table of cases. Refused input parses to 1 and formats to an empty string.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/machine.h"
#include "shell/textmode/year_day.h"

namespace {

class YearDay : public ::testing::Test {
 protected:
  void SetUp() override { platform::machine().BootInProcess(""); }  // 1 January 2000, 12:00
  // The time set by DateTimeStampFromTheClock is removed here, so later tests boot with the
  // default clock again.
  void TearDown() override { unsetenv("PLAYR_TIME"); }
};

TEST_F(YearDay, ParsedFromTypedDates) {
  const struct {
    int form;
    const char* text;
    long want;
  } cases[] = {
      {3, "05 jan 92", 92005},   {3, "31 DEC 91", 91365},  {3, "05 XYZ 92", 92005},  // no month: the clock's
      {2, "5,3,92", 92065},      {2, " 05 , 03 , 92 ", 92065}, {2, "29,2,00", 60},
      {2, "31,12,05", 5365},     {2, "5,3", 65},           {2, "", 1},          {2, "5,13,92", 1},
      {2, "0,1,92", 1},          {4, "anything", 1},       {7, "5,3,92", 1},
  };
  // Without a year, as in "5,3", the clock's year 00 is used, giving 65. "29,2,00" gives 60
  // because 2000 has a 29 February.
  for (const auto& c : cases) {
    // The text is copied because parsing may rewrite it in place, as the next test shows.
    std::string text = c.text;
    EXPECT_EQ(shell::ParseDateToYearDay(c.form, text), c.want) << c.form << " " << c.text;
  }
}

TEST_F(YearDay, DayMonthYearFormIsUpperCasedInPlace) {
  std::string text = "05 jan 92";
  shell::ParseDateToYearDay(shell::kDateFormDayMonYear, text);
  EXPECT_EQ(text, "05 JAN 92");
}

TEST_F(YearDay, FormattedByStyle) {
  const struct {
    int style;
    long date;
    const char* want;
  } cases[] = {
      {1, 92065, "Thursday"}, {2, 92065, "05 Mar 92"}, {0, 92065, "05 Mar 92"}, {1, 1, "Saturday"},
      {2, 1, "01 Jan 00"},    {2, 5365, "31 Dec 05"},  {2, 0, ""},             {1, 92400, ""},
      {2, -5, ""},            {2, 123456, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::FormatYearDay(c.style, c.date), c.want) << c.style << " " << c.date;
}

TEST_F(YearDay, DisplayStyles) {
  const struct {
    const char* date;
    int style;
    const char* want;
  } cases[] = {
      {"92065", 0, "05 Mar 92"}, {"92065", 1, "05/03/92"}, {"92065", 2, "03/05/92"}, {"92065", 3, ""},
      {"00001", 1, "01/01/00"},  {"0", 0, ""},             {"     ", 2, ""},         {"-92065", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::FormatDateByStyle(c.date, c.style), c.want) << c.date << " " << c.style;
}

TEST_F(YearDay, DateTimeStampFromTheClock) {
  const struct {
    const char* time;
    const char* want;
  } cases[] = {
      {"12:00:00", "  Saturday  01 Jan 00  12:00 PM"}, {"00:05:00", "  Saturday  01 Jan 00  12:05 AM"},
      {"09:07:59", "   Saturday  01 Jan 00  9:07 AM"}, {"13:30:00", "   Saturday  01 Jan 00  1:30 PM"},
      {"23:59:00", "  Saturday  01 Jan 00  11:59 PM"},
  };
  for (const auto& c : cases) {
    setenv("PLAYR_TIME", c.time, 1);
    // The machine is booted again after each setenv, so the stamp comes from a machine started at
    // that time.
    platform::machine().BootInProcess("");
    EXPECT_EQ(shell::DateTimeStamp(), c.want) << c.time;
    // An hour below 10 loses a digit and gains a leading blank, so every stamp stays 31 characters
    // long.
    EXPECT_EQ(shell::DateTimeStamp().size(), 31u);
  }
}

}  // namespace
