// Bounds-checked reading of the engines' text rows (1-based rows and columns): nothing outside
// a row or the row list is ever indexed; it reads as a blank.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace playre {

inline char RowChar(std::span<const std::string> rows, int row, int column) {
  if (row < 1 || static_cast<std::size_t>(row) > rows.size()) return ' ';
  const std::string& text = rows[static_cast<std::size_t>(row - 1)];
  if (column < 1 || static_cast<std::size_t>(column) > text.size()) return ' ';
  return text[static_cast<std::size_t>(column - 1)];
}

inline void SetRowChar(std::span<std::string> rows, int row, int column, char c) {
  if (row < 1 || static_cast<std::size_t>(row) > rows.size()) return;
  std::string& text = rows[static_cast<std::size_t>(row - 1)];
  if (column < 1 || static_cast<std::size_t>(column) > text.size()) return;
  text[static_cast<std::size_t>(column - 1)] = c;
}

inline bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The text trimmed of blanks and NUL bytes at both ends.
std::string Trimmed(std::string_view text);

// The text cut or blank-padded to width.
std::string PadTo(std::string_view text, std::size_t width);

}  // namespace playre
