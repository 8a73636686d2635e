/*
 * Decides whether a board is open, wrong or solved by comparing the player's text rows with the
 * solution's, square by square. The filled rule asks only for a digit in every square; the letter
 * rule first looks for an empty square the solution fills, then for any difference.
 */
#include "playr-e/common/check_solved.h"

#include "playr-e/common/text_rows.h"

namespace playre {

namespace {

bool Blank(char c) { return c == ' ' || c == '\0'; }
bool Digit(char c) { return c >= '1' && c <= '9'; }

}  // namespace

shell::SolvedState CheckSolved(SolvedRule rule, int rowCount, int rowWidth,
                               std::span<const std::string> player,
                               std::span<const std::string> solution) {
  if (rule == SolvedRule::kFilled) {
    // Anything but a digit is an empty square, so no saved byte can fill the grid by itself.
    for (int r = 1; r <= rowCount; ++r) {
      for (int c = 1; c <= rowWidth; ++c) {
        if (!Digit(RowChar(player, r, c))) return shell::SolvedState::kOpen;
      }
    }
    return shell::SolvedState::kSolved;
  }
  // Any needed square still empty reports kOpen, even when a wrong letter stands elsewhere.
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowWidth; ++c) {
      if (Blank(RowChar(player, r, c)) && !Blank(RowChar(solution, r, c))) {
        return shell::SolvedState::kOpen;
      }
    }
  }
  // Every needed square holds something here, so any mismatch reports kWrong, including a
  // character where the solution has a blank.
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowWidth; ++c) {
      if (RowChar(player, r, c) != RowChar(solution, r, c)) return shell::SolvedState::kWrong;
    }
  }
  return shell::SolvedState::kSolved;
}

}  // namespace playre
