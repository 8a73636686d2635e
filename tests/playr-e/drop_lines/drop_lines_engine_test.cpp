// Drop Lines run in process on the headless machine: keys from a script, then the saved game's
// bytes, the puzzle's files and the pixels of the board.
#include <gtest/gtest.h>

#include <string>

#include "drop_lines_records.h"
#include "playr-e/drop_lines/drop_lines_draw.h"
#include "playr-e/program_e.h"
#include "support/play_dir.h"
#include "support/screen_probe.h"

namespace playre_test {
namespace {

using playra_test::CountColour;
using playra_test::PlayDir;
using playra_test::TailFor;

const std::string kName = "073TESTS";
const char E = '\xB0';

std::string Row(std::string s) {
  s.resize(11, E);
  return s;
}

// Line 1 CATSDOGBIRD over E M U; the computer plays DOG, then MUSE.
std::string Puzzle() { return MakeRecord07({"CATSDOGBIRD", Row("EMU")}, {"DOG", "MUSE"}); }

// The square box of the grid: (x - 11, y - 7) to (x + 28, y + 34).
int SquareColour(int line, int square, int colour) {
  const int x = playre::kGridX07 + 42 * (square - 1);
  const int y = playre::LineY07(line);
  return CountColour(x - 11, y - 7, x + 28, y + 34, colour);
}
int ScoreColour(int line, int colour) {
  const int y = playre::LineY07(line);
  return CountColour(playre::kWordX07 + 310, y - 7, playre::kWordX07 + 370, y + 34, colour);
}

class DropLinesEngine : public ::testing::Test {
 protected:
  void SetUp() override { dir.WritePuzzle(kName, Puzzle()); }
  platform::ProgramEnd Run(std::string_view script) {
    return dir.Run(script, TailFor("07"), playre::ProgramE());
  }
  std::string Save() { return PlayDir::ReadFile(dir.play() / (kName + ".SAV")).value_or(""); }
  PlayDir dir;
};

TEST_F(DropLinesEngine, AnAcceptedWordDropsTheRestAndIsSavedByteForByte) {
  EXPECT_EQ(Run("d o g Enter F2").status, 3);
  const std::string save = Save();
  ASSERT_EQ(save.size(), 266u);
  EXPECT_EQ(save.substr(0, 11), "CAT  OG   D");
  EXPECT_EQ(save.substr(11, 11), std::string("EMUSD") + E + E + "BIR" + E);
  EXPECT_EQ(save.substr(121, 22), "DOG        " + std::string(11, ' '));
  EXPECT_EQ(save.substr(242, 24), "3 0 0 0 0 0 0 0 0 0 0   ");
  // Line 1 is passed: its used letters green, the lost ones dark grey, the dropped-in S yellow.
  EXPECT_GT(SquareColour(1, 6, 10), 0);
  EXPECT_GT(SquareColour(1, 1, 8), 0);
  EXPECT_EQ(SquareColour(1, 1, 10), 0);
  EXPECT_GT(SquareColour(2, 4, 14), 0);
  EXPECT_GT(SquareColour(2, 1, 12), 0);  // a starting letter of the current line: light red
  EXPECT_GT(ScoreColour(1, 10), 0);      // " 3"
  EXPECT_EQ(ScoreColour(2, 10), 0);      // the current line shows no score
  EXPECT_EQ(SquareColour(3, 1, 1), 40 * 42);  // an empty square: all blue
}

TEST_F(DropLinesEngine, RefusedWordsStayForEditingAndNothingDrops) {
  const struct {
    const char* script;
    const char* word;
  } cases[] = {
      {"d o Enter Space F2", "DO         "},         // too short
      {"Enter Space F2", "           "},            // no word
      {"d Space o g Enter Space F2", "D OG       "},  // a blank inside
      {"d d d Enter Space F2", "DDD        "},        // D twice only
  };
  for (const auto& c : cases) {
    dir.WritePuzzle(kName, Puzzle());
    std::filesystem::remove(dir.play() / (kName + ".SAV"));
    EXPECT_EQ(Run(c.script).status, 3);
    const std::string save = Save();
    ASSERT_EQ(save.size(), 266u) << c.script;
    EXPECT_EQ(save.substr(0, 11), "CATSDOGBIRD") << c.script;
    EXPECT_EQ(save.substr(121, 11), c.word) << c.script;
  }
}

TEST_F(DropLinesEngine, DropCurrentLineScoresMinusFiveAndMovesOn) {
  EXPECT_EQ(Run("c a t F9 F2").status, 3);
  const std::string save = Save();
  EXPECT_EQ(save.substr(0, 11), "CAT        ");  // C, A, T stand over E, M, U; the rest dropped
  EXPECT_EQ(save.substr(121, 11), std::string(11, ' '));
  EXPECT_EQ(save.substr(242, 4), "-50 ") << "the dropped line's count is its score";
  EXPECT_GT(ScoreColour(1, 10), 0);  // "-5"
}

TEST_F(DropLinesEngine, MovingUpUndoesTheDrop) {
  EXPECT_EQ(Run("d o g Enter m u s e Up F2").status, 3);
  const std::string save = Save();
  EXPECT_EQ(save.substr(0, 11), "CATSDOGBIRD") << "line 1 as the player arrived on it";
  EXPECT_EQ(save.substr(11, 11), Row("EMU"));
  EXPECT_EQ(save.substr(121, 11), "DOG        ") << "its word stays for editing";
  EXPECT_EQ(save.substr(132, 11), std::string(11, ' ')) << "line 2's word is lost";
}

TEST_F(DropLinesEngine, CompleteEndsTheGameDeletesTheFilesAndTogglesTheViews) {
  dir.WriteSave(kName, MakeSave07({"DOG"}));
  EXPECT_EQ(Run("F6 y").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kName + ".SAV"));
  const int firstBar = CountColour(0, 725, 1023, 767, 14);
  EXPECT_GT(CountColour(0, 725, 1023, 767, 2), 0);
  EXPECT_GT(firstBar, 0);

