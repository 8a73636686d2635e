// The date entry field of text-mode programs.
#pragma once

#include <string>

#include "shell/textmode/settings.h"

namespace shell {

// Lets the user edit a year-day date (five-digit text, in/out) at (row, column) in the entry
// style of settings number 16 (today's date when it is blank), then shows the entered date in
// the display style of number 17, or a blank field when it is no date (the date then becomes
// five blanks). Year-days 00001 to 99366 are dates. The key that ended the edit goes to
// settings number 7.
void EditDateField(int row, int column, std::string& date, SettingsNumbers& settings);

// True for a year-day date of a real day: 1 to 99366, its day of year within its year.
bool IsValidYearDay(long date);

}  // namespace shell
