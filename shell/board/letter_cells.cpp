/*
 * Compares a player's letter row with its solution row cell by cell through CellOf, which reads
 * outside either row as a blank. A shorter player row therefore never indexes out of range, and a
 * missing cell counts as unfilled.
 */
#include "shell/board/letter_cells.h"

#include <algorithm>

namespace shell::board {

bool SameLetters(std::string_view a, std::string_view b) {
  // Sorted copies compare equal exactly when the counts match: "TEA" and "EAT" both become "AET".
  std::string x(a), y(b);
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y;
}

char CellOf(std::string_view row, int cell) {
  if (cell < 1 || cell > static_cast<int>(row.size())) return ' ';
  return row[static_cast<std::size_t>(cell - 1)];
}

std::vector<int> WrongCells(std::string_view solution, std::string_view player) {
  std::vector<int> cells;
  for (int p = 1; p <= static_cast<int>(solution.size()); ++p) {
    const char want = CellOf(solution, p);
    const char have = CellOf(player, p);
    // A blank or NUL entry is unfilled rather than wrong, so only filled letter cells are
    // reported.
    if (IsCapital(want) && have != ' ' && have != '\0' && have != want) cells.push_back(p);
  }
  return cells;
}

std::vector<int> CellsHolding(std::string_view player, char letter) {
  std::vector<int> cells;
  for (int p = 1; p <= static_cast<int>(player.size()); ++p) {
    if (CellOf(player, p) == letter) cells.push_back(p);
  }
  return cells;
}

std::string SavedEntries(std::string_view saved, std::string_view solution, std::string_view given) {
  std::string row(solution.size(), ' ');
  for (int p = 1; p <= static_cast<int>(solution.size()); ++p) {
    // With solution "A-B", saved "x?Q" and given " - ", cell 1 becomes blank (x is not a capital),
    // cell 2 takes '-' from given and cell 3 keeps 'Q', giving " -Q".
    const char c = IsCapital(CellOf(solution, p)) ? CellOf(saved, p) : CellOf(given, p);
    row[static_cast<std::size_t>(p - 1)] =
        IsCapital(CellOf(solution, p)) ? (IsCapital(c) ? c : ' ') : c;
  }
  return row;
}

}  // namespace shell::board
