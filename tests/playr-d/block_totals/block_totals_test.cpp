// Block Totals: the record and its .SAV with pencil marks, the keys through the engine, and
// the pixels of sums, diagonals and pencil marks.
#include <gtest/gtest.h>

#include "lib/gfx/colours.h"
#include "lib/keyboard.h"
#include "playr-d/block_totals/block_totals_draw.h"
#include "playr-d/block_totals/block_totals_play.h"
#include "playr-d/block_totals/block_totals_rules.h"
#include "playr-d/playr_d_test.h"
#include "support/screen_probe.h"

namespace {

using namespace playrd;
using playra_test::CountColour;
using playrd_test::Harness;
using playrd_test::Sample;
namespace col = lib::colour;

// 017STEPS: rows XXXX / X98X / X721 / XX43 (X a sum cell). Boxes: 6 7 10 11 12 15 16.
TEST(BlockTotalsRecord, ModelOfASample) {
  BlockTotals b;
  ASSERT_TRUE(ParseBlockTotals(Sample("017STEPS.PUZ"), b));
  EXPECT_EQ(b.grid.rows, 4);
  EXPECT_EQ(b.grid.cols, 4);
  EXPECT_EQ(b.AcrossSum(5), 17);
  EXPECT_EQ(b.DownSum(3), 14);
  EXPECT_EQ(b.AcrossSum(1), 0);
  EXPECT_EQ(b.groups.size(), 6u);
  EXPECT_FALSE(b.IsBox(8));
}

TEST(BlockTotalsRecord, RefusesGridsThatCannotBePlayed) {
  BlockTotals b;
  std::string r = Sample("017STEPS.PUZ");
  std::string ragged = r;
  ragged[32 + 3] = ' ';  // row 2 shorter than row 1
  EXPECT_FALSE(ParseBlockTotals(ragged, b));
  std::string zero = r;
  zero[32 + 1] = '0';
  EXPECT_FALSE(ParseBlockTotals(zero, b));
  EXPECT_FALSE(ParseBlockTotals(std::string(kRecordSize01, ' '), b));
  std::string sumsOnly = r;
  for (int i : {33, 34, 65, 66, 67, 98, 99}) sumsOnly[static_cast<std::size_t>(i)] = '\xB0';
  EXPECT_FALSE(ParseBlockTotals(sumsOnly, b));
}

TEST(BlockTotalsSave, DigitsAndPencilMarksByteForByte) {
  BlockTotals b;
  ASSERT_TRUE(ParseBlockTotals(Sample("017STEPS.PUZ"), b));
  EnterDigit01(b, 6, '9');
  ToggleMark01(b, 7, 3);
  ToggleMark01(b, 7, 8);
  ToggleMark01(b, 16, 1);
  ToggleMark01(b, 16, 1);  // twice: off again
  const std::string save = PackBlockTotalsSave(b);
  ASSERT_EQ(save.size(), 10752u);
  EXPECT_EQ(save.substr(32, 32), " 9" + std::string(30, ' '));
  EXPECT_EQ(save.substr(4608 + 9 * 6, 9), "  3    8 ");
  EXPECT_EQ(save.substr(4608 + 9 * 15, 9), std::string(9, ' '));
  BlockTotals again;
  ASSERT_TRUE(ParseBlockTotals(Sample("017STEPS.PUZ"), again));
  ApplyBlockTotalsSave(save, again);
  EXPECT_EQ(PackBlockTotalsSave(again), save);
}

// The largest grid the screen shows, 19 x 28: 532 cells, the last one's marks well inside the
// field; a save full of marks gives each box only the digits in their places.
TEST(BlockTotalsSave, MarksOnlyInTheirPlaceToTheLastCellOfTheLargestGrid) {
  std::string record(kRecordSize01, ' ');
  for (int r = 0; r < 19; ++r) {
    for (int c = 0; c < 28; ++c) record[static_cast<std::size_t>(32 * r + c)] = r == 0 || c == 0 ? '\xB0' : '5';
  }
  BlockTotals b;
  ASSERT_TRUE(ParseBlockTotals(record, b));
  std::string save(kRecordSize01, ' ');
  for (int i = 4608; i < 10752; ++i) save[static_cast<std::size_t>(i)] = "123456789"[(i - 4608) % 9];
  save[4608 + 9 * 40 + 2] = '7';   // mark 3 of cell 41 holds a 7: blank
  save[4608 + 9 * 41 + 0] = '\0';  // NUL: blank
  ApplyBlockTotalsSave(save, b);
  EXPECT_EQ(b.Marks(34), "123456789");
  EXPECT_EQ(b.Marks(41), "12 456789");
  EXPECT_EQ(b.Marks(42), " 23456789");
  EXPECT_EQ(b.Marks(532), "123456789");
  EXPECT_EQ(b.Marks(1), "         ");   // a sum cell holds no marks
  const std::string packed = PackBlockTotalsSave(b);
  EXPECT_EQ(packed.substr(4608 + 9 * 531, 9), "123456789");
  // Past the last cell the save's marks belong to no cell: blank.
  EXPECT_EQ(packed.substr(4608 + 9 * 532), std::string(10752 - 4608 - 9 * 532, ' '));
}

TEST(BlockTotalsRules, GiveAskCompleteAndTheSolvedTest) {
  BlockTotals b;
  ASSERT_TRUE(ParseBlockTotals(Sample("017STEPS.PUZ"), b));
  EXPECT_EQ(Evaluate01(b), shell::SolvedState::kOpen);
  EXPECT_TRUE(AskNumber01(b, 6));
  EXPECT_FALSE(AskNumber01(b, 6));  // already right: nothing changes
  ToggleMark01(b, 11, 5);
  bool found = false;
  const auto changed = GiveAnswer01(b, 11, found);  // across 10..12 and down 7, 11, 15
  EXPECT_TRUE(found);
  EXPECT_EQ(changed, (std::vector<int>{10, 11, 12, 7, 15}));
  EXPECT_EQ(b.Marks(11), "    5    ");  // the give commands leave the marks stored
  EnterDigit01(b, 16, '1');
  EXPECT_EQ(Evaluate01(b), shell::SolvedState::kWrong);
  EXPECT_EQ(WrongBoxes01(b), std::vector<int>{16});
  Complete01(b);
  EXPECT_EQ(Evaluate01(b), shell::SolvedState::kSolved);
}

// Groups of 017STEPS: across 6-7, 10-12, 15-16; down 6-10, 7-11-15, 12-16.
TEST(BlockTotalsRules, CursorKeysAndTheKeyThatFollows) {
  BlockTotals b;
  ASSERT_TRUE(ParseBlockTotals(Sample("017STEPS.PUZ"), b));
  EnterDigit01(b, 7, '8');
  struct Case {
    int key;
    int from;
    int to;
    int follows;
  };
  const Case cases[] = {
      {lib::kKeyTab, 6, 10, lib::kKeyAltRight},       // the next empty box; 7 is filled
      {lib::kKeyShiftTab, 6, 16, lib::kKeyAltLeft},   // back round to the last
      {lib::kKeyAltRight, 16, 6, lib::kKeyAltRight},
      {lib::kKeyReturn, 7, 10, lib::kKeyReturn},      // the next group start, either direction
      {lib::kKeyReturn, 16, 6, lib::kKeyReturn},
      {lib::kKeyCtrlDown, 7, 12, lib::kKeyCtrlDown},  // down groups only
      {lib::kKeyCtrlLeft, 10, 6, lib::kKeyCtrlLeft},
      {lib::kKeyHome, 12, 10, lib::kKeyRight},        // column 2
      {lib::kKeyPgUp, 15, 7, lib::kKeyDown},          // row 2
      {lib::kKeyRight, 7, 8, lib::kKeyRight},         // a sum cell: the slide goes on from there
      {'5', 6, 6, '5'},
  };
  for (const Case& c : cases) {
    int cell = c.from;
    EXPECT_EQ(MoveCursor01(b, c.key, cell), c.follows) << c.key << " from " << c.from;
    EXPECT_EQ(cell, c.to) << c.key << " from " << c.from;
  }
  for (int k : {6, 10, 11, 12, 15, 16}) EnterDigit01(b, k, '1');
  int cell = 11;
  EXPECT_EQ(MoveCursor01(b, lib::kKeyTab, cell), lib::kKeyAltRight);
  EXPECT_EQ(cell, 11);  // a full grid: Tab leaves the cursor where it is
}

class BlockTotalsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ParseBlockTotals(Sample("017STEPS.PUZ"), b));
    l = LayOut01(4, 4);
  }
  BlockTotals b;
  Layout01 l;
};

