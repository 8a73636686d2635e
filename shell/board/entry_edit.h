// The editing keys of an entry typed into a row of letter cells, as every engine with such
// rows has them.
#pragma once

#include <string>

namespace shell::board {

// Backspace takes out the character before position `pos` (1-based), which follows it back;
// at the first position it does nothing. Ins puts a blank in at `pos` (the last character
// drops off); Del takes out the character at `pos` (a blank comes in at the end). True when
// the key is one of the three.
bool EditEntryAt(std::string& entry, int& pos, int key);

}  // namespace shell::board
