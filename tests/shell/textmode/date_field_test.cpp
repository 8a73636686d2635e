/*
 * Tests the text-mode date editor, the year-day check and the date prompt on a headless machine
 * whose keys come from a boot script. Each editor case boots with its keys and places the field at
 * row 10, column 20. It then checks the stored date text, the nine cells shown, the exit key
 * recorded in the settings numbers and the field's colours. Dates are five-character year-day
 * texts, year then day of year: 92065 is 5 March 1992, because 31 + 29 + 5 = 65 in the leap year
 * 1992.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine.h"
#include "shell/textmode/date_field.h"
#include "shell/textmode/prompts.h"

namespace {

// Field position in the 1-based row and column numbering that Cells also uses.
constexpr int kRow = 10;
constexpr int kCol = 20;
// Attribute the first field cell must carry on a body row such as row 10; kPromptDate is the one
// expected on prompt row 2.
constexpr int kBodyDate = 0xF3;
constexpr int kPromptDate = 0x5D;
// Attribute AskDate must leave at the start of row 2 once its prompt is gone.
constexpr int kBand = 0x55;

class DateField : public ::testing::Test {
 protected:
  static void Boot(const std::string& script) {
    platform::machine().BootInProcess(script);  // today: 1 January 2000
    // Every cell is painted '.' with attribute 0x07, so later checks can tell which cells the date
    // code wrote.
    for (auto& cell : platform::machine().TextSurface()) cell = {'.', 0x07};
  }
  // Reads n characters from a 1-based row and column; Text takes 0-based indices, hence the minus
  // ones.
  static std::string Cells(int row, int from, int n) {
    std::string s;
    for (int c = from; c < from + n; ++c) s += static_cast<char>(platform::machine().Text(row - 1, c - 1).ch);
    return s;
  }
};

// wantKey is the exit key the editor stores in the settings: 13, 27 and 9 for Enter, Esc and Tab,
// or the last digit typed when the script ends with the field filled.
struct FieldCase {
  const char* what;
  const char* script;
  const char* date;
  int entryStyle, showStyle;
  const char* wantDate;
  const char* wantShown;  // the field's nine cells afterwards
  int wantKey;
};

// Typed over day first, 25/12/05 is 2005 day 359, because 334 days precede December in a non-leap
// year and 334 + 25 = 359. Display style 0 shows "DD Mon YY", 1 shows "DD/MM/YY" and 2 shows
// "MM/DD/YY", each in nine cells. Day 366 of 1991 and month 13 are no dates, so today, 00001, is
// used instead.
TEST_F(DateField, EntryStylesAndDatesFrom2000On) {
  const std::vector<FieldCase> cases = {
      {"kept as offered", "Enter", "92065", 0, 0, "92065", "05 Mar 92", 13},
      {"day first, shown day first", "Esc", "92065", 1, 1, "92065", "05/03/92 ", 27},
      {"month first, shown month first", "Tab", "92065", 2, 2, "92065", "03/05/92 ", 9},
      {"typed over, day first", "2 5 / 1 2 / 0 5", "92065", 1, 0, "05359", "25 Dec 05", '5'},
      {"typed over, month first", "1 2 / 2 5 / 0 5", "92065", 2, 0, "05359", "25 Dec 05", '5'},
      {"typed over, commas", "2 5 , 1 2 , 9 1", "92065", 0, 1, "91359", "25/12/91 ", '1'},
      {"blank offers today", "Enter", "     ", 2, 0, "00001", "01 Jan 00", 13},
      {"a date of 2000 is kept", "Enter", "00060", 1, 0, "00060", "29 Feb 00", 13},
      {"a year-day that is no date offers today", "Enter", "91366", 1, 0, "00001", "01 Jan 00", 13},
      {"cleared entry is no date", "A-C Enter", "92065", 1, 0, "     ", "         ", 13},
      {"a month that is no month gives today", "Right Right Right 1 3 Enter", "92065", 1, 0, "00001", "01 Jan 00", 13},
      {"leap day of 2000", "2 9 / 0 2 / 0 0", "     ", 1, 0, "00060", "29 Feb 00", '0'},
  };
  for (const FieldCase& c : cases) {
    Boot(c.script);
    shell::SettingsNumbers settings{};
    settings[shell::kSetDateEntryStyleNumber] = c.entryStyle;
    settings[shell::kSetDateDisplayStyleNumber] = c.showStyle;
    std::string date = c.date;
    shell::EditDateField(kRow, kCol, date, settings);
    EXPECT_EQ(date, c.wantDate) << c.what;
    EXPECT_EQ(Cells(kRow, kCol, 9), c.wantShown) << c.what;
    EXPECT_EQ(settings[shell::kSetExitKeyNumber], c.wantKey) << c.what;
    EXPECT_EQ(platform::machine().Text(kRow - 1, kCol - 1).attr, kBodyDate) << c.what;
    // The cell after the nine-cell field keeps its '.', so the editor writes nothing past the
    // field.
    EXPECT_EQ(Cells(kRow, kCol + 9, 1), ".") << c.what;
  }
}

TEST_F(DateField, PromptRowsUseThePromptColours) {
  Boot("Enter");
  shell::SettingsNumbers settings{};
  std::string date = "92065";
  shell::EditDateField(2, kCol, date, settings);
  EXPECT_EQ(platform::machine().Text(1, kCol - 1).attr, kPromptDate);
}

// A year-day number is the year times 1000 plus the day. 366 is valid because 2000 is a leap year,
// but 91366 is not because 1991 is not. 5000 is year 5, day 0, and 100001 has a three-digit year.
TEST_F(DateField, YearDayValidity) {
  const std::vector<std::pair<long, bool>> cases = {
      {1, true},      {366, true},     {367, false},  {0, false},     {-1, false},   {91365, true},
      {91366, false}, {92366, true},   {99365, true}, {99366, false}, {96366, true}, {99367, false},
      {5000, false},  {100001, false},
  };
  for (const auto& [date, want] : cases) EXPECT_EQ(shell::IsValidYearDay(date), want) << date;
}

// The offer is the date if it is nonzero, else the default, else today's 1. The date argument is
// set to the offer, and the return value is what was entered, such as 6001 for 1 January 2006.
TEST_F(DateField, AskDateOffersTheDateTheDefaultOrToday) {
  const struct {
    long date, defaultDate;
    const char* script;
    long wantOffered, wantResult;
  } cases[] = {
      {92065, 91001, "Enter", 92065, 92065},  {0, 91001, "Enter", 91001, 91001},
      {0, 0, "Enter", 1, 1},                  {5, 91001, "Enter", 5, 5},  // 5 January 2000 is a date
      {92065, 0, "A-C Enter", 92065, 92065},  // an empty entry keeps the offered date
      {92065, 0, "0 1 , 0 1 , 0 6", 92065, 6001},
  };
  for (const auto& c : cases) {
    Boot(c.script);
    shell::SettingsNumbers settings{};
    long date = c.date;
    EXPECT_EQ(shell::AskDate(kRow, kCol, date, settings, c.defaultDate), c.wantResult) << c.date << c.script;
    EXPECT_EQ(date, c.wantOffered) << c.date << c.script;
    // Row 1 is blank again, and row 2, index 1 in Text, still starts with the band attribute.
    EXPECT_EQ(Cells(1, 1, 80), std::string(80, ' '));  // the prompt is gone
    EXPECT_EQ(platform::machine().Text(1, 0).attr, kBand);
  }
}

}  // namespace
