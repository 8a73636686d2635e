// Every sample of PLAYR-E's types loads, and Complete ends it in the loop; every Drop Lines
// sample keeps what the help promises (58 letters in its layout, the computer's game losing
// none of them and scoring 58).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "playr-e/program_e.h"
#include "shell/frame/program_frame.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"
#include "tools/samples/drop_lines_promises.h"

namespace playre_test {
namespace {

TEST(PlayrESamples, EveryTypeHasSamplesThatCompleteToTheEnd) {
  const shell::PlayerProgram& program = playre::ProgramE();
  for (const char* type : {"07", "13", "20", "21", "22"}) {
    const auto samples = playra_test::SamplePuzzlesOf(type);
    EXPECT_GE(samples.size(), std::string(type) == "07" ? 3u : 2u) << type;
    const shell::EngineRow* row = shell::FindEngineRow(program, type);
    ASSERT_NE(row, nullptr) << type;
    for (const auto& sample : samples) {
      ASSERT_EQ(sample.record.size(), static_cast<std::size_t>(row->recordSize)) << sample.name;
      testsupport::EngineHarness h(program, *row, type, sample.record, "", "y F3");
      ASSERT_TRUE(h.Parsed()) << sample.name;
      // F6 answered Y: the pass's own solved test ends the puzzle (Drop Lines is scored:
      // Complete ends its game), and only then does F3 leave the solved state.
      shell::FrameAction action = h.Key(lib::kKeyF6);
      for (int n = 0; n < 1000 && action == shell::FrameAction::kContinue && h.pass().pendingKey != 0;
           ++n) {
        action = h.Key(0);  // a Complete that goes on over passes
      }
      EXPECT_EQ(action, shell::FrameAction::kNewPuzzle) << sample.name;
      EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved) << sample.name;
      EXPECT_EQ(h.engine().BrokenInvariant(), "") << sample.name;
    }
  }
}

TEST(PlayrESamples, EveryDropLinesSampleKeepsThePromisesOfItsHelp) {
  const auto shipped = playra_test::SamplePuzzlesOf("07");
  ASSERT_FALSE(shipped.empty());
  for (const auto& sample : shipped) {
    EXPECT_EQ(samples::BrokenDropLinesPromises(sample.record), std::vector<std::string>{})
        << sample.name;
  }
}

}  // namespace
}  // namespace playre_test
