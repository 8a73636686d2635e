// Internal to the date routines: reading digits, the calendar tables and the formats that
// TodayDateText and DateText share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lib::dates_detail {

// The value of n characters from the 1-based position, each read as its low four bits;
// nothing when the text ends first.
std::optional<int> DateParseDigits(std::string_view text, int position, int n);
// The value's last `width` decimal digits, zero-filled.
std::string DateWriteDigits(long long value, int width);

// 2000 + yy below 80, else 1900 + yy.
int CenturyYear(int twoDigitYear);
bool IsLeapYear(int year);  // divisible by 4
int DaysInYear(int year);
// Days of the months before `month` (1 to 12).
int DaysBeforeMonth(int month, bool leap);
// The name of month 1 to 12 or weekday 0 (Sunday) to 6; "" outside.
std::string_view MonthName(int month);
std::string_view WeekdayName(int weekday);
// 0 = Sunday, on the Gregorian calendar.
int GregorianWeekday(int year, int month, int day);

struct CalendarDate {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
  int dayOfYear = 0;
  int weekday = 0;
};

// A date from its parts, with day of year and weekday; nothing for a month outside 1 to 12.
std::optional<CalendarDate> MakeDate(int year, int month, int day);

// The date in the format of a format letter (either case); "" for other letters.
std::string FormatDate(char letter, const CalendarDate& date);

}  // namespace lib::dates_detail