TEST_F(BlockTotalsScreen, LayoutOfFifteenByFifteen) {
  const Layout01 big = LayOut01(15, 15);
  EXPECT_EQ(big.rowX, 242);
  EXPECT_EQ(big.rowY1, 114);
}

TEST_F(BlockTotalsScreen, SumsSitOnTheirDiagonalsAndMarksInThreeRows) {
  std::string save(kRecordSize01, ' ');
  save.replace(4608 + 9 * 6, 9, "123456789");  // cell 7
  auto h = Harness(kBlockTotalsRow, "01", Sample("017STEPS.PUZ"), save);
  ASSERT_TRUE(h.Parsed());
  // Cell 5 (row 2, column 1): across 17, two digits at (x + 9, y + 1).
  const int x = l.X(1);
  const int y = l.Y(2);
  EXPECT_GT(CountColour(x + 9, y + 1, x + 24, y + 12, col::kWhite), 5);
  EXPECT_EQ(CountColour(x - 4, y + 21, x + 12, y + 32, col::kWhite), 0);  // no down sum
  EXPECT_EQ(playra_test::Pixel(x - 7, y), col::kDarkGrey);  // the diagonal's top end
  EXPECT_EQ(playra_test::Pixel(x + 26, y + 33), col::kDarkGrey);
  // Cell 1 (no sums): plain black.
  EXPECT_EQ(CountColour(l.X(1) - 7, l.Y(1), l.X(1) + 26, l.Y(1) + 33, col::kBlack), 34 * 34);
  // Cell 7 (row 2, column 3): nine marks, each at its place in light cyan.
  const int mx = l.X(3);
  const int my = l.Y(2);
  for (int d = 1; d <= 9; ++d) {
    EXPECT_GT(CountColour(MarkX01(mx, d), MarkY01(my, d), MarkX01(mx, d) + 7, MarkY01(my, d) + 11,
                          col::kLightCyan), 3) << d;
  }
  EXPECT_EQ(MarkX01(100, 1), 96);
  EXPECT_EQ(MarkX01(100, 6), 118);
  EXPECT_EQ(MarkY01(100, 7), 122);
}

