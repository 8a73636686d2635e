/*
 * Reads and writes single characters of a board kept as text rows. Every access passes through
 * Inside twice, once for the row list and once for the row, so an out-of-range row, column or cell
 * reads as a blank and a write there is dropped.
 */
#include "shell/board/text_rows.h"

namespace shell::board {

namespace {

// `at` is tested against 1 before the cast, so a position of 0 or below never becomes a huge
// unsigned index.
bool Inside(std::size_t size, int at) { return at >= 1 && static_cast<std::size_t>(at) <= size; }

}  // namespace

char RowChar(std::span<const std::string> rows, int row, int column) {
  if (!Inside(rows.size(), row)) return ' ';
  const std::string& text = rows[static_cast<std::size_t>(row - 1)];
  if (!Inside(text.size(), column)) return ' ';
  return text[static_cast<std::size_t>(column - 1)];
}

void SetRowChar(std::span<std::string> rows, int row, int column, char c) {
  if (!Inside(rows.size(), row)) return;
  std::string& text = rows[static_cast<std::size_t>(row - 1)];
  if (!Inside(text.size(), column)) return;
  text[static_cast<std::size_t>(column - 1)] = c;
}

char GridChar(std::span<const std::string> rows, const Grid& g, int cell) {
  // The cell is checked against the grid before it is split, so a cell beyond rows times columns
  // reads blank even where the text rows are longer.
  if (!g.Holds(cell)) return ' ';
  return RowChar(rows, g.RowOf(cell), g.ColOf(cell));
}

void SetGridChar(std::span<std::string> rows, const Grid& g, int cell, char c) {
  if (g.Holds(cell)) SetRowChar(rows, g.RowOf(cell), g.ColOf(cell), c);
}

}  // namespace shell::board
