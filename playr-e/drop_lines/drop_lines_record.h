// Drop Lines (type 07): the 266-byte record, the engine's state, and the save packing.
#pragma once

#include <array>
#include <string>

namespace playre {

inline constexpr int kRecordSize07 = 266;
inline constexpr int kLines07 = 11;
inline constexpr int kSquares07 = 11;
inline constexpr int kCells07 = kLines07 * kSquares07;
inline constexpr int kCellWidth07 = 24;  // the pitch of the word column's letters
inline constexpr char kBlock07 = '\xDB';
inline constexpr char kEmpty07 = '\xB0';  // an empty square, as a blank is

// Lines are 1-based: element i is line i (element 0 unused). workRows[12] is a row of blocks
// below the grid, so nothing ever drops out of line 11.
using Lines07 = std::array<std::string, kLines07 + 2>;

struct DropLines {
  Lines07 puzzleRows;     // the starting grid, never changed
  Lines07 workRows;       // the grid as it stands now
  Lines07 startRows;      // each line as it stood when the player arrived on it
  Lines07 computerWords;  // 11 characters each, blank-padded
  Lines07 playerWords;    // 11 characters each; 11 blanks when empty
  int position = 1;       // 1 .. 121 in the word column

  int CurrentLine() const { return (position - 1) / kSquares07 + 1; }
  int CurrentColumn() const { return (position - 1) % kSquares07 + 1; }
};

// A square that holds nothing: a blank or 0xB0.
inline bool EmptySquare07(char c) { return c == ' ' || c == kEmpty07; }

// Splits record 1 into a fresh game. False for a record that cannot be played: a grid square
// that holds neither A to Z, a block nor an empty square, a computer's word with anything but
// A to Z and blanks, or a grid without a letter. The game is split all the same.
bool ParsePuzzle07(const std::string& record, DropLines& game);

// The game a whole .SAV was taken from (NUL reads as blank): its words replayed line by line,
// with the lines its counts mark as dropped and those its grid shows dropped after the last
// word. Nothing of the save is copied into the grid.
void ApplySave07(const std::string& save, DropLines& game);

// Record 2: the grid as it stands, the words, and per line a 2-character count: the word's
// length, or -5 for a line passed without a word.
std::string PackSave07(const DropLines& game);

}  // namespace playre
