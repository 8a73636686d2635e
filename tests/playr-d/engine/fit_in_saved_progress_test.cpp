// Fit-In Words and Digits: what a saved game may claim, on every shipped sample. Words are
// typed by hand box by box; a save that calls every word placed is believed only where its grid
// spells them.
#include <gtest/gtest.h>

#include <algorithm>

#include "playr-d/fit_in/fit_in_record.h"
#include "playr-d/program_d.h"
#include "support/sample_puzzles.h"
#include "support/saved_progress.h"

namespace {

using namespace playrd;

// The keys that type word n: Ctrl-Home to the first box, Right from box to box (blocked cells
// are slid over) to the word's first box, then each character and a step along the word.
std::string TypeWord(const FitInPuzzle& p, int n) {
  const WordRecord& w = p.records[static_cast<std::size_t>(n)];
  std::string keys = "C-Home ";
  for (int cell = 1; cell < w.start; ++cell) {
    if (p.IsBox(cell)) keys += "Right ";
  }
  for (char c : p.forms[static_cast<std::size_t>(n)]) {
    keys += std::string(1, c) + (w.dir == kAcross ? " Right " : " Down ");
  }
  return keys;
}

std::string TypeWords(const FitInPuzzle& p, int from, int to) {
  std::string keys;
  for (int n = from; n < to; ++n) keys += TypeWord(p, n);
  return keys;
}

TEST(FitInSavedProgress, APlacedWordIsBelievedOnlyWhereTheGridSpellsIt) {
  for (const char* type : {"02", "04"}) {
    const auto samples = playra_test::SamplePuzzlesOf(type);
    ASSERT_GE(samples.size(), 2u) << type;
    for (const auto& sample : samples) {
      FitInPuzzle p;
      ASSERT_TRUE(ParseFitIn(sample.record, std::string(type) == "04", p)) << sample.name;
      const int words = p.WordCount();
      const int half = words / 2;
      const testsupport::ProgressKeys keys{
          .firstHalf = TypeWords(p, 0, half),
          .rest = TypeWords(p, half, words),
          .oneMoveFresh = "Right " + TypeWord(p, 0),
          .oneMoveHalf = "Right " + TypeWord(p, half),
      };
      testsupport::SavedProgressRun(ProgramD(), type, sample.name.substr(0, 8), sample.record)
          .Check(keys, testsupport::EveryStatusSix(2240, words), testsupport::ForgedPlaysAs::kItsRealSave);
    }
  }
}

// A save whose grid is whole and spells every word it calls placed is believed: the first key
// ends the game.
TEST(FitInSavedProgress, ASaveOfAWholeGridEndsTheGameAtTheFirstKey) {
  for (const char* name : {"022PLNET", "043COUNT"}) {
    const std::string record = playra_test::SampleRecord(std::string(name) + ".PUZ");
    FitInPuzzle p;
    ASSERT_TRUE(ParseFitIn(record, name[1] == '4', p)) << name;
    std::string save = PackFitInSave(p);
    for (std::size_t r = 0; r < p.solution.size(); ++r) {
      std::string row = p.solution[r];
      std::replace(row.begin(), row.end(), kBlocked02, ' ');
      save.replace(40 * r, row.size(), row);
    }
    save = testsupport::EveryStatusSix(2240, p.WordCount())(save);
    testsupport::SavedProgressRun run(ProgramD(), std::string(name).substr(0, 2), name, record);
    EXPECT_EQ(run.Play(save, "Right"), "(gone)") << name;
  }
}

}  // namespace
