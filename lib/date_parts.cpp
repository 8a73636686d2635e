/*
 * Calendar helpers shared by the date routines. Digits are read and written as fixed-width fields,
 * and a two-digit year is placed in a century. MakeDate fills a CalendarDate with its day of year
 * and weekday from the tables below, so that FormatDate can render it by format letter.
 */
#include "lib/date_parts.h"

#include <array>

namespace lib::dates_detail {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<int, 12> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Two-digit years below this belong to the 2000s.
constexpr int kCenturyPivot = 80;

}  // namespace

// Characters are not checked to be digits: each adds its low four bits, so "12/25/99" read at
// position 4 for 2 gives 25. A position below 1 or a field running past the end gives nothing.
std::optional<int> DateParseDigits(std::string_view text, int position, int n) {
  if (position < 1 || static_cast<std::size_t>(position - 1 + n) > text.size()) return std::nullopt;
  int value = 0;
  for (int k = 0; k < n; ++k) value = value * 10 + (static_cast<unsigned char>(text[position - 1 + k]) & 0x0F);
  return value;
}

// Fills from the right and stops when the value runs out, so 5 at width 3 is "005"; digits beyond
// the width are dropped, so 2024 at width 2 is "24".
std::string DateWriteDigits(long long value, int width) {
  if (value < 0) value = -value;
  std::string out(static_cast<std::size_t>(width), '0');
  for (int k = width - 1; k >= 0 && value > 0; --k, value /= 10) out[k] = static_cast<char>('0' + value % 10);
  return out;
}

int CenturyYear(int twoDigitYear) {
  return twoDigitYear < kCenturyPivot ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

bool IsLeapYear(int year) { return year % 4 == 0; }

int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

// The leap day counts only from March on: March of a leap year gives 59 + 1 = 60, and a month
// outside 1 to 12 gives 0.
int DaysBeforeMonth(int month, bool leap) {
  if (month < 1 || month > 12) return 0;
  return kDaysBefore[month - 1] + (leap && month > 2 ? 1 : 0);
}

std::string_view MonthName(int month) {
  return month >= 1 && month <= 12 ? kMonthNames[month - 1] : std::string_view();
}

std::string_view WeekdayName(int weekday) {
  return weekday >= 0 && weekday <= 6 ? kWeekdayNames[weekday] : std::string_view();
}

// January and February count as months of the previous year. For 1 January 2000, y is 2399 and w
// is (2399 + 599 - 23 + 5 + 0 + 1) % 7 = 6, Saturday. The month must be 1 to 12 to index the shift
// table.
int GregorianWeekday(int year, int month, int day) {
  static constexpr std::array<int, 12> kMonthShift = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // 400 Gregorian years are a whole number of weeks; the shift keeps the year positive.
  int y = year + 400;
  if (month < 3) --y;
  const int w = (y + y / 4 - y / 100 + y / 400 + kMonthShift[(month - 1) % 12] + day) % 7;
  return (w + 7) % 7;
}

// The day is not range-checked, so a day of 0 can give a day of year below 1, which callers test;
// 1 March 2024 gets 1 + 60 = 61.
std::optional<CalendarDate> MakeDate(int year, int month, int day) {
  if (month < 1 || month > 12) return std::nullopt;
  CalendarDate d;
  d.year = year;
  d.month = month;
  d.day = day;
  d.dayOfYear = day + DaysBeforeMonth(month, IsLeapYear(year));
  d.weekday = GregorianWeekday(year, month, day);
  return d;
}

std::string FormatDate(char letter, const CalendarDate& date) {
  const std::string dd = DateWriteDigits(date.day, 2);
  const std::string mm = DateWriteDigits(date.month, 2);
  const std::string yy = DateWriteDigits(date.year % 100, 2);
  // OR-ing 0x20 lowers an ASCII capital, so 'N' and 'n' both give "05 Mar 2024" for day 5, month
  // 3, year 2024.
  switch (letter | 0x20) {
    case 'w': return std::string(WeekdayName(date.weekday));
    case 'm': return std::string(MonthName(date.month));
    case 'd': return DateWriteDigits(date.dayOfYear, 3);
    case 'j': return yy + DateWriteDigits(date.dayOfYear, 3);
    case 'n': return dd + " " + std::string(MonthName(date.month).substr(0, 3)) + " " + DateWriteDigits(date.year, 4);
    case 'u': return mm + "/" + dd + "/" + yy;
    case 'e': return dd + "/" + mm + "/" + yy;
    case 'o': return yy + "/" + mm + "/" + dd;
    case 's': return DateWriteDigits(date.year, 4) + mm + dd;
    default: return {};
  }
}

}  // namespace lib::dates_detail
