// Block Totals grids against the screen: a grid with more rows or columns than the screen shows
// is refused with its files kept; the largest one that fits keeps the marks of its last cell.
#include <gtest/gtest.h>

#include <string>

#include "lib/gfx/colours.h"
#include "playr-d/block_totals/block_totals_draw.h"
#include "playr-d/block_totals/block_totals_record.h"
#include "playr-d/playr_d_test.h"
#include "support/screen_probe.h"

namespace {

using playra_test::CountColour;
using playrd::kRecordSize01;
using playrd_test::PlayDirD;

// Sum cells in row 1 and column 1 (no sums shown), digits everywhere else.
std::string GridRecord(int rows, int cols) {
  std::string r(kRecordSize01, ' ');
  for (int i = 768; i < 2304; ++i) r[static_cast<std::size_t>(i)] = '\0';
  for (int row = 0; row < rows; ++row) {
    for (int c = 0; c < cols; ++c) {
      r[static_cast<std::size_t>(32 * row + c)] =
          row == 0 || c == 0 ? playrd::kSumCell01 : static_cast<char>('1' + (row + c) % 9);
    }
  }
  return r;
}

// Row 20 would climb into the header bar, column 29 start left of the screen.
TEST(BlockTotalsGridSize, AGridTheScreenCannotShowIsRefusedAndItsFilesKept) {
  const struct {
    int rows, cols;
  } cases[] = {{20, 28}, {19, 29}, {24, 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
    const std::string name = "011HUGE";
    std::string save(kRecordSize01, ' ');
    save.replace(4608, 9, "123456789");
    PlayDirD dir;
    dir.WritePuzzle(name, GridRecord(c.rows, c.cols));
    dir.WriteSave(name, save);
    const auto puz = PlayDirD::ReadFile(dir.play() / (name + ".PUZ"));
    // The message box takes the key; a grid that loaded would save on it and wait for the next.
    EXPECT_EQ(dir.RunD("F2", "01").program, "CPU.EXE");
    EXPECT_EQ(PlayDirD::ReadFile(dir.play() / (name + ".PUZ")), puz);
    EXPECT_EQ(PlayDirD::ReadFile(dir.play() / (name + ".SAV")), save);
  }
}

// 19 x 28: the last cell's marks are saved in their place and come back from the save, drawn.
TEST(BlockTotalsGridSize, TheLastCellOfTheLargestGridKeepsItsMarks) {
  const std::string name = "011LARGE";
  PlayDirD dir;
  dir.WritePuzzle(name, GridRecord(19, 28));
  EXPECT_EQ(dir.RunD("C-End A-2 A-9 A-5 A-2 A-7 F2", "01").status, 3);
  const auto save = PlayDirD::ReadFile(dir.play() / (name + ".SAV"));
  ASSERT_TRUE(save);
  ASSERT_EQ(save->size(), static_cast<std::size_t>(kRecordSize01));
  const std::size_t last = 4608 + 9 * (19 * 28 - 1);
  EXPECT_EQ(save->substr(last, 9), "    5 7 9");
  EXPECT_EQ(save->substr(last + 9), std::string(kRecordSize01 - last - 9, ' '));

  EXPECT_EQ(dir.RunD("F2", "01").status, 3);  // a new start, saved again
  EXPECT_EQ(PlayDirD::ReadFile(dir.play() / (name + ".SAV")), save);
  const playrd::Layout01 l = playrd::LayOut01(19, 28);
  const int x = l.X(28);
  const int y = l.Y(19);
  for (int d = 1; d <= 9; ++d) {
    const int cyan = CountColour(playrd::MarkX01(x, d), playrd::MarkY01(y, d), playrd::MarkX01(x, d) + 7,
                                 playrd::MarkY01(y, d) + 10, lib::colour::kLightCyan);
    if (d == 5 || d == 7 || d == 9) {
      EXPECT_GT(cyan, 3) << "mark " << d;
    } else {
      EXPECT_EQ(cyan, 0) << "mark " << d;
    }
  }
}

}  // namespace
