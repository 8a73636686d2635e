// Column Pick (type 22): the 1500-byte record, the quotation cut into display rows, the
// candidate rows, and the save packing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "playr-e/common/letter_cursor.h"

namespace playre {

inline constexpr int kRecordSize22 = 1500;
inline constexpr int kCellWidth22 = 24;
inline constexpr int kFieldWidth22 = 250;

struct ColumnPick {
  int candidateCount = 3;               // 3 to 5: the height of the column box
  int rowCount = 0;                     // 1 to 4
  int rowWidth = 0;                     // the longest display row
  std::vector<int> rowLength;           // the quotation's length in each row
  std::vector<std::string> solution;    // the display rows, blank-padded to the row width
  std::vector<std::string> player;      // chosen letters, blanks, the quotation's non-letters
  std::array<std::vector<std::string>, 5> candidates;  // candidate line k's display rows
  int position = 1;

  LetterGrid Grid() const {
    return {CursorKind::kColumn, rowCount, rowWidth, solution, player, 0, 0, 0};
  }
  int Squares() const { return rowCount * rowWidth; }
  int Row() const { return (position - 1) / rowWidth + 1; }
  int Column() const { return (position - 1) % rowWidth + 1; }
  // The five candidates of a square's column (blanks where a line has none).
  std::string CandidatesAt(int row, int col) const;
  // True when the player can choose `letter` for the square: a letter A to Z among its
  // column's candidates.
  bool Offers(int row, int col, char letter) const;
};

// The quotation's display rows: cut at the last blank within the row limit, a last row taking
// everything from its start to the end. Empty when the quotation cannot be laid out.
std::vector<std::string> CutQuotation22(const std::string& quotation, std::vector<int>* cuts = nullptr);

// False for a record that cannot be played: no quotation, no letter, a quotation the cutting
// cannot lay out, or a letter A to Z whose column's candidates lack it. Every other character
// of the quotation (blank, punctuation, digit, small letter, byte above 127) is shown as it
// stands and takes no input.
bool ParsePuzzle22(const std::string& record, ColumnPick& game);
// The player's rows from a whole .SAV: letters only in the squares that take one.
void ApplySave22(const std::string& save, ColumnPick& game);
std::string PackSave22(const ColumnPick& game);

}  // namespace playre
