// Dates and the real-time clock: month/day/year dates, five-digit year-day dates (YYDDD),
// date texts in nine formats, and the clock's date and time of day.
//
// Date texts: MM?DD?YY or MM?DD?YYYY (any single separators), YearDay YYDDD. Digits are read
// as the low four bits of each character. A two-digit year YY is 2000 + YY below 80, else
// 1900 + YY (the clock's years from 1980 on). A year is a leap year when divisible by 4.
// Dates that cannot be placed (a month outside 1 to 12, a day of year outside the year, a
// text shorter than its form) give the empty string.
#pragma once

#include <string>
#include <string_view>

namespace lib {

// kind "j": MM?DD?YY -> YearDay (5 characters); kind "g": YearDay -> MM/DD/YY (8 characters);
// any other kind, or an empty one, gives "". Only the kind's first letter counts, in either
// case; that letter is left in lower case in the argument.
std::string DateConvert(std::string_view date, std::string& kind);

// Format letters (first letter of the format, either case):
//   w weekday name   m month name   d day of year (3)   j YearDay (5)   n DD Mon YYYY (11)
//   u MM/DD/YY   e DD/MM/YY   o YY/MM/DD   s YYYYMMDD;   any other letter: ""
// Today's date from the machine.
std::string TodayDateText(std::string_view format);
// The date of a MM?DD?YY or MM?DD?YYYY text (the four-digit year only when the text is
// exactly 10 characters long).
std::string DateText(std::string_view date, std::string_view format);

// The clock's date and time; error := -1 when the clock does not answer (the outputs then
// hold no date or time), else 0.
void ClockReadDate(int& month, int& day, int& year, int& error);
void ClockReadTime(int& hours, int& minutes, int& seconds, int& error);

}  // namespace lib
