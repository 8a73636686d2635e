// Three small text and grid helpers shared by the engines.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// Splits a 1-based row-major cell index. For positions of 1 and up the column runs from 1 to
// width; for a position of 0 or less the column is the position itself. A width below 1 is
// taken as 1, so a bad grid size can neither divide by zero nor stall.
void PositionToRowColumn(int& row, int& column, int position, int width);

// Cuts every occurrence of each byte of `characters` out of `text` and pads it with blanks back
// to its old length; `kept` is the length before the padding.
void StripChars(std::string& text, std::string_view characters, int& kept);

// Replaces every occurrence of `search`, searching on behind each inserted replacement, so a
// replacement that holds the search text cannot loop. `replaced` and `emptySearch` are -1 / 0.
void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement,
                int& replaced, int& emptySearch);

}  // namespace shell
