// Rows of letter cells: a solution row, the player's row beside it, and which cells take a
// letter. Cells are 1-based positions in the rows; a cell takes a letter where the solution
// holds A to Z (blanks, punctuation and given cells take none).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell::board {

inline bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// True when `a` and `b` hold the same characters, each as often: one is an anagram of the other
// (a word spelt from exactly a group's letters).
bool SameLetters(std::string_view a, std::string_view b);

// The cell's byte, or a blank outside the row.
char CellOf(std::string_view row, int cell);

// The letter cells whose entry is not blank and differs from the solution.
std::vector<int> WrongCells(std::string_view solution, std::string_view player);

// The cells whose entry is `letter`.
std::vector<int> CellsHolding(std::string_view player, char letter);

// The player's row taken from saved data: only cells that take a letter come from `saved`, and
// only A to Z there (anything else, NUL included, is blank); every other cell keeps `given`
// (what the puzzle shows there). The result is as long as `solution`.
std::string SavedEntries(std::string_view saved, std::string_view solution, std::string_view given);

}  // namespace shell::board
