/*
 * Checks lib's date routines. DateConvert converts between MM/DD/YY and the five-digit YYDDD form,
 * and DateText writes a date in nine forms. Other routines read today's date and time from the
 * emulated machine. The table tests pass one text and one kind or format letter, then compare the
 * whole result; the empty string stands for any input the routine refuses. The machine tests boot
 * a fresh machine before each read, because the date and time come from its boot state, and they
 * set PLAYR_TIME before that boot.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "lib/dates.h"
#include "platform/machine.h"

namespace {

// One DateConvert case: the input text, the kind letter (j converts to YYDDD and g converts back,
// in either case), and the expected result, which is empty when the input is refused.
struct ConvertCase {
  const char* date;
  const char* kind;
  const char* want;
};

TEST(DateConvert, BetweenMonthDayYearAndYearDay) {
  // The last three digits of YYDDD count days from 1 January, so 03/05/92 is 31 + 29 + 5 = 65 in
  // the leap year 92. Year 00 counts as a leap year, which makes 00060 fall on 29 February and
  // 03/01/00 day 61. Only the leading date is read, so trailing text is ignored, and a dash works
  // as a separator.
  const std::vector<ConvertCase> cases = {
      {"03/05/92", "j", "92065"}, {"92065", "g", "03/05/92"}, {"12/31/91", "j", "91365"},
      {"00060", "g", "02/29/00"}, {"12/31/92", "J", "92366"}, {"92366", "G", "12/31/92"},
      {"01/01/00", "j", "00001"}, {"00001", "g", "01/01/00"}, {"12-31-05", "j", "05365"},
      {"03/01/00", "j", "00061"}, {"91060", "g", "03/01/91"}, {"03/05/92 extra", "j", "92065"},
      {"03/05/92", "x", ""},      {"03/05/92", "", ""},
      // Dates that cannot be placed give the empty string.
      {"13/05/92", "j", ""},      {"00/05/92", "j", ""},      {"01/00/92", "j", ""},
      {"92000", "g", ""},         {"91366", "g", ""},         {"92367", "g", ""},
      {"03/05", "j", ""},         {"9206", "g", ""},          {"", "g", ""},
  };
  for (const ConvertCase& c : cases) {
    // DateConvert takes the kind by reference and may rewrite it, so the case's text is copied
    // into a string first.
    std::string kind = c.kind;
    EXPECT_EQ(lib::DateConvert(c.date, kind), c.want) << c.date << " " << c.kind;
  }
}

TEST(DateConvert, LeavesTheKindLetterInLowerCase) {
  std::string kind = "Gregorian";
  EXPECT_EQ(lib::DateConvert("92065", kind), "03/05/92");
  // The whole kind string comes back lower-cased, while only its first letter chose the
  // conversion.
  EXPECT_EQ(kind, "gregorian");
}

struct TextCase {
  const char* date;
  const char* format;
  const char* want;
};

TEST(DateText, NineFormats) {
  // Only the format's first letter counts, and its case is ignored, so W and week both give the
  // weekday. Two-digit years from 80 to 99 are the 1900s. d is the day of the year padded to three
  // digits, and n always writes the four-digit year.
  const std::vector<TextCase> cases = {
      {"01/01/90", "w", "Monday"},        {"03/05/1992", "n", "05 Mar 1992"}, {"03/05/1992", "s", "19920305"},
      {"03/05/92", "u", "03/05/92"},      {"03/05/92", "e", "05/03/92"},      {"03/05/92", "o", "92/03/05"},
      {"03/05/92", "d", "065"},           {"03/05/92", "j", "92065"},         {"03/05/92", "m", "March"},
      {"01/01/2000", "w", "Saturday"},    {"07/04/2005", "u", "07/04/05"},    {"03/05/92", "n", "05 Mar 1992"},
      {"03/05/92", "W", "Thursday"},      {"03/05/92", "week", "Thursday"},   {"12/09/1999", "S", "19991209"},
      {"03/05/92", "x", ""},              {"03/05/92", "", ""},               {"02/29/2000", "d", "060"},
      // Two-digit years from 00 to 79 are the 2000s.
      {"01/01/00", "w", "Saturday"},      {"01/01/05", "w", "Saturday"},      {"03/05/05", "s", "20050305"},
      {"12/31/79", "n", "31 Dec 2079"},   {"01/01/80", "n", "01 Jan 1980"},
      // Gregorian weekdays outside 1901 to 2000.
      {"12/25/2023", "w", "Monday"},      {"03/01/1900", "w", "Thursday"},    {"07/04/1776", "w", "Thursday"},
      {"01/01/2100", "w", "Friday"},
      // Months outside 1 to 12 and texts shorter than their form.
      {"13/01/92", "w", ""},              {"00/01/92", "m", ""},              {"13/01/92", "u", ""},
      {"03/05/9", "u", ""},               {"", "w", ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(lib::DateText(c.date, c.format), c.want) << c.date << " " << c.format;
}

// Every day from 1901 to 2000 gets the weekday the old day-count formula gave there.
TEST(DateText, WeekdaysAgreeWithTheOldFormulaFrom1901To2000) {
  const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int year = 1901; year <= 2000; ++year) {
    int dayOfYear = 0;
    for (int month = 1; month <= 12; ++month) {
      // This leap rule puts a leap day in every fourth year, which holds for all of 1901 to 2000
      // because 2000 is a leap year.
      const int days = lengths[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
      for (int day = 1; day <= days; ++day) {
        ++dayOfYear;
        // This allows 365.25 days for each year since 1900. For 01/01/1990: 89 * 36525 / 100 =
        // 32507, plus day 1 plus 1 is 32509, and 32509 % 7 = 1, which indexes Monday.
        const int old = (((year - 1) % 100) * 36525 / 100 + dayOfYear + 1) % 7;
        char text[32];
        // Four-digit years are written so that 1901 to 1979 are not read as 2000s, as their
        // two-digit forms would be.
        snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
        ASSERT_EQ(lib::DateText(text, "w"), names[old]) << text;
      }
    }
  }
}

class MachineDate : public ::testing::Test {
 protected:
  // Unsets PLAYR_TIME so that a time set by one test never reaches a later test's boot.
  void TearDown() override { unsetenv("PLAYR_TIME"); }
};

TEST_F(MachineDate, TodayIsTheMachinesDate) {
  platform::machine().BootInProcess("");  // 1 January 2000, a Saturday
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"w", "Saturday"}, {"m", "January"}, {"d", "001"},      {"j", "00001"},  {"n", "01 Jan 2000"},
      {"u", "01/01/00"}, {"e", "01/01/00"}, {"o", "00/01/01"}, {"s", "20000101"}, {"q", ""}, {"", ""},
  };
  for (const auto& [format, want] : cases) EXPECT_EQ(lib::TodayDateText(format), want) << format;
}

TEST_F(MachineDate, ClockReadsTheMachinesDateAndTime) {
  // Set before the boot, so the fresh machine starts its clock at this time.
  setenv("PLAYR_TIME", "09:05:07", 1);
  platform::machine().BootInProcess("");
  // error starts at 5, so the check below proves the call wrote 0 rather than leaving the value
  // alone.
  int month = 0, day = 0, year = 0, error = 5;
  lib::ClockReadDate(month, day, year, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(day, 1);
  EXPECT_EQ(year, 2000);
  int hours = 0, minutes = 0, seconds = 0;
  error = 5;
  lib::ClockReadTime(hours, minutes, seconds, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(hours, 9);
  EXPECT_EQ(minutes, 5);
  EXPECT_EQ(seconds, 7);
}

}  // namespace
