// Every sample puzzle of PLAYR-C's types loads, and Complete finishes it.
#include <gtest/gtest.h>

#include "lib/keyboard.h"
#include "playr-c/clues/clue_play.h"
#include "playr-c/lone_tiles/lone_tiles_play.h"
#include "playr-c/program_c.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"

namespace {

TEST(SamplesC, EachLoadsAndCompleteFinishesIt) {
  struct Type {
    const char* code;
    const shell::EngineRow& row;
  };
  // Codes 05 and 24 both use the Lone Tiles row, so one engine is run over two sets of samples.
  for (const Type& t : {Type{"16", playrc::kClueSentenceRow}, Type{"08", playrc::kClueQuotationRow},
                        Type{"05", playrc::kLoneTilesRow}, Type{"24", playrc::kLoneTilesRow}}) {
    const auto samples = playra_test::SamplePuzzlesOf(t.code);
    // Each type code must ship at least two samples.
    EXPECT_GE(samples.size(), 2u) << t.code;
    for (const auto& sample : samples) {
      // A sample's record must be exactly the row's recordSize long before the harness parses it.
      EXPECT_EQ(sample.record.size(), static_cast<std::size_t>(t.row.recordSize)) << sample.name;
      testsupport::EngineHarness h(playrc::ProgramC(), t.row, t.code, sample.record);
      ASSERT_TRUE(h.Parsed()) << sample.name;
      EXPECT_EQ(h.engine().BrokenInvariant(), "") << sample.name;
      // Complete gets a fresh Pass and is called on the position as loaded, with no keys pressed;
      // the engine must then report kSolved.
      shell::Pass pass;
      h.engine().Complete(h.ctx(), pass);
      EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved) << sample.name;
    }
  }
}

}  // namespace
