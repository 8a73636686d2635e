// Lone Tiles in PLAYR-C on the headless machine: a turn placed and scored, the saved game's
// bytes, refusals, scratch, and the end of the game with its two solution views.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../lone_tiles/lone_tiles_records.h"
#include "lib/keyboard.h"
#include "playr-c/lone_tiles/lone_tiles_play.h"
#include "playr-c/program_c.h"
#include "support/engine_harness.h"
#include "support/play_dir.h"
#include "support/sample_puzzles.h"
#include "support/screen_probe.h"

namespace {

using playra_test::CountColour;
using playra_test::PlayDir;
using playra_test::Pixel;
using playra_test::TailFor;
using playrc_test::Record05;

platform::ProgramEnd PlayC(PlayDir& dir, std::string_view script, std::string_view type = "05") {
  return dir.Run(playrc::ProgramC(), script, TailFor(type));
}

// Square 41 of a 9 x 9 grid: letter origin (588 + 10 + 160, 187 + 3 + 176).
constexpr int kStartX = 758;
constexpr int kStartY = 366;

// The cursor box of a 9 x 9 grid, drawn XOR in colour 11 over an empty square's colour 1,
// shows colour 10 there; the program waits for the next key with it drawn.
bool CursorOn(int row, int col) {
  const int x = 588 + 10 + 40 * (col - 1);
  const int y = 187 + 3 + 44 * (row - 1);
  return CountColour(x - 10, y - 1, x + 26, y + 39, 10) > 0;
}

// The .SAV the program writes after the keys, in a play directory of its own.
std::string SavedAfter(const std::string& record, std::string_view script) {
  PlayDir dir;
  dir.WritePuzzle("051GAME1", record);
  PlayC(dir, script);
  return PlayDir::ReadFile(dir.play() / "051GAME1.SAV").value_or("");
}

TEST(LoneTilesEngine, ATurnIsScoredAndSavedWithItsDraw) {
  PlayDir dir;
  dir.WritePuzzle("051GAME1", Record05("CATSDOGEARTHXYZ", 5, {50}));
  EXPECT_EQ(PlayC(dir, "c Right a Right t Enter F2").status, 3);
  const std::string save = *PlayDir::ReadFile(dir.play() / "051GAME1.SAV");
  ASSERT_EQ(save.size(), 674u);
  EXPECT_EQ(save[0], 7);  // 3 + 2 + 2
  EXPECT_EQ(save[1], 0);
  EXPECT_EQ(save.substr(2, 16), "777777777766666 ");
  std::string draw = save.substr(98, 7);
  std::sort(draw.begin(), draw.end());
  EXPECT_EQ(draw, "ADEGORS");  // S D O G left, E A R drawn, in the shuffled order
  EXPECT_EQ(save.substr(242 + 40, 3), "CAT");
  EXPECT_EQ(save.substr(242 + 49, 1), "0");
  EXPECT_EQ(save.substr(386, 12), "CAT         ");
  EXPECT_EQ(save.substr(398, 12), std::string(12, ' '));
  // The score shows 7; the word list shows CAT in white.
  EXPECT_GT(CountColour(125, 261, 160, 298, 1), 0);
  EXPECT_GT(CountColour(0, 301, 511, 725, 15), 0);
}

TEST(LoneTilesEngine, ARefusedFirstWordGoesBackToTheStart) {
  PlayDir dir;
  dir.WritePuzzle("051GAME1", Record05("CATSDOGEARTHXYZ", 5, {50}));
  // One letter on the start square beside a shaded square: "SMALL-1"; any key closes the box.
  EXPECT_EQ(PlayC(dir, "c Enter Space F2").status, 3);
  const std::string save = *PlayDir::ReadFile(dir.play() / "051GAME1.SAV");
  EXPECT_EQ(save.substr(242 + 40, 1), " ");
  EXPECT_EQ(save.substr(98, 7), "CATSDOG");
  EXPECT_EQ(save[0], 0);
}

TEST(LoneTilesEngine, ScratchTakesThePlacedLetterOffTheBoard) {
  PlayDir dir;
  dir.WritePuzzle("051GAME1", Record05("CATSDOGEARTHXYZ", 5, {50}));
  EXPECT_EQ(PlayC(dir, "c F7 F2").status, 3);
  const std::string save = *PlayDir::ReadFile(dir.play() / "051GAME1.SAV");
  EXPECT_EQ(save.substr(242, 81).find_first_not_of(" 0"), std::string::npos);
  std::string draw = save.substr(98, 7);
  std::sort(draw.begin(), draw.end());
  EXPECT_EQ(draw, "AEHRTXY");
  EXPECT_EQ(save[0], 0);  // no bonus for a scratch
  EXPECT_EQ(CountColour(kStartX - 10, kStartY - 1, kStartX + 26, kStartY + 29, 10), 0);
}

TEST(LoneTilesEngine, CompleteEndsTheGameAndPageDownShowsTheComputersGrid) {
  PlayDir dir;
  dir.WritePuzzle("241GAME2", Record05("CATSDOGEARTHXYZ", 5, {50}));
  dir.WriteSave("241GAME2", SavedAfter(Record05("CATSDOGEARTHXYZ", 5, {50}), "F2"));
  EXPECT_EQ(PlayC(dir, "c F6 y", "24").status, 3);
  EXPECT_FALSE(dir.Exists("241GAME2.PUZ"));
  EXPECT_FALSE(dir.Exists("241GAME2.SAV"));
  EXPECT_EQ(Pixel(3, 726), 2);
  // The player's grid: the letter placed but not validated is not in it.
  EXPECT_EQ(CountColour(kStartX - 10, kStartY - 1, kStartX + 26, kStartY + 29, 10), 0);
  EXPECT_EQ(PlayC(dir, "", "24").status, 3);  // the puzzle is gone: the list says so

  PlayDir again;
  again.WritePuzzle("241GAME2", Record05("CATSDOGEARTHXYZ", 5, {50}));
  EXPECT_EQ(PlayC(again, "F6 y PgDn", "24").status, 3);
  // The computer's grid has C P U on squares 37 to 39.
  const int x37 = 588 + 10;
  EXPECT_GT(CountColour(x37 - 10, kStartY - 1, x37 + 26, kStartY + 29, 10), 0);
}

TEST(LoneTilesEngine, TheLastTurnEndsTheGame) {
  PlayDir dir;
  dir.WritePuzzle("051GAME3", Record05("CATSDOGEARTHXYZ", 1, {50}));
  EXPECT_EQ(PlayC(dir, "c Right a Right t Enter").status, 3);
  EXPECT_FALSE(dir.Exists("051GAME3.PUZ"));
  EXPECT_EQ(Pixel(3, 740), 2);
}

// Sample 053TILES shades the first square of rows 7 and 9: Ctrl-Left and Ctrl-Right that land
// there jump on to the first square of the next row.
TEST(LoneTilesEngine, CtrlLeftAndCtrlRightOntoAShadedSquareJumpAgain) {
  struct Case {
    const char* script;
    int row, col;
  };
  const Case cases[] = {
      {"Down Down Down C-Left", 6, 1},
      {"Down C-Right", 8, 1},
  };
  std::string record;
  for (const auto& sample : playra_test::SamplePuzzlesOf("05")) {
    if (sample.name == "053TILES.PUZ") record = sample.record;
  }
  ASSERT_FALSE(record.empty());
  for (const Case& c : cases) {
    PlayDir dir;
    dir.WritePuzzle("053TILES", record);
    EXPECT_EQ(PlayC(dir, c.script).status, 3) << c.script;
    EXPECT_TRUE(CursorOn(c.row, c.col)) << c.script;
    EXPECT_FALSE(CursorOn(7, 2)) << c.script;  // not slid right off row 7's shaded square
  }
}

// A whole .SAV that holds no game is ignored as a short one is: the puzzle starts from its .PUZ,
// and the first key neither ends the game nor deletes the files.
TEST(LoneTilesEngine, AFileThatHoldsNoGameIsIgnored) {
  const std::string record = Record05("CATSDOGEARTHXYZ", 5, {50});
  const std::string newGame = SavedAfter(record, "F2");
  const std::string oneTurn = SavedAfter(record, "c Right a Right t Enter F2");
  ASSERT_EQ(newGame.size(), 674u);
  ASSERT_EQ(oneTurn.size(), 674u);
  ASSERT_EQ(oneTurn.substr(386, 12), "CAT         ");
  std::string lastWord = newGame;
  lastWord[386 + 12 * 4] = 'S';  // turn 5 of 5
  std::string gap = oneTurn;
  gap.replace(386 + 12 * 2, 3, "DOG");  // turn 3 without turn 2

  struct Case {
    const char* what;
    std::string save;
    std::string savedAgain;  // what F2 then writes
  };
  const Case cases[] = {
      {"blanks", std::string(674, ' '), newGame},
      {"NULs", std::string(674, '\0'), newGame},
      {"zeros", std::string(674, '0'), newGame},
      {"A", std::string(674, 'A'), newGame},
      {"0xFF", std::string(674, '\xFF'), newGame},
      {"a letter in the last turn's word", lastWord, newGame},
      {"a gap in the played words", gap, newGame},
      {"a real save", oneTurn, oneTurn},
  };
  for (const Case& c : cases) {
    PlayDir dir;
    dir.WritePuzzle("051GAME1", record);
    dir.WriteSave("051GAME1", c.save);
    EXPECT_EQ(PlayC(dir, "Right F2").status, 3) << c.what;
    EXPECT_TRUE(dir.Exists("051GAME1.PUZ")) << c.what;
    EXPECT_EQ(PlayDir::ReadFile(dir.play() / "051GAME1.SAV").value_or("(deleted)"), c.savedAgain) << c.what;
  }
}

// The letters of an accepted turn are the next turn's start at once: after every pass no letter
// counts as lost or doubled, and the next turn builds on them.
TEST(LoneTilesEngine, TheBoardHoldsTogetherAfterEveryPassOfTwoTurns) {
  testsupport::EngineHarness h(playrc::ProgramC(), playrc::kLoneTilesRow, "05",
                               Record05("CATSDOGEARTHXYZ", 5, {50}));
  ASSERT_TRUE(h.Parsed());
  const int keys[] = {'C', lib::kKeyRight, 'A', lib::kKeyRight, 'T', lib::kKeyReturn,
                      lib::kKeyRight, 'S', lib::kKeyReturn};
  for (int key : keys) {
    ASSERT_EQ(h.Key(key), shell::FrameAction::kContinue) << key;
    EXPECT_EQ(h.engine().BrokenInvariant(), "") << key;
  }
  const std::string save = h.engine().PackSave();
  EXPECT_EQ(save.substr(386, 24), "CAT         CATS        ");
  EXPECT_EQ(save[0], 16);  // 7, then 3 + 2 + 2 + 2
}

// What the fuzzers ask of a game over: the position play left, however the game ended (the last
// turn, the draw used up, Complete in the middle of a turn), holds its turns on its grid and its
// letters among those drawn, though its draw may be empty by then. A game still open is not
// finished.
TEST(LoneTilesEngine, AGameOverHoldsTheTurnsPlayedOnItsGrid) {
  const int cat[] = {'C', lib::kKeyRight, 'A', lib::kKeyRight, 'T', lib::kKeyReturn};
  struct Case {
    const char* what;
    std::string letters;
    int turns;
    std::vector<int> then;  // the keys after CAT
    bool complete;
  };
  const Case cases[] = {
      {"the last turn played", "CATSDOGEARTHXYZ", 2, {lib::kKeyRight, 'S', lib::kKeyReturn}, false},
      {"the draw used up", "CATSDOG", 5, {lib::kKeyF7}, false},
      {"Complete with a letter placed", "CATSDOGEARTHXYZ", 5, {lib::kKeyRight, 'S'}, true},
  };
  for (const Case& c : cases) {
    testsupport::EngineHarness h(playrc::ProgramC(), playrc::kLoneTilesRow, "05", Record05(c.letters, c.turns, {50}));
    ASSERT_TRUE(h.Parsed()) << c.what;
    for (int key : cat) h.Key(key);
    EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kOpen) << c.what;
    EXPECT_NE(h.engine().UnfinishedBoard(), "") << c.what;
    try {
      for (int key : c.then) h.Key(key);
    } catch (const platform::ProgramEnd&) {
      // the end view waits for a key the script no longer has
    }
    if (c.complete) {
      shell::Pass pass;
      h.engine().Complete(h.ctx(), pass);
    }
    EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved) << c.what;
    EXPECT_EQ(h.engine().UnfinishedBoard(), "") << c.what;
  }
}

}  // namespace
