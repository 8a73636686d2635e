/*
 * Turns a type 18 record into a CluePuzzle and its help grid, reads and writes a save's answer
 * row, and computes where the grid and the clues stand. MakeGrid18 and ComputeLayout18 read the
 * letter count, solution and clue width that ParsePuzzle18 fills, so they follow a successful
 * parse.
 */
#include "playr-a/digits/clue_digits_rules.h"

#include <algorithm>

#include "lib/strings.h"
#include "shell/stored/square_keys.h"

namespace playra {

namespace {

constexpr int kScreenBottom = 767;
constexpr int kBelowHeader = 33;

// The digits of the letters: digit 0 has no column in the help grid.
constexpr shell::SquareKeys kSolutionDigits{'1', '9'};

// Halves go to the even neighbour.
int RoundHalfEven(int twice) {
  // Examples: 7 (3.5) gives 4, and 5 (2.5) gives 2.
  const int down = twice / 2;
  if (twice % 2 == 0) return down;
  return down % 2 == 0 ? down : down + 1;
}

}  // namespace

RecordFault18 ParsePuzzle18(std::string_view record, CluePuzzle& puzzle) {
  std::string rec(record.substr(0, kRecordSize18));
  rec.resize(kRecordSize18, '\0');

  const auto lo = static_cast<unsigned char>(rec[0]);
  const auto hi = static_cast<unsigned char>(rec[1]);
  // The count is a little-endian signed 16-bit value: bytes 3, 0 give 3. A high byte of 0xFF makes
  // the value negative, and it is refused.
  const int n = static_cast<std::int16_t>(lo | (hi << 8));
  if (n < 1 || n > kMaxLetters18) return RecordFault18::kBadLetterCount;

  CluePuzzle p;
  p.letterCount = n;
  const std::string digits =
      lib::StrTrimAlias(std::string_view(rec).substr(kDigitsAt18, kDigitsLength18));
  // Only the first n trimmed digits are used, and fewer than n fails.
  if (static_cast<int>(digits.size()) < n) return RecordFault18::kBadDigits;
  if (!shell::SquaresTakeKeys(std::string_view(digits).substr(0, n), kSolutionDigits)) {
    return RecordFault18::kBadDigits;
  }
  p.solution.assign(n, ' ');
  for (int i = 1; i <= n; ++i) {
    // Digit d at position i means letter i stands for d. For example, "312" gives solution "BCA":
    // digit 1 is B, digit 2 is C and digit 3 is A. A digit above n, or one that is repeated, is
    // refused.
    const int d = digits[i - 1] - '0';
    if (d > n || p.solution[d - 1] != ' ') return RecordFault18::kBadDigits;
    p.solution[d - 1] = static_cast<char>('A' + i - 1);
  }

  for (int k = 1; k <= kMaxClues18; ++k) {
    const std::string_view clue =
        std::string_view(rec).substr(kCluesAt18 + kClueLength18 * (k - 1), kClueLength18);
    // The first blank clue ends the list, so any clues after it are ignored.
    if (lib::StrIsBlank(clue)) break;
    p.clues.push_back(lib::StrTrimAlias(clue));
    p.clueWidth = std::max(p.clueWidth, static_cast<int>(p.clues.back().size()));
  }
  // Padding gives every clue the same length before centring.
  for (std::string& clue : p.clues) clue.resize(p.clueWidth, ' ');
  puzzle = std::move(p);
  return RecordFault18::kNone;
}

DigitGrid MakeGrid18(const CluePuzzle& puzzle) {
  std::string letters;
  for (int i = 0; i < puzzle.letterCount; ++i) letters += static_cast<char>('A' + i);
  // The first digit is 1 because digit 0 has no column.
  return MakeDigitGrid(std::move(letters), puzzle.solution, 1);
}

void PackSave18(const DigitGrid& grid, std::string& record2) {
  // The record grows with zero bytes to full size. Bytes outside the answer field keep their
  // values.
  record2.resize(kRecordSize18, '\0');
  std::string answer = grid.answer;
  answer.resize(kDigitsLength18, ' ');
  record2.replace(kDigitsAt18, kDigitsLength18, answer);
}

std::string_view SavedAnswer18(std::string_view record2) {
  return record2.substr(kDigitsAt18, kDigitsLength18);
}

ClueLayout ComputeLayout18(const CluePuzzle& puzzle) {
  ClueLayout l;
  const int n = puzzle.letterCount;
  const int w = puzzle.clueWidth;
  // Clues are at most 40 characters, so two steps at most; the bound only guards the loop.
  while (n * l.cellWidth + (w + 2) * l.clueSpacing + 30 > 1023 && l.cellWidth > 2) {
    l.clueSpacing -= 2;
    l.cellWidth -= 2;
  }
  // Continuing that example: (1024 - 640 - 270) / 4 = 28.
  l.margin = (1024 - w * l.clueSpacing - n * l.cellWidth) / 4;
  l.x0 = l.margin;
  l.y0 = 415 + (l.cellWidth * n) / 2;
  // Half of 3 * margin + 2 * n * cellWidth, rounded to even: 84 + 540 = 624 gives 312, and then
  // clueX is 1024 - 355 = 669.
  l.panelX = RoundHalfEven(3 * l.margin + 2 * n * l.cellWidth);
  l.clueX = 1024 - (1023 - l.panelX) / 2;

  const int count = static_cast<int>(puzzle.clues.size());
  // 3 clues get 767 / 4 = 191, capped at 48, so firstY is (767 - 144) / 2 + 33 = 344.
  l.lineHeight = std::min(48, kScreenBottom / (count + 1));
  l.firstY = (kScreenBottom - count * l.lineHeight) / 2 + kBelowHeader;
  if (count >= 2 && l.ClueY(count) + kClueTextHeight18 - 1 > kScreenBottom) {
    // Spread the clues over the room between the header and the bottom instead.
    const int room = kScreenBottom - kBelowHeader + 1;
    l.lineHeight = (room - kClueTextHeight18) / (count - 1);
    l.firstY = kBelowHeader + (room - (count - 1) * l.lineHeight - kClueTextHeight18) / 2;
  }
  return l;
}

}  // namespace playra
