// Letter arithmetic (types 11 Letter Quotient, 29 Letter Product, 30 Letter Sum, 31 Letter
// Difference): the 152-byte record, the problem lines it lays out and their place on the
// screen, with no drawing.
//
// Problem lines and columns are 1-based; column c of every line stands at the same x.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playr-a/digits/digit_help_grid.h"

namespace playra {

inline constexpr int kRecordSize11 = 152;
inline constexpr int kSolutionLength11 = 10;   // the letters of digits 0 to 9
inline constexpr int kWorkingLines11 = 12;
inline constexpr int kCellWidth11 = 36;

enum class ArithmeticKind { kQuotient, kProduct, kSum, kDifference };

// The kind a type code stands for; false for a code that is none of 11, 29, 30, 31.
bool KindOfType(std::string_view typeCode, ArithmeticKind& kind);

struct ArithmeticProblem {
  ArithmeticKind kind = ArithmeticKind::kSum;
  std::string solution;   // 10 letters: the letter of digit 0, 1, ..., 9
  std::string field1;     // quotient / multiplicand, trimmed
  std::string field2;     // divisor / multiplier, trimmed
  std::string field3;     // dividend / product, trimmed
  std::vector<std::string> working;  // 12 working lines, cut to the work width
  int divisorLength = 0;
  int workWidth = 10;
  int lineWidth = 11;
  int lineCount = 0;
  std::vector<std::string> lines;    // problem lines 1 to lineCount, each lineWidth long

  const std::string& Line(int r) const { return lines[r - 1]; }
};

// Why a record cannot be played.
enum class RecordFault11 {
  kNone,
  kBadLetters,      // the ten solution letters are not ten different capitals
  kNoWorkingLine,   // nothing under the problem: no line count
  kMissingProblem,  // Letter Sum or Difference without a result line the signs stand on
};

// Unpacks a .PUZ record (shorter ones are taken as padded with zero bytes). The problem is
// filled only when the result is kNone.
RecordFault11 ParsePuzzle11(std::string_view record, ArithmeticKind kind,
                            ArithmeticProblem& problem);

// The help grid: the ten letters sorted by code as rows, digits 0 to 9 as columns.
DigitGrid MakeGrid11(const ArithmeticProblem& problem);

// The problem lines as shown: every letter chosen in the grid stands as its column's digit.
// Made from the stored lines rather than swapped back and forth, so a digit that stands in the
// stored problem is never taken for a choice.
std::vector<std::string> ShowChoices(const std::vector<std::string>& lines,
                                     const DigitGrid& grid);

// Record 2 of a save: its first 10 bytes become the answer row, the rest stays as it was.
void PackSave11(const DigitGrid& grid, std::string& record2);

// The column of a line's first non-blank character (0 for a blank line) and the length of the
// line trimmed at both ends.
int FirstColumn(std::string_view line);
int TrimmedLength(std::string_view line);

// Where the problem stands on the panel.
struct ArithmeticLayout {
  int lineHeight = 0;
  int lineX = 0;   // x of column 1 of every line
  int firstY = 0;  // y of line 1

  int X(int col) const { return lineX + (col - 1) * kCellWidth11; }
  int Y(int line) const { return firstY + (line - 1) * lineHeight; }
};
ArithmeticLayout ComputeLayout11(const ArithmeticProblem& problem);

// The colour of a problem character: digits green, letters of the operand lines blue, other
// letters red.
int CharColour11(const ArithmeticProblem& problem, int line, char ch);

}  // namespace playra
