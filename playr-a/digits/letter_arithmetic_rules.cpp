/*
 * Turns a 152-byte record into an ArithmeticProblem. The record holds ten solution letters, three
 * trimmed fields and twelve ten-byte working lines. ParsePuzzle11 checks the letters and lines,
 * cuts each working line to the work width, counts the problem lines and builds them through
 * ProblemLines. ComputeLayout11 centres those lines on the panel, and MakeGrid11 builds the help
 * grid from the sorted letters. The remaining functions serve the drawing and the save.
 */
#include "playr-a/digits/letter_arithmetic_rules.h"

#include <algorithm>

#include "lib/gfx/colours.h"
#include "lib/strings.h"
#include "shell/stored/square_keys.h"

namespace playra {

namespace {

// Solution bytes 0 to 9 come first, then the fields at 10, 16 and 22. The working lines follow
// from 32: 12 lines of 10 bytes end exactly at byte 152.
constexpr int kField1At = 10, kField1Length = 6;
constexpr int kField2At = 16, kField2Length = 6;
constexpr int kField3At = 22, kField3Length = 10;
constexpr int kWorkingAt = 32, kWorkingLength = 10;

bool IsBlankChar(char c) { return c == ' ' || c == '\0'; }

// t right-aligned in a line of `width`: blanks on the left, or its last `width` characters.
std::string RightIn(std::string_view t, int width) {
  const auto w = static_cast<std::size_t>(width);
  // For example, "ABCDEFGHIJKL" at width 10 keeps "CDEFGHIJKL", and "ABC" at width 5 becomes "
  // ABC".
  if (t.size() >= w) return std::string(t.substr(t.size() - w));
  return std::string(w - t.size(), ' ') + std::string(t);
}

// The answer row is typed in letters, one for each digit.
bool DistinctLetters(std::string_view letters) {
  // Every byte must be a letter key before duplicates are sought; a repeated letter is found by
  // searching past its own position.
  if (!shell::SquaresTakeKeys(letters, shell::kLetterKeys)) return false;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters.find(letters[i], i + 1) != std::string_view::npos) return false;
  }
  return true;
}

std::vector<std::string> ProblemLines(const ArithmeticProblem& p) {
  const int w = p.lineWidth;
  // Lines start blank, so any line the switch never sets stays blank.
  std::vector<std::string> lines(p.lineCount, std::string(w, ' '));
  auto working = [&](int k) -> const std::string& { return p.working[k - 1]; };
  switch (p.kind) {
    case ArithmeticKind::kQuotient:
      lines[0] = RightIn(p.field1, w);
      lines[1] = p.field2 + " " + p.field3;
      for (int r = 3; r <= p.lineCount; ++r) {
        lines[r - 1] = std::string(p.divisorLength + 1, ' ') + working(r - 2);
      }
      break;
    case ArithmeticKind::kProduct:
      lines[0] = RightIn(p.field1, w);
      lines[1] = RightIn(p.field2, w);
      for (int r = 3; r < p.lineCount; ++r) lines[r - 1] = RightIn(working(r - 2), w);
      lines[p.lineCount - 1] = RightIn(p.field3, w);
      break;
    case ArithmeticKind::kSum:
    case ArithmeticKind::kDifference:
      // Three problems of three lines, a blank line between them.
      for (int k = 1; k <= 9; ++k) lines[k + (k - 1) / 3 - 1] = RightIn(working(k), w);
      break;
  }
  return lines;
}

}  // namespace

bool KindOfType(std::string_view typeCode, ArithmeticKind& kind) {
  if (typeCode == "11") kind = ArithmeticKind::kQuotient;
  else if (typeCode == "29") kind = ArithmeticKind::kProduct;
  else if (typeCode == "30") kind = ArithmeticKind::kSum;
  else if (typeCode == "31") kind = ArithmeticKind::kDifference;
  else return false;
  return true;
}

