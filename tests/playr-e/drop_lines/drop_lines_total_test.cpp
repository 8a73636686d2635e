// The Total Score box under the score column, in pixels: a total of 0 shows as " 0", and a
// total that had to widen its box leaves nothing behind when a shorter one follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drop_lines_board_pixels.h"
#include "drop_lines_records.h"
#include "lib/keyboard.h"
#include "playr-e/drop_lines/drop_lines_draw.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/program_e.h"
#include "support/engine_harness.h"
#include "support/screen_probe.h"

namespace playre_test {
namespace {

using playra_test::CountColour;

constexpr int kTotalTop = 604;  // line 11's y + 46
constexpr int kTotalBottom = 636;
constexpr int kTotalText = playre::kWordX07 + 318;  // two double-size characters, 24 pixels each

// Lines 1 to 10 empty and one letter on line 11 (a grid without a letter is refused): F9
// passes a line for -5 and nothing drops.
std::string EmptyPuzzle() {
  std::vector<std::string> rows(10, kEmptyRow07);
  rows.push_back("A");
  return MakeRecord07(rows, {});
}

// Every line full of letters that the computer's 11-letter word takes: F7 scores 11 a line.
std::string FullWordsPuzzle() {
  return MakeRecord07(std::vector<std::string>(11, "ABCDEFGHIJK"),
                      std::vector<std::string>(11, "ABCDEFGHIJK"));
}

TEST(DropLinesTotal, AZeroTotalShowsAsZero) {
  using namespace lib;
  const struct {
    const char* route;
    std::vector<int> keys;
  } cases[] = {
      {"a new game", {}},
      {"a line passed and taken back", {kKeyF9, kKeyUp}},
      {"after a widened total", {kKeyF9, kKeyF9, kKeyUp, kKeyUp}},
  };
  for (const auto& c : cases) {
    testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", EmptyPuzzle());
    ASSERT_TRUE(h.Parsed());
    for (int key : c.keys) ASSERT_EQ(h.Key(key), shell::FrameAction::kContinue) << c.route;
    // The left character cell blank, the right one holding the 0.
    EXPECT_EQ(CountColour(kTotalText, kTotalTop, kTotalText + 23, kTotalBottom, 10), 0) << c.route;
    EXPECT_GT(CountColour(kTotalText + 24, kTotalTop, kTotalText + 47, kTotalBottom, 10), 0)
        << c.route;
  }
}

// Whatever totals came before, the board after a pass is the board drawn whole.
TEST(DropLinesTotal, AShorterTotalAfterAWidenedOneLeavesNothingBehind) {
  using namespace lib;
  const struct {
    const char* route;
    std::string puzzle;
    std::vector<int> keys;
  } cases[] = {
      {"-15, -10, then -5", EmptyPuzzle(), {kKeyF9, kKeyF9, kKeyF9, kKeyUp, kKeyUp}},
      {"-10, then 0", EmptyPuzzle(), {kKeyF9, kKeyF9, kKeyUp, kKeyUp}},
      {"110, then 99",
       FullWordsPuzzle(),
       {kKeyF9, kKeyF9, kKeyF9, kKeyF9, kKeyF9, kKeyF9, kKeyF9, kKeyF9, kKeyF9, kKeyF9, kKeyF7,
        kKeyUp}},
      {"-5, then -10: the box widens over the column's lines", EmptyPuzzle(), {kKeyF9, kKeyF9}},
  };
  for (const auto& c : cases) {
    testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", c.puzzle);
    ASSERT_TRUE(h.Parsed());
    for (int key : c.keys) ASSERT_EQ(h.Key(key), shell::FrameAction::kContinue) << c.route;
    const std::vector<int> afterKeys = BoardPixels();
    h.Redraw();
    const std::vector<int> whole = BoardPixels();
    EXPECT_TRUE(afterKeys == whole) << c.route << ": " << BoardDifference(afterKeys, whole);
  }
}

}  // namespace
}  // namespace playre_test
