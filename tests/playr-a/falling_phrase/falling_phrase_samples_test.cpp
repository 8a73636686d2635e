// The Falling Phrase samples shipped in samples/: each is a playable record whose lists hold
// exactly the letters of their columns, and whose board fits on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "playr-a/falling_phrase/falling_phrase_draw.h"
#include "playr-a/falling_phrase/falling_phrase_rules.h"
#include "support/sample_puzzles.h"

namespace playra {
namespace {

namespace fs = std::filesystem;

TEST(FallingPhraseSamples, EveryDifficultyIsThereAndEachSampleIsPlayable) {
  std::set<char> difficulties;
  int count = 0;
  for (const playra_test::SamplePuzzle& sample : playra_test::SamplePuzzlesOf("03")) {
    ++count;
    SCOPED_TRACE(sample.name);
    ASSERT_EQ(fs::path(sample.name).stem().string().size(), 8u);
    difficulties.insert(playra_test::SampleDifficulty(sample.name));

    const std::string& record = sample.record;
    ASSERT_EQ(record.size(), 500u);
    EXPECT_TRUE(std::all_of(record.begin(), record.end(),
                            [](char c) { return c >= ' ' && c <= '~'; }))
        << "kept as readable text";

    Board03 b;
    ASSERT_EQ(ParsePuzzle03(record, b), RecordFault03::kNone);
    for (int col = 1; col <= b.cols; ++col) {
      std::string inGrid, inList;
      for (int row = 1; row <= b.rows; ++row) {
        if (b.Answer(row, col) != kBlockedBox) inGrid += b.Answer(row, col);
        if (!IsEmptySlot(b.Slot(row, col))) inList += b.Slot(row, col);
      }
      std::sort(inGrid.begin(), inGrid.end());
      EXPECT_EQ(inList, inGrid) << "column " << col << " lists its letters in order";
    }
    // Every letter of the text has its box.
    EXPECT_GE(static_cast<std::size_t>(b.CellCount()), b.letterText.find_last_not_of(' ') + 1);

    const Layout03 l = ComputeLayout03(b, BoardMode::kPlay);
    EXPECT_LE(l.right + kCellWidth03, 1023);
    EXPECT_LE(l.boardBottom + kCellWidth03, 724);
  }
  EXPECT_GE(count, 3);
  EXPECT_EQ(difficulties, (std::set<char>{'E', 'M', 'H'}));
}

}  // namespace
}  // namespace playra
