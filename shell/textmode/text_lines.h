// Lines of text on the 80 x 25 text screen: centred lines, lines of two or three parts in two
// colours, the clock line and whole screens from a list of entries.
#pragma once

#include <span>
#include <string>

#include "shell/textmode/settings.h"

namespace shell {

// The text padded or cut to 80 characters, centred, printed from column 1.
void PrintCenteredLine(const std::string& text, int row, int attr);
// The two texts one after the other, centred together. Rows 1 to 5 (the prompt rows) are
// blanked in their own colours first; on other rows only the characters are blanked.
void PrintTwoPartLine(const std::string& first, const std::string& second, int row);
// left + middle + right centred together, the middle part in the highlight colour.
void PrintThreePartLine(int row, const std::string& left, const std::string& middle,
                        const std::string& right);
// DateTimeStamp on the row of settings number 18, from column 49.
void ShowClockLine(const SettingsNumbers& settings);
// Each entry: a three-digit attribute, a two-digit row, a two-digit column, then the text.
void PrintScreenFromList(std::span<const std::string> entries);

}  // namespace shell
