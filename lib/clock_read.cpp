// ClockReadDate and ClockReadTime. The machine's clock keeps the whole year, so the century
// needs no reconstruction from a two-digit year byte; it always answers.
#include "lib/dates.h"
#include "platform/machine.h"

namespace lib {

void ClockReadDate(int& month, int& day, int& year, int& error) {
  const platform::Date today = platform::machine().Today();
  month = today.month;
  day = today.day;
  year = today.year;
  error = 0;
}

void ClockReadTime(int& hours, int& minutes, int& seconds, int& error) {
  const platform::TimeOfDay now = platform::machine().TimeNow();
  hours = now.hour;
  minutes = now.minute;
  seconds = now.second;
  error = 0;
}

}  // namespace lib
