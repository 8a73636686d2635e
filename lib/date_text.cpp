// DateConvert, TodayDateText and DateText.
#include "lib/date_parts.h"
#include "lib/dates.h"
#include "platform/machine.h"

namespace lib {

namespace {

using namespace dates_detail;

// Month from positions 1-2, day from 4-5, the year from 7-10 of a 10-character text, else the
// two-digit year from 7-8. A day of year of 0 places no date.
std::optional<CalendarDate> ReadMonthDayYear(std::string_view text) {
  const auto month = DateParseDigits(text, 1, 2);
  const auto day = DateParseDigits(text, 4, 2);
  const auto year = text.size() == 10 ? DateParseDigits(text, 7, 4) : DateParseDigits(text, 7, 2);
  if (!month || !day || !year) return std::nullopt;
  const int fullYear = text.size() == 10 ? *year : CenturyYear(*year);
  auto date = MakeDate(fullYear, *month, *day);
  if (!date || date->dayOfYear < 1) return std::nullopt;
  return date;
}

// The date of a YearDay text; nothing when the day lies outside its year.
std::optional<CalendarDate> ReadYearDay(std::string_view text) {
  const auto yy = DateParseDigits(text, 1, 2);
  const auto dayOfYear = DateParseDigits(text, 3, 3);
  if (!yy || !dayOfYear) return std::nullopt;
  const int year = CenturyYear(*yy);
  if (*dayOfYear < 1 || *dayOfYear > DaysInYear(year)) return std::nullopt;
  int month = 12;
  while (month > 1 && DaysBeforeMonth(month, IsLeapYear(year)) >= *dayOfYear) --month;
  return MakeDate(year, month, *dayOfYear - DaysBeforeMonth(month, IsLeapYear(year)));
}

}  // namespace

std::string DateConvert(std::string_view date, std::string& kind) {
  if (kind.empty()) return {};
  kind[0] = static_cast<char>(kind[0] | 0x20);
  if (kind[0] == 'j') {
    const auto d = ReadMonthDayYear(date.substr(0, 8));
    return d ? FormatDate('j', *d) : std::string();
  }
  if (kind[0] == 'g') {
    const auto d = ReadYearDay(date);
    return d ? FormatDate('u', *d) : std::string();
  }
  return {};
}

std::string TodayDateText(std::string_view format) {
  if (format.empty()) return {};
  const platform::Date today = platform::machine().Today();
  auto date = MakeDate(today.year, today.month, today.day);
  if (!date) return {};
  date->weekday = today.weekday;  // the weekday as the system reports it
  return FormatDate(format[0], *date);
}

std::string DateText(std::string_view date, std::string_view format) {
  if (format.empty()) return {};
  const auto d = ReadMonthDayYear(date);
  return d ? FormatDate(format[0], *d) : std::string();
}

}  // namespace lib
