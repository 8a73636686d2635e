// Every sample puzzle of PLAYR-B's types loads, and Complete solves it; Ten Frames comes in
// different group sizes.
#include <gtest/gtest.h>

#include <set>

#include "playr-b/letter_morphs/letter_morphs_play.h"
#include "playr-b/program_b.h"
#include "playr-b/step_scrambles/step_scrambles_play.h"
#include "playr-b/ten_frames/ten_frames_play.h"
#include "playr-b/ten_frames/ten_frames_rules.h"
#include "lib/keyboard.h"
#include "lib/strings.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"

namespace playrb_test {
namespace {

TEST(SamplesB, EachLoadsAndCompleteSolvesIt) {
  const struct {
    const char* type;
    const shell::EngineRow* row;
  } types[] = {{"06", &playrb::kStepScramblesRow},
               {"12", &playrb::kTenFramesRow},
               {"23", &playrb::kTenFramesRow},
               {"17", &playrb::kLetterMorphsRow}};
  // Codes 12 and 23 share the Ten Frames row. Each code needs at least two samples, and each
  // sample must parse, start open and end solved after Complete.
  for (const auto& t : types) {
    const auto samples = playra_test::SamplePuzzlesOf(t.type);
    EXPECT_GE(samples.size(), 2u) << t.type;
    for (const auto& sample : samples) {
      // The record must be exactly the row's recordSize before the engine is built from it.
      EXPECT_EQ(sample.record.size(), static_cast<std::size_t>(t.row->recordSize)) << sample.name;
      testsupport::EngineHarness h(playrb::ProgramB(), *t.row, t.type, sample.record);
      ASSERT_TRUE(h.Parsed()) << sample.name;
      EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kOpen) << sample.name;
      shell::Pass pass;
      h.engine().Complete(h.ctx(), pass);
      EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved) << sample.name;
    }
  }
}

TEST(SamplesB, TenFramesCodesHaveDifferentGroupSizes) {
  // Each sample's g, the strike length when the record was built, goes into a set; reaching two
  // entries proves that at least two group sizes occur under the code.
  for (const char* type : {"12", "23"}) {
    std::set<int> sizes;
    for (const auto& sample : playra_test::SamplePuzzlesOf(type)) {
      playrb::Board12 b;
      ASSERT_EQ(playrb::ParsePuzzle12(sample.record, b), playrb::RecordFault12::kNone);
      sizes.insert(b.g);
    }
    EXPECT_GE(sizes.size(), 2u) << type;
  }
}

}  // namespace
}  // namespace playrb_test