  dir.WritePuzzle(kName, Puzzle());
  EXPECT_EQ(Run("F6 y PgUp").status, 3);
  const int secondBar = CountColour(0, 725, 1023, 767, 14);
  EXPECT_NE(secondBar, firstBar) << "\" Your Solution\" after one switch";
  // The computer's view is the starting grid: nothing has dropped into line 2.
  EXPECT_EQ(SquareColour(2, 5, 14), 0);

  dir.WritePuzzle(kName, Puzzle());
  EXPECT_EQ(Run("F6 y PgUp PgDn").status, 3);
  EXPECT_EQ(CountColour(0, 725, 1023, 767, 14), firstBar);
}

TEST_F(DropLinesEngine, CompleteAnsweredNoChangesNothing) {
  EXPECT_EQ(Run("F6 n F2").status, 3);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
  EXPECT_EQ(Save().substr(0, 11), "CATSDOGBIRD");
}

TEST_F(DropLinesEngine, LeavingLineElevenEndsTheGame) {
  // Ten dropped lines, then a word on line 11 would be needed: F9 there ends the game.
  EXPECT_EQ(Run("F9 F9 F9 F9 F9 F9 F9 F9 F9 F9 F9").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  // Eleven passed lines without a word: -55, shown whole.
  const int y11 = playre::LineY07(11);
  EXPECT_GT(CountColour(playre::kWordX07 + 286, y11 + 46, playre::kWordX07 + 309, y11 + 78, 10), 0);
}

TEST_F(DropLinesEngine, ASavedGameIsReplayedAndAShortOneIgnored) {
  dir.WriteSave(kName, MakeSave07({"DOG", "MUSE"}));
  EXPECT_EQ(Run("F2").status, 3);
  EXPECT_EQ(Save().substr(0, 11), "CAT  OG   D");
  EXPECT_EQ(Save().substr(242, 6), "3 4 0 ");

  dir.WriteSave(kName, MakeSave07({"DOG", "MUSE"}).substr(0, 265));
  EXPECT_EQ(Run("F2").status, 3);
  EXPECT_EQ(Save().substr(0, 11), "CATSDOGBIRD");
  EXPECT_EQ(Save().substr(121, 11), std::string(11, ' '));
}

TEST_F(DropLinesEngine, GiveCurrentWordAndGiveWordsToCurrent) {
  EXPECT_EQ(Run("F8 F2").status, 3);
  EXPECT_EQ(Save().substr(121, 11), "DOG        ");
  EXPECT_EQ(Save().substr(0, 11), "CAT  OG   D");

  std::filesystem::remove(dir.play() / (kName + ".SAV"));
  EXPECT_EQ(Run("c a t s Enter Space Down Down F7 F2").status, 3);
  EXPECT_EQ(Save().substr(121, 11), "DOG        ") << "F7 on line 1 gives line 1";
}

}  // namespace
}  // namespace playre_test
