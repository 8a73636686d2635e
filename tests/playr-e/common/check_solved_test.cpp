// The shared solved test: Nine Grid's filled rule and the letter rule of the other three.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playr-e/common/check_solved.h"

namespace playre_test {
namespace {

using playre::CheckSolved;
using playre::SolvedRule;
using shell::SolvedState;

TEST(CheckSolved, NineGridIsSolvedWhenFullWhateverItsDigits) {
  std::vector<std::string> grid(9, "123456789");
  const std::vector<std::string> solution(9, "987654321");
  EXPECT_EQ(CheckSolved(SolvedRule::kFilled, 9, 9, grid, solution), SolvedState::kSolved);
  grid[8][8] = ' ';
  EXPECT_EQ(CheckSolved(SolvedRule::kFilled, 9, 9, grid, solution), SolvedState::kOpen);
  // NUL bytes and other characters are empty squares, never filled ones.
  grid[8][8] = '\0';
  EXPECT_EQ(CheckSolved(SolvedRule::kFilled, 9, 9, grid, solution), SolvedState::kOpen);
  grid[8][8] = '0';
  EXPECT_EQ(CheckSolved(SolvedRule::kFilled, 9, 9, grid, solution), SolvedState::kOpen);
  grid[8] = "12345678";  // a short row reads blank past its end
  EXPECT_EQ(CheckSolved(SolvedRule::kFilled, 9, 9, grid, solution), SolvedState::kOpen);
}

TEST(CheckSolved, LetterBoardsAreOpenWrongOrSolved) {
  const std::vector<std::string> solution = {"HI, YOU.", "AB"};
  const struct {
    std::vector<std::string> player;
    SolvedState state;
  } cases[] = {
      {{"HI, YOU.", "AB"}, SolvedState::kSolved},
      {{"H , YOU.", "AB"}, SolvedState::kOpen},
      {{"HI, YOU.", "A"}, SolvedState::kOpen},   // short row: the B square is empty
      {{std::string("HI, YO\0.", 8), "AB"}, SolvedState::kOpen},
      {{"HX, YOU.", "AB"}, SolvedState::kWrong},
      {{"HI; YOU.", "AB"}, SolvedState::kWrong},
      {{"HI, YOU.", "AB", "extra"}, SolvedState::kSolved},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckSolved(SolvedRule::kLetters, 2, 8, c.player, solution), c.state)
        << c.player[0];
  }
}

}  // namespace
}  // namespace playre_test
