// The engines' text rows: read and written through the board toolkit's bounds-checked
// accessors (1-based rows and columns; nothing outside a row or the row list is ever indexed).
#pragma once

#include <string>
#include <string_view>

#include "shell/board/letter_cells.h"
#include "shell/board/text_rows.h"

namespace playre {

using shell::board::IsCapital;
using shell::board::RowChar;
using shell::board::SetRowChar;

// The text trimmed of blanks and NUL bytes at both ends.
std::string Trimmed(std::string_view text);

// The text cut or blank-padded to width.
std::string PadTo(std::string_view text, std::size_t width);

}  // namespace playre
