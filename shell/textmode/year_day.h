// Year-day dates (yy x 1000 + day of year, also as five-digit text) for text-mode programs:
// reading them from typed dates, showing them in the date styles, and the date-time stamp.
#pragma once

#include <string>

namespace shell {

// Forms of ParseDateToYearDay.
inline constexpr int kDateFormCommaFields = 2;  // "day,month,year"
inline constexpr int kDateFormDayMonYear = 3;   // "05 JAN 92": day first, month name second, year last
inline constexpr int kDateFormToday = 4;

// Styles of FormatYearDay.
inline constexpr int kYearDayWeekday = 1;   // "Saturday"
inline constexpr int kYearDayDayMonYy = 2;  // "01 Jan 00" (any style but 1)

// The year-day date as five digits, zero-filled ("00001").
std::string YearDayText(long date);

// The year-day date of a text in one of the forms above; parts a form leaves out, or any form
// not listed, come from the clock. A date that cannot be placed gives today's. Form 3
// upper-cases the text in place.
long ParseDateToYearDay(int form, std::string& text);

// Style 1: the weekday's name; any other: day, month abbreviation and two-digit year.
std::string FormatYearDay(int style, long date);

// A year-day text in a date display style (settings number 17), trimmed; "" for a date of 0
// or less and for other styles.
std::string FormatDateByStyle(const std::string& date, int style);

// 31 characters, right-justified: weekday, today's date and the clock's hour and minute
// ("  Saturday  01 Jan 00  12:00 PM").
std::string DateTimeStamp();

}  // namespace shell
