/*
 * Converts between five-digit year-day dates and typed or shown dates through lib's DateConvert
 * and DateText. Parsing gathers month, day and year text from the chosen form, fills missing parts
 * from the clock and pads each to two digits before converting; an empty result falls back to
 * today's year-day. Formatting goes back through MonthDayYear, and DateTimeStamp joins weekday,
 * date and a 12-hour time into a fixed width.
 */
#include "shell/textmode/year_day.h"

#include <array>
#include <string_view>

#include "lib/dates.h"
#include "lib/strings.h"
#include "shell/textmode/settings.h"

namespace shell {

namespace {

constexpr long kYearDayMax = 99999;
constexpr int kStampLength = 31;

constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// "0" in front, the last two kept: "5" -> "05", "2000" -> "00", "" -> "0".
std::string TwoDigits(const std::string& part) {
  std::string digits(1, '0');
  digits += part;
  return lib::StrRightAlias(digits, 2);
}

std::string MonthOfAbbreviation(const std::string& word) {
  for (std::size_t k = 0; k < kMonthAbbreviations.size(); ++k)
    if (word == kMonthAbbreviations[k]) return TwoDigits(std::to_string(k + 1));
  return {};
}

long TodayYearDay() { return lib::StrToLong(lib::TodayDateText("J")); }

// MM/DD/YY of a year-day date; "" when it is no date.
std::string MonthDayYear(long date) {
  // Zero, negatives and anything past five digits give "" before DateConvert is reached.
  if (date < 1 || date > kYearDayMax) return {};
  std::string kind = "G";
  return lib::DateConvert(YearDayText(date), kind);
}

}  // namespace

std::string YearDayText(long date) {
  // The sign is set aside while padding: -42 gives "-00042", and 92065 stays "92065".
  std::string digits = std::to_string(date < 0 ? -date : date);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return date < 0 ? "-" + digits : digits;
}

long ParseDateToYearDay(int form, std::string& text) {
  if (form == kDateFormToday) return TodayYearDay();
  std::string month, day, year;
  if (form == kDateFormCommaFields) {
    day = lib::StrTrimAlias(lib::StrCommaField(text, 1));
    month = lib::StrTrimAlias(lib::StrCommaField(text, 2));
    year = lib::StrTrimAlias(lib::StrCommaField(text, 3));
  } else if (form == kDateFormDayMonYear) {
    lib::StrUpperInPlace(text);
    month = MonthOfAbbreviation(lib::StrWordAt(text, 2));
    day = lib::StrLeftAlias(text, 2);
    year = lib::StrRightAlias(text, 2);
  }
  // If the clock reports an error, the missing parts stay empty; TwoDigits then makes each one
  // "0".
  if (month.empty() || day.empty() || year.empty()) {
    int clockMonth = 0, clockDay = 0, clockYear = 0, error = 0;
    lib::ClockReadDate(clockMonth, clockDay, clockYear, error);
    if (error == 0) {
      if (month.empty()) month = std::to_string(clockMonth);
      if (day.empty()) day = std::to_string(clockDay);
      if (year.empty()) year = std::to_string(clockYear);
    }
  }
  std::string kind = "J";
  // Month "3", day "5" and year "1992" give "03/05/92".
  const std::string yearDay = lib::DateConvert(TwoDigits(month) + "/" + TwoDigits(day) + "/" + TwoDigits(year), kind);
  return yearDay.empty() ? TodayYearDay() : lib::StrToLong(yearDay);
}

std::string FormatYearDay(int style, long date) {
  const std::string mmddyy = MonthDayYear(date);
  if (style == kYearDayWeekday) return lib::DateText(mmddyy, "W");
  const std::string full = lib::DateText(mmddyy, "N");  // "05 Mar 1992"
  if (full.empty()) return {};
  // "05 Mar 1992" keeps its first seven characters and last two: "05 Mar 92".
  return lib::StrLeftAlias(full, 7) + lib::StrRightAlias(full, 2);
}

std::string FormatDateByStyle(const std::string& date, int style) {
  const long value = lib::StrToLong(date);
  // A date of zero or less returns "" before the style is looked at.
  if (value <= 0) return {};
  switch (style) {
    case kDateShowDayMonYear: return lib::StrTrimAlias(FormatYearDay(kYearDayDayMonYy, value));
    case kDateShowDayFirst: return lib::StrTrimAlias(lib::DateText(MonthDayYear(value), "E"));
    case kDateShowMonthFirst: return lib::StrTrimAlias(lib::DateText(MonthDayYear(value), "U"));
    default: return {};
  }
}

std::string DateTimeStamp() {
  int hours = 0, minutes = 0, seconds = 0, error = 0;
  lib::ClockReadTime(hours, minutes, seconds, error);
  // Hour 0 becomes 12 AM, hour 12 stays 12 PM, and hour 13 becomes 1 PM.
  const bool pm = hours > 11;
  if (pm) hours -= 12;
  if (hours == 0) hours = 12;
  // Leading blanks ensure that the last 31 characters, taken at the return, are right-justified
  // whatever the length of the parts.
  std::string stamp(kStampLength, ' ');
  stamp += lib::TodayDateText("W");
  stamp += "  ";
  stamp += FormatYearDay(kYearDayDayMonYy, TodayYearDay());
  stamp += "  ";
  stamp += std::to_string(hours);
  stamp += ":";
  stamp += TwoDigits(std::to_string(minutes));
  stamp += pm ? " PM" : " AM";
  return lib::StrRightAlias(stamp, kStampLength);
}

}  // namespace shell
