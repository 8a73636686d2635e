/*
 * Edits a year-day date in a nine-cell field. The stored five-digit text is turned into two-digit
 * parts in the entry style for lib::EditField. The typed text is then turned back into
 * "day,month,year" and parsed to a year-day. The result is redrawn in the display style, or the
 * field is left blank. Settings 16 and 17 choose the styles, and the key that ended the edit is
 * written back to settings 7.
 */
#include "shell/textmode/date_field.h"

#include "lib/dates.h"
#include "lib/field_editor.h"
#include "lib/strings.h"
#include "lib/text_screen.h"
#include "shell/textmode/text_attributes.h"
#include "shell/textmode/year_day.h"

namespace shell {

namespace {

constexpr int kFieldCells = 9;  // room for "05 Mar 92"
constexpr int kEntryLength = 8;
constexpr long kYearDayFirst = 1;
// The year-day form is year * 1000 + day of year, so 99366 is day 366 of year 99.
constexpr long kYearDayLast = 99366;
// Five blanks are the "no date" value stored in the caller's text.
const std::string kBlankDate(5, ' ');

// The date's two-digit parts in the entry style.
std::string EntryText(long date, int style) {
  std::string kind = "G";
  const std::string mmddyy = lib::DateConvert(YearDayText(date), kind);
  // Any converted text that is not eight characters long gives a blank entry.
  if (mmddyy.size() != kEntryLength) return std::string(kEntryLength, ' ');
  // The parts are taken at offsets 0, 3 and 6; the separators at 2 and 5 are dropped.
  const std::string mm = mmddyy.substr(0, 2), dd = mmddyy.substr(3, 2), yy = mmddyy.substr(6, 2);
  switch (style) {
    case kDateEntryDayFirst: return dd + "/" + mm + "/" + yy;
    case kDateEntryMonthFirst: return mm + "/" + dd + "/" + yy;
    default: return dd + "," + mm + "," + yy;
  }
}

// "day,month,year" of an entry: separators become commas, month-first entries are swapped.
std::string CommaForm(std::string entry, int style) {
  for (char& c : entry)
    if (c != ' ' && (c < '0' || c > '9')) c = ',';
  if (style != kDateEntryMonthFirst) return entry;
  // Month-first entries swap the first two fields: "03,05,92" becomes "05,03,92".
  return lib::StrCommaField(entry, 2) + "," + lib::StrCommaField(entry, 1) + "," + lib::StrCommaField(entry, 3);
}

}  // namespace

bool IsValidYearDay(long date) {
  if (date < kYearDayFirst || date > kYearDayLast) return false;
  // For example, 92060 is day 60 of year 92.
  const long dayOfYear = date % 1000;
  // Any year divisible by 4 counts as leap, year 00 included, so 00366 and 92366 are valid but
  // 93366 is not.
  const bool leap = (date / 1000) % 4 == 0;
  return dayOfYear >= 1 && dayOfYear <= (leap ? 366 : 365);
}

void EditDateField(int row, int column, std::string& date, SettingsNumbers& settings) {
  // Rows 1 to kPromptRowLast use the prompt band's attributes; every other row uses the body's.
  const bool prompt = row >= 1 && row <= kPromptRowLast;
  const int outside = prompt ? kAttrPromptDate : kAttrBodyDate;
  const int during = prompt ? kAttrPromptDateEditing : kAttrBodyDateEditing;
  // An invalid incoming date is blanked before editing, so it is never shown as a date.
  if (!IsValidYearDay(lib::StrToLong(date))) date = kBlankDate;
  lib::ScrClearBox(row, column, row, column + kFieldCells - 1, outside);

  std::string unused;
  // A blank date opens the editor on today's date rather than on an empty field.
  const long shown = lib::StrIsBlank(date) ? ParseDateToYearDay(kDateFormToday, unused) : lib::StrToLong(date);
  const int style = settings[kSetDateEntryStyleNumber];
  std::string entry = EntryText(shown, style);
  int length = 0, mode = 0;
  lib::EditField(entry, length, mode, 0, 0, outside, during, row, column);
  settings[kSetExitKeyNumber] = mode;

  if (lib::StrIsBlank(entry)) {
    date = kBlankDate;
  } else {
    std::string commas = CommaForm(entry, style);
    const long entered = ParseDateToYearDay(kDateFormCommaFields, commas);
    // A typed text that parses to no valid year-day leaves the date blank.
    date = IsValidYearDay(entered) ? YearDayText(entered) : kBlankDate;
  }
  // The nine cells are cleared again so nothing of the eight-character entry stays beside the
  // redrawn date.
  lib::ScrClearBox(row, column, row, column + kFieldCells - 1, outside);
  if (!lib::StrIsBlank(date))
    lib::ScrPrintAt(FormatDateByStyle(date, settings[kSetDateDisplayStyleNumber]), row, column, outside);
}

}  // namespace shell
