// Step Scrambles run in process on the headless machine: keys from a script, then the saved
// game's bytes, the puzzle's files and the pixels of the board.
#include <gtest/gtest.h>

#include "playr-b/play_b.h"
#include "playr-b/records_b.h"
#include "playr-b/step_scrambles/step_scrambles_draw.h"
#include "shell/context/suite_keys.h"
#include "support/screen_probe.h"

namespace playrb_test {
namespace {

using playra_test::CountColour;
using playra_test::Pixel;

const std::string kName = "067STEMS";
// 4 rows: top = (547 - 144) / 3 + 180 = 314; columns at x 503, 687, 855.
constexpr int kTop = 314;

std::string SolveScript() {
  std::string s;
  for (const char* w : {"pirates", "pirate", "tapir", "train", "rain", "air", "tread", "dart",
                        "rat", "storm", "sort", "rot"}) {
    for (const char* c = w; *c; ++c) s += std::string(1, *c) + " ";
    s += "Enter ";
  }
  return s;
}

class StepScramblesEngine : public ::testing::Test {
 protected:
  void SetUp() override { dir.WritePuzzle(kName, StemEnds06()); }
  PlayDir dir;
};

TEST_F(StepScramblesEngine, TypedWordIsSavedAndDrawnWhileTheEditGoesOn) {
  EXPECT_EQ(RunB(dir, "06", "p i r a t e s F2").status, 3);
  const std::string save = ReadSave(dir, kName);
  ASSERT_EQ(save.size(), 2328u);
  EXPECT_EQ(save.substr(0, 24), std::string(24, ' '));
  EXPECT_EQ(save.substr(24, 64), Pad("PIRATES", 64));
  EXPECT_EQ(save.substr(88), std::string(2328 - 88, ' '));

  EXPECT_GT(CountColour(503, kTop, 503 + 7 * 16, kTop + 30, 10), 100);  // green letters
  EXPECT_EQ(CountColour(687, kTop, 687 + 9 * 16, kTop + 30, 10), 0);    // word 2 still empty
  // The edit underline stands under position 8, the frame's panels around the board.
  EXPECT_GT(CountColour(503 + 7 * 16, kTop + 3 + 24, 503 + 8 * 16, kTop + 4 + 26, 10), 0);
  EXPECT_EQ(Pixel(445, 100), 2);   // dropped-letter panel
  EXPECT_EQ(Pixel(445, 700), 4);   // puzzle panel
  EXPECT_EQ(Pixel(440, 400), 6);   // black border
  EXPECT_EQ(Pixel(479, kTop), 15); // column line
}

TEST_F(StepScramblesEngine, DroppedLettersAppearOnceTheEditEnds) {
  const playrb::DroppedCells06 cells = playrb::DroppedCells(4);  // 12 cells of 26 from x 583
  EXPECT_EQ(cells.width, 26);
  EXPECT_EQ(cells.left, 583);
  RunB(dir, "06", "p i r a t e s Enter p i r a t e Enter");
  // Row 1's left dropped letter S, yellow in its column, and white in the group above.
  EXPECT_GT(CountColour(468 - 17, kTop - 3, 468 + 10, kTop + 30, 14), 20);
  EXPECT_GT(CountColour(583 + 26, 120, 583 + 2 * 26, 140, 15), 20);
  EXPECT_EQ(CountColour(583 + 2 * 26, 120, 583 + 3 * 26, 139, 15), 0);
}

TEST_F(StepScramblesEngine, SolvedByTypingDeletesBothFilesAndShowsTheBanner) {
  dir.WriteSave(kName, std::string(2328, ' '));
  EXPECT_EQ(RunB(dir, "06", SolveScript()).status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kName + ".SAV"));
  EXPECT_EQ(Pixel(2, 760), 2);                       // the green bar
  EXPECT_GT(CountColour(0, 725, 1023, 767, 14), 200);  // the yellow text
}

TEST_F(StepScramblesEngine, WrongFullBoardShowsErrorsInRed) {
  std::string script = SolveScript();
  script.replace(script.find("r o t"), 5, "r o d");
  RunB(dir, "06", script);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
  EXPECT_GT(CountColour(855, kTop + 108, 855 + 3 * 16, kTop + 108 + 30, 12), 50);
  EXPECT_EQ(CountColour(855, kTop, 855 + 5 * 16, kTop + 30, 12), 0);
}

TEST_F(StepScramblesEngine, SavedGameHeadIsKeptAndShortSavesIgnored) {
  std::string save = std::string(2328, ' ');
  save.replace(0, 5, "  OLD");
  save.replace(24, 7, "PIRATES");
  dir.WriteSave(kName, save);
  RunB(dir, "06", "Down F2");
  std::string expected = save;
  expected.replace(0, 24, Pad("OLD", 24));
  EXPECT_EQ(ReadSave(dir, kName), expected);

  dir.WriteSave(kName, save.substr(0, 2327));  // short: the puzzle starts afresh
  RunB(dir, "06", "F2");
  EXPECT_EQ(ReadSave(dir, kName).substr(24, 64), std::string(64, ' '));
}

TEST_F(StepScramblesEngine, CompleteAndGiveFinishThePuzzle) {
  RunB(dir, "06", "F6 y");
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));

  PlayDir other;
  other.WritePuzzle(kName, StemEnds06());
  RunB(other, "06", "F7");
  EXPECT_GT(CountColour(503, kTop, 503 + 7 * 16, kTop + 30, 10), 100);
  EXPECT_TRUE(other.Exists(kName + ".PUZ"));
}

TEST_F(StepScramblesEngine, SolvedTestWaitsForTheEditExceptAfterGiveAndComplete) {
  std::string typed = SolveScript();
  typed.erase(typed.rfind("Enter "));  // the last word typed, its edit still on
  const struct {
    std::string script;
    bool solved;
  } cases[] = {
      {typed, false},
      {typed + "Enter", true},
      {typed + "Left", false},  // Left stays in the word
      {typed + "F7", true},     // Give judges in edit mode too
      {"p F6 y", true},         // so does Complete
      {typed + "F7 Left", true},
  };
  for (const auto& c : cases) {
    PlayDir play;
    play.WritePuzzle(kName, StemEnds06());
    EXPECT_EQ(RunB(play, "06", c.script).status, 3) << c.script;
    EXPECT_EQ(!play.Exists(kName + ".PUZ"), c.solved) << c.script;
  }
}

TEST(StepScramblesRefusal, UnplayableRecordIsToldAndTakesTheExitPath) {
  PlayDir dir;
  dir.WritePuzzle("061SHORT", MakeRecord06("A", {{"WORD", "clue"}}));
  EXPECT_EQ(RunB(dir, "06", "").status, 3);  // the box waits for its key
  EXPECT_GT(CountColour(0, 0, 1023, 767, 4), 0);
  const platform::ProgramEnd end = RunB(dir, "06", "Space");
  EXPECT_EQ(end.program, "CPU.EXE");
  EXPECT_EQ(end.tail, shell::keys::kReturnTail);
}

}  // namespace
}  // namespace playrb_test
