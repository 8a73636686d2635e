// Boards held as text rows, one string a row: bounds-checked reading and writing by row and
// column (both 1-based) or by a grid's cell number. Nothing outside a row or the row list is
// ever indexed: it reads as a blank, and a write there does nothing.
#pragma once

#include <span>
#include <string>

#include "shell/board/grid_cursor.h"

namespace shell::board {

char RowChar(std::span<const std::string> rows, int row, int column);
void SetRowChar(std::span<std::string> rows, int row, int column, char c);

// The same through cell numbers of the grid (row by row from 1).
char GridChar(std::span<const std::string> rows, const Grid& g, int cell);
void SetGridChar(std::span<std::string> rows, const Grid& g, int cell, char c);

}  // namespace shell::board
