// The board that Coded Items (type 09) and Cipher Quote (type 10) are both played on: rows of
// cells, the enciphered row drawn under the row the player types into, and the alphabet status
// that keeps each plain letter in use for at most one cipher letter.
//
// Rows, columns and cells are 1-based; cell p of rows `width` cells wide lies in row
// (p - 1) / width + 1, column (p - 1) % width + 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace playra {

inline constexpr int kRecordSize09 = 1344;
inline constexpr int kRecordSize10 = 500;
inline constexpr int kCipherCellWidth = 26;

// The alphabet status: the available half, then the used half; position i of both halves
// belongs to the i-th letter of this order.
inline constexpr std::string_view kAlphabetOrder = "AEIOUYBCDFGHJKLMNPQRSTVWXZ";
inline constexpr int kAlphabetHalf = 26;
inline constexpr int kAlphabetStatusSize = 52;

// The fixed-cell mark of a cell that takes no input.
inline constexpr char kFixedCell = '1';

inline bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

struct CipherRow {
  std::string solution;  // width characters, blank-padded
  std::string cipher;    // width characters, blank-padded
  std::string player;    // the player's letters; fixed cells hold their solution character
  std::string fixed;     // "1" at every cell that takes no input, a blank at a letter cell
  int x = 0;             // left edge of the row's first character
  int y = 0;             // top of the player row
  // Cipher Quote: where the row's characters start in the 250-character text (0-based) and how
  // many blanks the row break dropped after it (the save writes as many back; 1 after the
  // last row, whose save also ends in one character more).
  int textStart = 0;
  int breakLength = 1;
};

struct CipherBoard {
  int width = 0;            // cells in every row
  // Coded Items: the last column of the gap between the two items of a row (0 for running
  // text), where the word jump back crosses from the right item into the left one.
  int itemGapColumn = 0;
  int rowStep = 0;          // pixels from one row to the next
  std::vector<CipherRow> rows;
  std::string alphabet;     // the alphabet status, 52 characters
  std::string title;        // type 09: the title, trimmed
  std::string example;      // type 09: "Example :  " + the example word

  int RowCount() const { return static_cast<int>(rows.size()); }
  int TotalCells() const { return RowCount() * width; }
  int RowOf(int p) const { return (p - 1) / width + 1; }
  int ColumnOf(int p) const { return (p - 1) % width + 1; }
  int RowEnd(int r) const { return r * width; }  // the last cell of row r; 0 for r = 0

  CipherRow& Row(int r) { return rows[r - 1]; }
  const CipherRow& Row(int r) const { return rows[r - 1]; }
  char& Player(int p) { return Row(RowOf(p)).player[ColumnOf(p) - 1]; }
  char Player(int p) const { return Row(RowOf(p)).player[ColumnOf(p) - 1]; }
  char Solution(int p) const { return Row(RowOf(p)).solution[ColumnOf(p) - 1]; }
  char Cipher(int p) const { return Row(RowOf(p)).cipher[ColumnOf(p) - 1]; }
  bool IsLetterCell(int p) const { return Row(RowOf(p)).fixed[ColumnOf(p) - 1] != kFixedCell; }
};

}  // namespace playra
