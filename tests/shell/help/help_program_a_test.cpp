// F1 in PLAYR-A: the help window over a Falling Phrase puzzle, and the puzzle as it was after.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lib/gfx/gfx_state.h"
#include "platform/machine.h"
#include "playr-a/falling_phrase/falling_phrase_records.h"
#include "support/play_dir.h"

namespace {

std::vector<std::uint8_t> Shot() {
  const std::uint8_t* p = platform::machine().Pixels();
  return {p, p + platform::kScreenWidth * platform::kScreenHeight};
}

TEST(HelpInPlayrA, HelpOpensOverThePuzzleAndLeavesItAsItWas) {
  playra_test::PlayDir dir;
  dir.WritePuzzle("0310SOIT", playra_test::MakeRecord03("SO, IT GO.", 3));

  ASSERT_EQ(dir.Run("s").status, 3);
  const std::vector<std::uint8_t> puzzle = Shot();

  // Keys run out inside the window: it covers the top of the screen.
  ASSERT_EQ(dir.Run("s F1 Down").status, 3);
  EXPECT_EQ(platform::machine().Pixel(600, 480), 10);
  EXPECT_EQ(lib::GfxGetState().fontRows, 12);  // pages in FontB

  for (const char* keys : {"s F1 Down Down PgDn F1", "s A-H Esc", "s F10 Enter F1"}) {
    ASSERT_EQ(dir.Run(keys).status, 3) << keys;
    EXPECT_TRUE(Shot() == puzzle) << keys;
    EXPECT_EQ(lib::GfxGetState().fontRows, 14) << keys;
    EXPECT_EQ(lib::GfxGetState().advance, 13) << keys;
  }
}

}  // namespace
