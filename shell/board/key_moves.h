// Key-to-move tables: an engine's cursor rules as rows of data (the key, the step or jump it
// makes, the key that follows) instead of a switch. A board type of the engine's own serves as
// well as shell::board::Grid.
#pragma once

#include <optional>
#include <span>

#include "shell/board/grid_cursor.h"

namespace shell::board {

template <class Board>
struct KeyMove {
  int key = 0;
  int (*move)(const Board& board, int cell) = nullptr;  // the cell the key moves to
  int follows = 0;                                      // the key after the move; 0: the key itself
};

// Moves `cell` by the table's row for `key`: the key that follows, or nothing (cell untouched)
// when the table has no row for the key.
template <class Board>
std::optional<int> ApplyKeyMove(std::span<const KeyMove<Board>> table, const Board& board, int key,
                                int& cell) {
  for (const KeyMove<Board>& row : table) {
    if (row.key != key) continue;
    cell = row.move(board, cell);
    return row.follows != 0 ? row.follows : key;
  }
  return std::nullopt;
}

template <class Board, std::size_t N>
std::optional<int> ApplyKeyMove(const KeyMove<Board> (&table)[N], const Board& board, int key, int& cell) {
  return ApplyKeyMove(std::span<const KeyMove<Board>>(table), board, key, cell);
}

}  // namespace shell::board
