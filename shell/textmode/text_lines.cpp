/*
 * Prints lines on the 80-column text screen through lib's ScrPrintAt and ScrClearBox, choosing
 * attributes by whether the row lies in the prompt band, rows 1 to kPromptRowLast. The two- and
 * three-part printers first blank the row, then centre the joined text on column 41 and paint it
 * in two colours. PrintScreenFromList reads each entry's attribute, row and column from fixed
 * positions and prints the rest.
 */
#include "shell/textmode/text_lines.h"

#include "lib/strings.h"
#include "lib/text_screen.h"
#include "shell/textmode/year_day.h"
#include "shell/textmode/text_attributes.h"

namespace shell {

namespace {

constexpr int kCols = 80;
constexpr int kCentreColumn = 41;
constexpr int kClockColumn = 49;

bool IsPromptRow(int row) { return row >= 1 && row <= kPromptRowLast; }

// Prompt rows get their band colour; other rows keep their colours and lose their characters.
void BlankRow(int row) {
  lib::ScrClearBox(row, 1, row, kCols, IsPromptRow(row) ? kAttrPromptBand : lib::kAttrKeep);
}

// Half the length is taken from column 41: a 10-character text starts at column 36 and ends at 45.
int CentredColumn(std::size_t length) { return kCentreColumn - static_cast<int>(length / 2); }

}  // namespace

void PrintCenteredLine(const std::string& text, int row, int attr) {
  std::string line = text;
  line.resize(kCols, ' ');
  lib::StrCenterInPlace(line);
  lib::ScrPrintAt(line, row, 1, attr);
}

void PrintTwoPartLine(const std::string& first, const std::string& second, int row) {
  const bool prompt = IsPromptRow(row);
  BlankRow(row);
  const int column = CentredColumn(first.size() + second.size());
  lib::ScrPrintAt(first, row, column, prompt ? kAttrPromptCyan : kAttrBodyBlue);
  lib::ScrPrintAt(second, row, column + static_cast<int>(first.size()), prompt ? kAttrPromptRed : kAttrBodyGreen);
}

void PrintThreePartLine(int row, const std::string& left, const std::string& middle,
                        const std::string& right) {
  const bool prompt = IsPromptRow(row);
  BlankRow(row);
  const int column = CentredColumn(left.size() + middle.size() + right.size());
  // The whole text goes down in one colour first, then the middle is overprinted in the other
  // colour, starting after the left part.
  lib::ScrPrintAt(left + middle + right, row, column, prompt ? kAttrPromptRed : kAttrBodyGreen);
  lib::ScrPrintAt(middle, row, column + static_cast<int>(left.size()), prompt ? kAttrPromptCyan : kAttrBodyBlue);
}

void ShowClockLine(const SettingsNumbers& settings) {
  lib::ScrPrintAt(DateTimeStamp(), settings[kSetClockRowNumber], kClockColumn, kAttrClockLine);
}

void PrintScreenFromList(std::span<const std::string> entries) {
  for (const std::string& entry : entries) {
    // Fields sit at positions 1 to 3, 4 to 5 and 6 to 7, and the text runs from position 8 on.
    const int attr = lib::StrToInt(lib::StrMidAlias(entry, 1, 3));
    const int row = lib::StrToInt(lib::StrMidAlias(entry, 4, 2));
    const int column = lib::StrToInt(lib::StrMidAlias(entry, 6, 2));
    lib::ScrPrintAt(lib::StrMidAlias(entry, 8, -1), row, column, attr);
  }
}

}  // namespace shell