TEST_F(BlockTotalsScreen, KeysThroughTheEngine) {
  auto h = Harness(kBlockTotalsRow, "01", Sample("017STEPS.PUZ"));
  ASSERT_TRUE(h.Parsed());
  h.Key('a');  // no entry; the pass slides from cell 1 to the first box, 6
  h.Key('0');  // no entry
  h.Key(lib::kKeyAlt1 - 4);  // Alt-5: a mark
  const std::string marked = h.engine().PackSave();
  EXPECT_EQ(marked.substr(4608 + 9 * 5, 9), "    5    ");
  h.Key('7');  // a digit clears the marks
  std::string save = h.engine().PackSave();
  EXPECT_EQ(save.substr(33, 1), "7");
  EXPECT_EQ(save.substr(4608 + 9 * 5, 9), std::string(9, ' '));
  h.Key(':');  // the colon erases like Space
  EXPECT_EQ(h.engine().PackSave().substr(33, 1), " ");
  h.Key(lib::kKeyTab);  // the next empty box: 7
  h.Key('8');
  EXPECT_EQ(h.engine().PackSave().substr(32, 4), "  8 ");
  h.Key(lib::kKeyCtrlHome);  // to cell 1, which slides right to 6
  h.Key('9');
  EXPECT_EQ(h.engine().PackSave().substr(32, 4), " 98 ");
}

TEST(BlockTotalsSamples, EverySampleParsesAndCompleteSolvesIt) {
  const auto samples = playra_test::SamplePuzzlesOf("01");
  EXPECT_GE(samples.size(), 2u);
  for (const auto& s : samples) {
    EXPECT_EQ(s.record.size(), static_cast<std::size_t>(kRecordSize01)) << s.name;
    BlockTotals b;
    ASSERT_TRUE(ParseBlockTotals(s.record, b)) << s.name;
    // Every group's sum is the sum of its solution digits.
    for (const WordRecord& g : b.groups) {
      int sum = 0;
      for (int c : RunCells(b.grid, g.start, g.length, g.dir)) sum += b.Solution(c) - '0';
      const int sumCell = g.dir == kAcross ? g.start - 1 : g.start - b.grid.cols;
      EXPECT_EQ(g.dir == kAcross ? b.AcrossSum(sumCell) : b.DownSum(sumCell), sum) << s.name;
    }
    Complete01(b);
    EXPECT_EQ(Evaluate01(b), shell::SolvedState::kSolved) << s.name;
  }
}

}  // namespace
