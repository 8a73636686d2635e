// PLAYR-A's letter-arithmetic engine run in process on the headless machine: keys typed from a
// script, then the saved game's bytes, the puzzle's files and the pixels of problem and grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "digit_records.h"
#include "lib/gfx/gfx_state.h"
#include "support/play_dir.h"
#include "support/sample_puzzles.h"
#include "support/screen_probe.h"
#include "shell/context/suite_keys.h"

namespace playra_test {
namespace {

// P 0, A 1, T 2, H 3, F 4, I 5, N 6, D 7, E 8, R 9. Grid rows: A D E F H I N P R T.
const std::string kKey = "PATHFINDER";
const std::string kSum = "302SUM01";

// 51 + 30 = 81, 462 + 40 = 502, 9087 + 321 = 9408: lines of 11 from x 570, y 153 + 48 (r - 1).
std::string SumPuzzle(bool difference = false) {
  return SumRecord(kKey, {51, 30, 462, 40, 9087, 321}, difference);
}

// The help grid: columns from x 96 every 36 pixels, row r at y 163 + 36 (r - 1), the answer
// row at 559, the digit labels at 595.
int ColumnX(int col) { return 96 + 36 * (col - 1); }
int RowY(int row) { return 163 + 36 * (row - 1); }
constexpr int kAnswerY = 559;

// Pixels of a colour in the glyph cell of a doubled FontA character at (x, y).
int InCell(int x, int y, int colour) { return CountColour(x, y, x + 15, y + 27, colour); }
int InGridCell(int row, int col, int colour) { return InCell(ColumnX(col), RowY(row), colour); }
int InAnswer(int col, int colour) { return InCell(ColumnX(col), kAnswerY, colour); }
// Problem line r, column c of the sums.
int InProblem(int r, int c, int colour) { return InCell(570 + 36 * (c - 1), 153 + 48 * (r - 1), colour); }

std::string Answer(const std::string& letters) {
  std::string row = letters;
  row.resize(10, ' ');
  return row;
}

class LetterArithmeticEngine : public ::testing::Test {
 protected:
  void SetUp() override { dir.WritePuzzle(kSum, SumPuzzle()); }
  platform::ProgramEnd Run(const std::string& script, const std::string& type = "30") {
    return dir.Run(script, TailFor(type));
  }
  std::string Save() { return PlayDir::ReadFile(dir.play() / (kSum + ".SAV")).value_or(""); }
  PlayDir dir;
};

TEST_F(LetterArithmeticEngine, TypedLettersGoUnderTheCursorAndOnlyTheAnswerRowIsSaved) {
  const std::string puzBefore = *PlayDir::ReadFile(dir.play() / (kSum + ".PUZ"));
  EXPECT_EQ(Run("p a F2").status, 3);
  EXPECT_EQ(Save(), Answer("PA") + std::string(142, '\0'));
  EXPECT_EQ(*PlayDir::ReadFile(dir.play() / (kSum + ".PUZ")), puzBefore) << "loading never writes";
  EXPECT_GT(InAnswer(1, 10), 0);
  EXPECT_GT(InAnswer(2, 10), 0);
  EXPECT_EQ(InAnswer(3, 10), 0);
}

TEST_F(LetterArithmeticEngine, ASaveKeepsTheBytesAfterTheAnswerRowAndAShortOneIsIgnored) {
  const std::string tail(142, 'x');
  dir.WriteSave(kSum, Answer("  T") + tail);
  EXPECT_EQ(Run("Right h F2").status, 3);
  EXPECT_EQ(Save(), Answer(" HT") + tail);

  dir.WriteSave(kSum, (Answer("  T") + tail).substr(0, 151));
  EXPECT_EQ(Run("F2").status, 3);
  EXPECT_EQ(Save(), Answer("") + std::string(142, '\0'));
}

TEST_F(LetterArithmeticEngine, ASavedGameBringsBackTheDigitsInTheProblemAndGrid) {
  // T above 2 (the cursor goes on to digit 3), then R could be 3 and P cannot: only the
  // choice is saved.
  EXPECT_EQ(Run("Right Right t Up Up Enter Up Space F2").status, 3);
  ASSERT_EQ(Save().substr(0, 10), Answer("  T"));
  EXPECT_GT(InGridCell(9, 4, 15), 0);
  EXPECT_GT(InGridCell(8, 4, 12), 0);

  EXPECT_EQ(Run("").status, 3);
  EXPECT_GT(InProblem(5, 11, 2), 0) << "T of 462 stands as a green 2";
  EXPECT_GT(InProblem(7, 11, 2), 0) << "T of 502 too";
  EXPECT_EQ(InProblem(7, 11, 1), 0);
  EXPECT_GT(InGridCell(10, 3, 10), 0);  // T's row (10), digit 2's column
  EXPECT_GT(InGridCell(10, 1, 8), 0);
  EXPECT_GT(InGridCell(9, 3, 8), 0);
  EXPECT_GT(InAnswer(3, 10), 0);
  EXPECT_GT(InGridCell(9, 4, 7), 0) << "the marks are dim again";
  EXPECT_EQ(InGridCell(9, 4, 15), 0);
  EXPECT_GT(InGridCell(8, 4, 7), 0);
  EXPECT_EQ(InGridCell(8, 4, 12), 0);
}

TEST_F(LetterArithmeticEngine, RestartGoesBackToTheLastSave) {
  EXPECT_EQ(Run("p F2 a F5 F2").status, 3);
  EXPECT_EQ(Save().substr(0, 10), Answer("P"));
}

TEST_F(LetterArithmeticEngine, ChosenLettersTurnIntoDigitsAcrossTheProblem) {
  // I (5) stands in line 1 (51 = I A); A (1) also in the result line 3 (81 = E A).
  EXPECT_EQ(Run("Right Right Right Right Right i").status, 3);
  EXPECT_GT(InProblem(1, 10, 2), 0) << "I of 51 is now a green 5";
  EXPECT_EQ(InProblem(1, 10, 4), 0);
  EXPECT_GT(InProblem(1, 11, 4), 0) << "A of 51 is still a red letter";
  EXPECT_GT(InProblem(3, 11, 1), 0) << "A of 81 is still a blue letter";
  // The grid: I's row (6) and digit 5's column (6).
  EXPECT_GT(InGridCell(6, 6, 10), 0);
  EXPECT_GT(InGridCell(6, 1, 8), 0);
  EXPECT_GT(InGridCell(1, 6, 8), 0);
  EXPECT_GT(InGridCell(1, 1, 7), 0);
  EXPECT_EQ(InGridCell(1, 1, 8), 0);

  // Return on the answer cell takes the choice back: the letters return, the grid is dim.
  EXPECT_EQ(Run("Right Right Right Right Right i Left Enter").status, 3);
  EXPECT_GT(InProblem(1, 10, 4), 0);
  EXPECT_EQ(InProblem(1, 10, 2), 0);
  EXPECT_GT(InGridCell(6, 6, 7), 0);
  EXPECT_EQ(InGridCell(6, 6, 10), 0);
  EXPECT_GT(InGridCell(6, 1, 7), 0);

  // A blue operand letter turns green too.
  EXPECT_EQ(Run("Right a").status, 3);
  EXPECT_GT(InProblem(3, 11, 2), 0);
  EXPECT_EQ(InProblem(3, 11, 1), 0);
}

TEST_F(LetterArithmeticEngine, MarksShowInTheirColours) {
  // Row P is 8. Up three times: row 8 over digit 0, where P belongs.
  EXPECT_EQ(Run("Up Up Up F8 Space Right Enter").status, 3);
  EXPECT_GT(InGridCell(8, 1, 15), 0) << "asked and right: bright white";
  EXPECT_GT(InGridCell(8, 2, 12), 0) << "Space: cannot be";
  EXPECT_GT(InGridCell(8, 3, 15), 0) << "Return: could be";
  EXPECT_GT(InGridCell(8, 4, 7), 0);
  EXPECT_EQ(Save(), "") << "marks are not saved by themselves";
}

TEST_F(LetterArithmeticEngine, PastTheLastAnswerCellTheCursorGoesToTheFirstGridCell) {
  // p lands above digit 9; the next key acts on row 1, column 1: a goes above digit 0 and the
  // cursor below it, t replaces it.
  EXPECT_EQ(Run("End p a t F2").status, 3);
  EXPECT_EQ(Save().substr(0, 10), "T        P");

  std::filesystem::remove(dir.play() / (kSum + ".SAV"));
  EXPECT_EQ(Run("End p Space").status, 3);
  EXPECT_GT(InGridCell(1, 1, 12), 0) << "Space acted on the first grid cell";
  EXPECT_EQ(Pixel(ColumnX(1) - 4, RowY(1) - 2), 11) << "the cursor outline is there";
}

TEST_F(LetterArithmeticEngine, GiveAnswerWritesTheHighlightedDigitsLetter) {
  EXPECT_EQ(Run("Right Right F7 F2").status, 3);
  EXPECT_EQ(Save().substr(0, 10), Answer("  T"));
  // From the saved game: R above 9, then position 1 (row A, digit 0) gets P.
  EXPECT_EQ(Run("End F7 F7 F2").status, 3);
  EXPECT_EQ(Save().substr(0, 10), "P T      R");
}

TEST_F(LetterArithmeticEngine, ShowErrorsAndTheAltKeysOfTheCommands) {
  // a above 0 (wrong), Alt-G gives T above 2 (right), F9 marks only the wrong one.
  EXPECT_EQ(Run("a Right A-G F9").status, 3);
  EXPECT_GT(InAnswer(1, 12), 0);
  EXPECT_EQ(InAnswer(3, 12), 0);
  EXPECT_GT(InAnswer(3, 10), 0);
  // The red stays only until the grid is drawn again.
  EXPECT_EQ(Run("a A-E Right Right Right Up Enter").status, 3);
  EXPECT_EQ(InAnswer(1, 12), 0);
  EXPECT_GT(InAnswer(1, 10), 0);
}

TEST_F(LetterArithmeticEngine, AFullWrongAnswerRowShowsItsErrorsAtOnce) {
  EXPECT_EQ(Run("a p t h f i n d e r").status, 3);
  EXPECT_GT(InAnswer(1, 12), 0);
  EXPECT_GT(InAnswer(2, 12), 0);
  EXPECT_EQ(InAnswer(3, 12), 0);
  EXPECT_GT(InAnswer(3, 10), 0);
  EXPECT_TRUE(dir.Exists(kSum + ".PUZ"));
}

TEST_F(LetterArithmeticEngine, SolvingDeletesBothFilesAndShowsTheBanner) {
  EXPECT_EQ(Run("F2 p a t h f i n d e r").status, 3);  // the solved state waits for keys
  EXPECT_FALSE(dir.Exists(kSum + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kSum + ".SAV"));
  EXPECT_EQ(Pixel(2, 766), 2);  // the green bar
  EXPECT_GT(CountColour(0, 725, 1023, 767, 14), 0);
  EXPECT_GT(CountColour(0, 725, 1023, 767, 6), 0);
  EXPECT_GT(InProblem(1, 10, 2), 0) << "the problem stands in digits";
}

TEST_F(LetterArithmeticEngine, CompleteAsksFirstAndSolvedStateSavesNothing) {
  EXPECT_EQ(Run("F6 n F2").status, 3);
  EXPECT_EQ(Save().substr(0, 10), Answer(""));
  const platform::ProgramEnd end = Run("F6 y F2 F5 Esc");
  EXPECT_EQ(end.program, "CPU.EXE");
  EXPECT_EQ(end.tail, shell::keys::kReturnTail);
  EXPECT_FALSE(dir.Exists(kSum + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kSum + ".SAV"));
}

// The grid, the answer row and the problem panel as drawn, pixel by pixel.
std::vector<int> BoardPixels() { return playra_test::RegionPixels(92, RowY(1), 1023, 766); }

TEST_F(LetterArithmeticEngine, FontAAndHalfTheCellWidthAfterMenuHelpAndTheCompleteBox) {
  // Menu and Complete box leave advance 10, help FontA with the frame's advance; letters and
  // digits typed afterwards look as they do without them.
  EXPECT_EQ(Run("i a").status, 3);
  const std::vector<int> plain = BoardPixels();
  for (const std::string prefix : {"F10 Esc", "F1 Esc", "F6 n", "A-M Esc A-C n A-H Esc"}) {
    EXPECT_EQ(Run(prefix).status, 3) << prefix;
    EXPECT_EQ(lib::GfxGetState().fontRows, 14) << prefix;
    EXPECT_EQ(lib::GfxGetState().advance, 18) << prefix;
    EXPECT_EQ(Run(prefix + " i a").status, 3) << prefix;
    EXPECT_EQ(BoardPixels(), plain) << prefix;
  }
}

TEST_F(LetterArithmeticEngine, ScreenLayoutStandsWhereItBelongs) {
  EXPECT_EQ(Run("").status, 3);
  EXPECT_EQ(Pixel(512, 40), 15);  // the white problem panel
  EXPECT_EQ(Pixel(511, 40), 0);
  // The rule over the digit labels, y 593 from x 92 to 445.
  EXPECT_EQ(Pixel(92, 593), 14);
  EXPECT_EQ(Pixel(445, 593), 14);
  EXPECT_NE(Pixel(91, 593), 14);
  EXPECT_NE(Pixel(446, 593), 14);
  EXPECT_GT(InCell(ColumnX(10), 595, 15), 0);  // the label 9
  // The cursor over digit 0 of the answer row: outline (92,557)-(115,588), 0.8 x 36 = 28.8
  // rounded to 29; the label box (93,594)-(113,624).
  EXPECT_EQ(Pixel(92, 557), 11);
  EXPECT_EQ(Pixel(115, 588), 11);
  EXPECT_EQ(Pixel(100, 589), 0);
  EXPECT_EQ(Pixel(116, 557), 0);
  EXPECT_EQ(Pixel(93, 594), 9);
  EXPECT_EQ(Pixel(113, 624), 9);
  EXPECT_EQ(Pixel(93, 625), 0);
  EXPECT_EQ(Pixel(114, 600), 0);
  // Sum signs of the first problem (result 81 in columns 10 and 11, g = 888, y3 = 249).
  EXPECT_EQ(Pixel(888, 244), 6);
  EXPECT_EQ(Pixel(961, 244), 6);
  EXPECT_EQ(Pixel(962, 244), 15);
  EXPECT_EQ(Pixel(865, 232), 6);  // minus
  EXPECT_EQ(Pixel(879, 231), 6);
  EXPECT_EQ(Pixel(873, 226), 6);  // the plus sign's upright
  EXPECT_EQ(Pixel(871, 237), 6);
  EXPECT_GT(InProblem(1, 10, 4), 0);  // a red letter
  EXPECT_GT(InProblem(3, 10, 1), 0);  // a blue result letter
  EXPECT_EQ(CountColour(512, 33, 1023, 767, 2), 0) << "no digits before a choice";
}

TEST_F(LetterArithmeticEngine, DifferencesHaveNoPlusSign) {
  dir.WritePuzzle("312DIF01", SumPuzzle(true));
  EXPECT_EQ(Run("", "31").status, 3);
  EXPECT_EQ(Pixel(865, 232), 6);
  EXPECT_EQ(Pixel(873, 226), 15);
}

// A result shorter than the line above it: the minus sign stands left of the problem's leftmost
// line, as it does when the lines are of equal length, and not in the cell of the first letter
// of the number subtracted, where it would read as that letter underlined.
TEST_F(LetterArithmeticEngine, TheMinusSignOfAShortResultStandsLeftOfItsProblem) {
  struct Case {
    const char* name;
    std::string record;
    int leftmost;    // the first column of the problem's leftmost line
    int subtracted;  // the first column of the number subtracted (line 2)
  };
  const std::vector<SamplePuzzle> samples = SamplePuzzlesOf("31");
  const auto sample =
      std::find_if(samples.begin(), samples.end(), [](const SamplePuzzle& s) { return s.name == "313LD001.PUZ"; });
  ASSERT_NE(sample, samples.end());
  const Case cases[] = {
      {"313LD001", sample->record, 7, 7},  // SHRIH - CUHRC = URRD
      {"312DIF02", SumRecord(kKey, {1005, 950, 462, 40, 9087, 321}, true), 8, 9},  // 1005 - 950 = 55
  };
  // Both have 11 lines of 48 from y 153 and columns from x 570 every 36: problem 1's result is
  // line 3 at y 249, its minus sign 15 x 2 pixels at y 231 and 232.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.WritePuzzle(c.name, c.record);
    for (const char* script : {"", "p Space"}) {  // as loaded, and after a redraw
      SCOPED_TRACE(script);
      ASSERT_EQ(Run(script, "31").status, 3);
      const int end = 570 + 36 * (c.leftmost - 1) - 6 - 9;
      EXPECT_EQ(Pixel(end - 14, 232), 6);
      EXPECT_EQ(Pixel(end, 231), 6);
      EXPECT_EQ(Pixel(end + 1, 232), 15);
      EXPECT_EQ(Pixel(end - 15, 231), 15);
      const int cell = 570 + 36 * (c.subtracted - 1);
      EXPECT_EQ(CountColour(cell, 203, cell + 35, 243, 6), 0) << "black in the subtracted number's first cell";
      EXPECT_GT(InProblem(2, c.subtracted, 4), 0) << "its letter is there";
    }
    std::filesystem::remove(dir.play() / (std::string(c.name) + ".PUZ"));
  }
}

TEST_F(LetterArithmeticEngine, LongDivisionHasItsBracket) {
  // 98765 / 43: line width 8 from x 624, 10 lines of 48 from y 177; the bracket at x 712.
  dir.WritePuzzle("113DIV01", QuotientRecord(kKey, 98765, 43));
  EXPECT_EQ(Run("", "11").status, 3);
  EXPECT_EQ(Pixel(712, 240), 6);
  EXPECT_EQ(Pixel(711, 268), 6);
  EXPECT_EQ(Pixel(713, 240), 15);
  EXPECT_EQ(Pixel(711, 269), 15);
  EXPECT_EQ(Pixel(912, 220), 6);
  EXPECT_EQ(Pixel(913, 220), 15);
  // The first product (86 in dividend columns 1 and 2, line 3) is underlined at line 4.
  EXPECT_EQ(Pixel(732 - 4, 273 + 48 - 5), 6);
  EXPECT_EQ(Pixel(732 - 4 + 73, 273 + 48 - 5), 6);
}

TEST_F(LetterArithmeticEngine, RecordsThatCannotBePlayedAreRefused) {
  dir.WritePuzzle(kSum, RawRecord11("PATHFINDEP", "", "", "", {"IA", "HP", "EA"}));
  const platform::ProgramEnd end = Run("Space");  // the message box's key
  EXPECT_EQ(end.program, "CPU.EXE");
  EXPECT_TRUE(dir.Exists(kSum + ".PUZ"));

  dir.WritePuzzle(kSum, RawRecord11(kKey, "", "", "", {"IA", "HP", "EA"}));
  EXPECT_EQ(Run("Space").program, "CPU.EXE") << "only one of three problems";
}

}  // namespace
}  // namespace playra_test
