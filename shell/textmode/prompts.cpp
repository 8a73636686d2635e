/*
 * Asks on the prompt band at the top of the screen for a number of copies or a date. Each prompt
 * clears the prompt rows before asking and again after, so the band is left empty. The date prompt
 * delegates editing to EditDateField and keeps the offered date whenever the entry is not a valid
 * year-day.
 */
#include "shell/textmode/prompts.h"

#include <string>

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "lib/text_screen.h"
#include "shell/textmode/date_field.h"
#include "shell/textmode/text_attributes.h"
#include "shell/textmode/text_lines.h"
#include "shell/textmode/year_day.h"

namespace shell {

namespace {

constexpr int kCols = 80;

// Rows 1 to `last` are cleared across all 80 columns in the prompt band's attribute.
void ClearPromptRows(int last) { lib::ScrClearBox(1, 1, last, kCols, kAttrPromptBand); }

}  // namespace

int AskNumberOfCopies() {
  ClearPromptRows(4);
  PrintThreePartLine(3, "Number of Copies (", "Escape", " to Abort)");
  // One key decides; no Return is needed.
  const int key = lib::KbdFlushAndWait();
  int copies = 1;
  if (key == lib::kKeyEsc) copies = 0;
  // The digit 0 gives 0 copies, the same as Esc.
  if (key >= '0' && key <= '9') copies = key - '0';
  ClearPromptRows(4);
  return copies;
}

long AskDate(int row, int column, long& date, SettingsNumbers& settings, long defaultDate) {
  if (!IsValidYearDay(date)) date = defaultDate;
  // Today is the last resort, so the field always opens on a valid date.
  if (!IsValidYearDay(date)) {
    std::string unused;
    date = ParseDateToYearDay(kDateFormToday, unused);
  }
  ClearPromptRows(2);
  PrintThreePartLine(1, "Press ", "Return", " for Displayed Date");
  lib::ScrPrintAt("or Enter New Date", 2, 32, kAttrPromptRed);
  std::string text = YearDayText(date);
  EditDateField(row, column, text, settings);
  const long entered = lib::StrToLong(text);
  ClearPromptRows(2);
  // `date` keeps the offered date, not the entered one. When EditDateField blanked the text, the
  // offered date is returned.
  return IsValidYearDay(entered) ? entered : date;
}

}  // namespace shell
