// Nine Grid (type 13) without pixels: the record, the state, the cursor keys, the entry rules
// and the helps.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/stored/square_keys.h"

namespace playre {

// The digits a key enters into a square; '0' erases.
inline constexpr shell::SquareKeys kGridKeys{'1', '9'};

inline constexpr int kRecordSize13 = 162;
inline constexpr int kCellWidth13 = 40;

// Rows are 1-based (element 0 unused), 9 characters each: "1" to "9" or a blank.
using Rows13 = std::array<std::string, 10>;

struct NineGrid {
  Rows13 solution;
  Rows13 given;   // the given digits; never changed
  Rows13 player;  // given digits, the player's digits, blanks
  int position = 1;

  int Row() const { return (position - 1) / 9 + 1; }
  int Column() const { return (position - 1) % 9 + 1; }
  char At(int row, int col) const { return player[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)]; }
  bool Given(int row, int col) const { return given[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)] != ' '; }
};

// False for a record that cannot be played: a solution that is not 81 digits or holds a digit
// twice in a row, column or group, or a given square holding anything but its solution digit.
bool ParsePuzzle13(const std::string& record, NineGrid& game);
// The player's digits from a whole .SAV, square by square in reading order: a saved digit is
// taken only where a hand could have typed it, a digit 1 to 9 on a square without a given that
// clashes with no given and no digit taken before it in its row, column or group. Every other
// square is empty: the player sees a blank square, and the next save writes a blank there.
void ApplySave13(const std::string& save, NineGrid& game);
std::string PackSave13(const NineGrid& game);

// The cursor keys (with the diagonals and their wrap); Tab and Shift-Tab find the next and
// previous empty square, at most one circle. Other keys change nothing.
int MoveCursor13(const NineGrid& game, int key);

enum class EntryFault { kNone, kGiven, kRowOrColumn, kGroup };

// Whether d ('1' to '9', or '0' to erase) may go into the square (row, col), or the cursor's.
EntryFault CheckEntry13(const NineGrid& game, int row, int col, char d);
EntryFault CheckEntry13(const NineGrid& game, char d);

// A square emptied or filled by a help; the order is the order of the changes.
struct Change13 {
  int row, col;
  char digit;  // ' ' for a removal
};

// Give a Number: the solution digit into the cursor square, other copies of it in its row,
// column and group removed first.
std::vector<Change13> GiveNumber13(NineGrid& game);
// Give Number Group: every square of the cursor's group that is not given and not right.
std::vector<Change13> GiveGroup13(NineGrid& game);

// Squares whose digit is not blank and differs from the solution.
std::vector<std::array<int, 2>> WrongSquares13(const NineGrid& game);

}  // namespace playre
