// The message box: up to ten centred lines in a framed box in the upper 500 rows, a key, and
// the screen put back as it was.
#pragma once

#include <string>
#include <vector>

namespace shell {

// Lines 1 to 10 of `lines` (element 0 is not read; missing elements count as blank); the list
// ends at the first blank line (empty or only blanks and NUL bytes). Lines of more than 47
// characters would make the box wider than the screen: the box is then cut to the screen.
// key := the key read (waiting keys are discarded first). Afterwards `lines` holds only an
// empty element 0. Draws in the font in force; the font, advance and colours are given back.
void ShowMessageBox(std::vector<std::string>& lines, int& key);

// A byte that every font draws blank: a line holding only it leaves an empty row in a message
// box without ending the list, as a blank line would.
inline constexpr char kSpacerLine[] = "\xFE";

}  // namespace shell
