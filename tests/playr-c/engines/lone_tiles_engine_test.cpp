// Lone Tiles in PLAYR-C on the headless machine: a turn placed and scored, the saved game's
// bytes, refusals, scratch, and the end of the game with its two solution views.
#include <gtest/gtest.h>

#include <algorithm>

#include "../lone_tiles/lone_tiles_records.h"
#include "playr-c/program_c.h"
#include "support/play_dir.h"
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
  dir.WriteSave("241GAME2", std::string(674, ' '));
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

}  // namespace
