// The two prompts of text-mode programs, on the prompt rows at the top of the screen.
#pragma once

#include "shell/textmode/settings.h"

namespace shell {

// "Number of Copies (Escape to Abort)": Esc gives 0, a digit its value, any other key 1.
int AskNumberOfCopies();

// Offers a year-day date for change at (row, column): `date` when it is a date, else
// `defaultDate`, else today (the offered date is left in `date`). Returns the entered date,
// or the offered one when the entry is no date.
long AskDate(int row, int column, long& date, SettingsNumbers& settings, long defaultDate);

}  // namespace shell
