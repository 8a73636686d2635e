// PLAYR-A's Clue Digits engine run in process on the headless machine: keys typed from a
// script, then the saved game's bytes, the puzzle's files and the pixels of clues and grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "digit_records.h"
#include "lib/gfx/gfx_state.h"
#include "support/play_dir.h"
#include "support/screen_probe.h"

namespace playra_test {
namespace {

// A = 3, B = 4, C = 5, D = 1, E = 2: the digits 1 to 5 belong to D E A B C.
const std::string kName = "182CLUE1";
const std::vector<std::string> kClues = {"A + D + B = 8", "E + A - D = 4", "C IS ODD"};
std::string Puzzle() { return Record18(5, "34512", kClues); }

// Clues of 13 characters, 5 letters: cells of 32, margin 157, grid from x 157 with the digit
// labels at y 495; grid row r at y 271 + 32 (r - 1), the answer row at 463. The clue panel
// from x 396; clue lines 48 apart from y 344.
constexpr int kX0 = 157;
constexpr int kY0 = 495;
constexpr int kAnswerY = 463;
int ColumnX(int col) { return kX0 + 32 * (col - 1); }
int RowY(int row) { return 271 + 32 * (row - 1); }

// Pixels of a colour in the glyph cell of a doubled FontB character at (x, y).
int InCell(int x, int y, int colour) { return CountColour(x, y, x + 15, y + 23, colour); }
int InAnswer(int col, int colour) { return InCell(ColumnX(col), kAnswerY, colour); }
int InGridCell(int row, int col, int colour) { return InCell(ColumnX(col), RowY(row), colour); }

std::string SaveOf(const std::string& answer, const std::string& rest = std::string(1280, '\0')) {
  std::string row = answer;
  row.resize(25, ' ');
  return std::string(2, '\0') + row + rest;
}

class ClueDigitsEngine : public ::testing::Test {
 protected:
  void SetUp() override { dir.WritePuzzle(kName, Puzzle()); }
  platform::ProgramEnd Run(const std::string& script) { return dir.Run(script, TailFor("18")); }
  std::string Save() { return PlayDir::ReadFile(dir.play() / (kName + ".SAV")).value_or(""); }
  void DropSave() { std::filesystem::remove(dir.play() / (kName + ".SAV")); }
  PlayDir dir;
};

TEST_F(ClueDigitsEngine, TypedLettersAreSavedInBytesTwoToTwentySix) {
  EXPECT_EQ(Run("d e F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("DE"));
  EXPECT_GT(InAnswer(1, 10), 0);
  EXPECT_GT(InAnswer(2, 10), 0);
  EXPECT_GT(InGridCell(4, 1, 10), 0);  // D chosen for 1
  EXPECT_GT(InGridCell(4, 3, 8), 0);
  EXPECT_GT(InGridCell(1, 3, 7), 0);
}

TEST_F(ClueDigitsEngine, LettersBeyondTheLetterCountAreIgnored) {
  EXPECT_EQ(Run("f z a F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("A"));
}

TEST_F(ClueDigitsEngine, ASaveKeepsTheOtherBytesAndAShortOneIsIgnored) {
  const std::string rest(1280, 'x');
  dir.WriteSave(kName, std::string("qq") + "  A" + std::string(22, ' ') + rest);
  EXPECT_EQ(Run("b F2").status, 3);
  EXPECT_EQ(Save(), std::string("qq") + "B A" + std::string(22, ' ') + rest);

  dir.WriteSave(kName, SaveOf("DEABC").substr(0, 1306));
  EXPECT_EQ(Run("F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("")) << "a short save is neither loaded nor taken as solved";
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
}

TEST_F(ClueDigitsEngine, PastTheLastAnswerCellALetterGoesOnAtTheFirstAnswerCell) {
  EXPECT_EQ(Run("End a b c F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("BC  A"));
  EXPECT_EQ(Pixel(ColumnX(3) - 4, kAnswerY - 2), 11) << "the cursor waits above digit 3";

  // Give Answer there goes on at position 1: the first grid cell.
  DropSave();
  EXPECT_EQ(Run("End F7 Space").status, 3);
  EXPECT_GT(InAnswer(5, 10), 0);  // C above 5
  EXPECT_GT(InGridCell(1, 1, 12), 0) << "Space acted on row A, digit 1";
}

TEST_F(ClueDigitsEngine, SolvingDeletesBothFilesAndShowsTheBanner) {
  EXPECT_EQ(Run("F2 d e a b c").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kName + ".SAV"));
  EXPECT_EQ(Pixel(2, 766), 2);
  EXPECT_GT(CountColour(0, 725, 1023, 767, 14), 0);
}

TEST_F(ClueDigitsEngine, AFullWrongAnswerRowShowsItsErrorsAtOnce) {
  EXPECT_EQ(Run("e d a b c").status, 3);
  EXPECT_GT(InAnswer(1, 12), 0);
  EXPECT_GT(InAnswer(2, 12), 0);
  EXPECT_EQ(InAnswer(3, 12), 0);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
}

// The grid and the answer row as drawn, pixel by pixel.
std::vector<int> GridPixels() { return playra_test::RegionPixels(kX0, RowY(1), ColumnX(6) - 1, kY0 - 1); }

TEST_F(ClueDigitsEngine, FontBIsInForceAgainAfterMenuHelpAndTheCompleteBox) {
  // Menu, help and the Complete box register FontA or change the advance; FontB and the
  // advance the puzzle plays at come back, so letters typed afterwards look as they do without
  // them.
  EXPECT_EQ(Run("").status, 3);
  const lib::GfxDrawing playing = lib::GfxKeepDrawing();
  ASSERT_EQ(playing.fontRows, 12);
  EXPECT_EQ(Run("d e").status, 3);
  const std::vector<int> plain = GridPixels();
  for (const std::string prefix : {"F10 Esc", "F1 Esc", "A-H F1", "F6 n", "A-M Esc F6 n F1 Esc"}) {
    EXPECT_EQ(Run(prefix).status, 3) << prefix;
    const lib::GfxDrawing after = lib::GfxKeepDrawing();
    EXPECT_EQ(after.fontRows, 12) << prefix;
    EXPECT_TRUE(after.font == playing.font) << prefix;
    EXPECT_EQ(after.advance, playing.advance) << prefix;
    EXPECT_EQ(Run(prefix + " d e").status, 3) << prefix;
    EXPECT_EQ(GridPixels(), plain) << prefix;
  }
}

TEST_F(ClueDigitsEngine, ScreenLayoutStandsWhereItBelongs) {
  EXPECT_EQ(Run("").status, 3);
  EXPECT_EQ(Pixel(396, 40), 15);  // the clue panel
  EXPECT_EQ(Pixel(395, 40), 0);
  EXPECT_GT(CountColour(396, 344, 1023, 367, 4), 0);  // clue 1, red
  EXPECT_GT(CountColour(396, 440, 1023, 463, 4), 0);  // clue 3
  EXPECT_EQ(CountColour(396, 33, 1023, 343, 4), 0);
  EXPECT_EQ(CountColour(396, 464, 1023, 767, 4), 0);
  // The rule from x0 - 4 to x0 + 5 x 32 - 11 at y0 - 4.
  EXPECT_EQ(Pixel(153, 491), 14);
  EXPECT_EQ(Pixel(306, 491), 14);
  EXPECT_NE(Pixel(152, 491), 14);
  EXPECT_NE(Pixel(307, 491), 14);
  EXPECT_GT(InCell(ColumnX(7), kY0, 15), 0) << "labels 1 to 9 whatever the letter count";
  // The cursor over digit 1 of the answer row: 0.8 x 32 = 25.6 rounds to 26.
  EXPECT_EQ(Pixel(153, 461), 11);
  EXPECT_EQ(Pixel(174, 489), 11);
  EXPECT_EQ(Pixel(160, 490), 0);
  EXPECT_EQ(Pixel(175, 470), 0);
  EXPECT_EQ(Pixel(154, 494), 9);
  EXPECT_EQ(Pixel(172, 521), 9);
  EXPECT_EQ(Pixel(160, 522), 0);
  EXPECT_EQ(Pixel(173, 521), 0);
}

TEST_F(ClueDigitsEngine, ManyCluesStillEndAboveTheBottomOfTheScreen) {
  std::vector<std::string> clues;
  for (int k = 0; k < 32; ++k) clues.push_back(k % 2 ? "A IS NOT 2" : "B IS NOT 1");
  dir.WritePuzzle(kName, Record18(5, "34512", clues));
  EXPECT_EQ(Run("").status, 3);
  // Lines 22 apart from y 47: the last at 729.
  EXPECT_GT(CountColour(400, 729, 1023, 752, 4), 0);
  EXPECT_GT(CountColour(400, 47, 1023, 70, 4), 0);
  EXPECT_EQ(CountColour(400, 33, 1023, 46, 4), 0);

  // With 20 the formula stands: 36 apart from y 56.
  clues.resize(20);
  dir.WritePuzzle(kName, Record18(5, "34512", clues));
  EXPECT_EQ(Run("").status, 3);
  EXPECT_GT(CountColour(400, 56, 1023, 79, 4), 0);
  EXPECT_EQ(CountColour(400, 33, 1023, 55, 4), 0);
  EXPECT_GT(CountColour(400, 740, 1023, 763, 4), 0);
}

TEST_F(ClueDigitsEngine, RecordsThatCannotBePlayedAreRefused) {
  for (const std::string& record :
       {Record18(0, "", kClues), Record18(10, "1234567891", kClues), Record18(5, "34412", kClues),
        Record18(5, "30512", kClues)}) {
    dir.WritePuzzle(kName, record);
    const platform::ProgramEnd end = Run("Space");
    EXPECT_EQ(end.program, "CPU.EXE");
    EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
  }
}

}  // namespace
}  // namespace playra_test