RecordFault11 ParsePuzzle11(std::string_view record, ArithmeticKind kind,
                            ArithmeticProblem& problem) {
  std::string rec(record.substr(0, kRecordSize11));
  // A short record is padded with zero bytes, so every later substr stays in range.
  rec.resize(kRecordSize11, '\0');

  ArithmeticProblem p;
  p.kind = kind;
  p.solution = rec.substr(0, kSolutionLength11);
  if (!DistinctLetters(p.solution)) return RecordFault11::kBadLetters;
  p.field1 = lib::StrTrimAlias(std::string_view(rec).substr(kField1At, kField1Length));
  p.field2 = lib::StrTrimAlias(std::string_view(rec).substr(kField2At, kField2Length));
  p.field3 = lib::StrTrimAlias(std::string_view(rec).substr(kField3At, kField3Length));

  const bool quotient = kind == ArithmeticKind::kQuotient;
  p.divisorLength = quotient ? static_cast<int>(p.field2.size()) : 0;
  p.workWidth = quotient ? static_cast<int>(p.field3.size()) : kWorkingLength;
  p.lineWidth = p.workWidth + p.divisorLength + 1;

  int last = 0;
  for (int k = 1; k <= kWorkingLines11; ++k) {
    std::string line = rec.substr(kWorkingAt + kWorkingLength * (k - 1), kWorkingLength);
    // resize cuts a line to the work width or pads it with zero bytes.
    line.resize(p.workWidth);
    // Outside the quotient, a working line that trims to fewer than two characters counts as
    // blank.
    if (!quotient && lib::StrTrimAlias(line).size() < 2) line.assign(line.size(), ' ');
    if (!lib::StrIsBlank(line)) last = k;
    p.working.push_back(std::move(line));
  }
  if (last == 0) return RecordFault11::kNoWorkingLine;
  if (kind == ArithmeticKind::kSum || kind == ArithmeticKind::kDifference) {
    // The signs and rules stand on the result line of each of the three problems.
    for (int k : {3, 6, 9}) {
      if (lib::StrIsBlank(p.working[k - 1])) return RecordFault11::kMissingProblem;
    }
  }
  // A product with last = 2 gets 5 lines: two operands, two working lines and the product. A sum
  // with last = 9 gets 11 lines.
  p.lineCount = last + (kind == ArithmeticKind::kProduct ? 3 : 2);
  p.lines = ProblemLines(p);
  problem = std::move(p);
  return RecordFault11::kNone;
}

DigitGrid MakeGrid11(const ArithmeticProblem& problem) {
  std::string letters = problem.solution;
  // The rows are sorted by character code, while problem.solution keeps the digit order.
  std::sort(letters.begin(), letters.end());
  return MakeDigitGrid(std::move(letters), problem.solution, 0);
}

std::vector<std::string> ShowChoices(const std::vector<std::string>& lines,
                                     const DigitGrid& grid) {
  std::vector<std::string> shown = lines;
  for (std::string& line : shown) {
    for (char& ch : line) {
      if (ch == ' ') continue;
      const int col = ColumnOfChoice(grid, ch);
      if (col > 0) ch = grid.Digit(col);
    }
  }
  return shown;
}

void PackSave11(const DigitGrid& grid, std::string& record2) {
  // resize keeps the bytes already read and zero-fills any that are missing.
  record2.resize(kRecordSize11, '\0');
  record2.replace(0, kSolutionLength11, grid.answer);
}

int FirstColumn(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The result is 1-based, and a zero byte counts as blank, as in the drawing.
    if (!IsBlankChar(line[i])) return static_cast<int>(i) + 1;
  }
  return 0;
}

int TrimmedLength(std::string_view line) {
  return static_cast<int>(lib::StrTrimAlias(line).size());
}

ArithmeticLayout ComputeLayout11(const ArithmeticProblem& problem) {
  ArithmeticLayout l;
  // The height is capped at 48. For 16 lines it is 700/16 = 43.
  l.lineHeight = std::min(48, 700 / problem.lineCount);
  int longest = 0;
  for (const std::string& line : problem.lines) {
    longest = std::max(longest, static_cast<int>(line.size()));
  }
  // The lines are centred on x 768: 11 columns give 768 - 396/2 = 570.
  l.lineX = 768 - (kCellWidth11 * longest) / 2;
  // The lines are centred on y 417: 11 lines of 48 give 417 - 528/2 = 153.
  l.firstY = 417 - (problem.lineCount * l.lineHeight) / 2;
  return l;
}

int CharColour11(const ArithmeticProblem& problem, int line, char ch) {
  // Any character below 'A', the digits among them, is drawn green.
  if (ch < 'A') return lib::colour::kGreen;
  bool operand = false;
  switch (problem.kind) {
    case ArithmeticKind::kQuotient: operand = line == 2; break;
    case ArithmeticKind::kProduct: operand = line == 1 || line == 2; break;
    case ArithmeticKind::kSum:
    // For sums and differences, the blue lines are the three result lines.
    case ArithmeticKind::kDifference: operand = line == 3 || line == 7 || line == 11; break;
  }
  return operand ? lib::colour::kBlue : lib::colour::kRed;
}

}  // namespace playra
