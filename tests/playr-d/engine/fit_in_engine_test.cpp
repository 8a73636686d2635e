// Fit-In Words and Digits played through PLAYR-D on the headless machine: key scripts, the
// .SAV bytes, the deletion of a solved puzzle, refusals and the pixels the screen fixes.
#include <gtest/gtest.h>

#include "lib/gfx/colours.h"
#include "playr-d/fit_in/fit_in_draw.h"
#include "playr-d/fit_in/fit_in_play.h"
#include "playr-d/fit_in_records.h"
#include "playr-d/playr_d_test.h"
#include "support/screen_probe.h"

namespace {

using playra_test::CountColour;
using playra_test::Pixel;
using playrd_test::Harness;
using playrd_test::PlayDirD;
using playrd_test::Sample;

namespace col = lib::colour;

constexpr char kPlanet[] = "022PLNET";  // PLANET / PAST, ARC, EGG / TO on a 4 x 6 grid

// The grid of 022PLNET: rows PLANET, A#R#G#, S#C#G#, TO####. Cell 1 is P.
TEST(FitInEngine, TypedWordsArePlacedSavedAndTheSolvedPuzzleIsDeleted) {
  PlayDirD dir;
  dir.WritePuzzle(kPlanet, Sample("022PLNET.PUZ"));
  // PLANET across: six letters to the right.
  const auto end = dir.RunD("p Right l Right a Right n Right e Right t F2", "02");
  EXPECT_EQ(end.status, 3);
  const auto save = PlayDirD::ReadFile(dir.play() / "022PLNET.SAV");
  ASSERT_TRUE(save);
  ASSERT_EQ(save->size(), 11072u);
  EXPECT_EQ(save->substr(0, 40), "PLANET" + std::string(34, ' '));
  EXPECT_EQ(save->substr(40, 40), std::string(40, ' '));
  // The list in its order TO ARC EGG PAST PLANET: only PLANET is placed.
  EXPECT_EQ(save->substr(2240, 12), "15151515 6  ");
}

TEST(FitInEngine, CompleteSolvesDeletesBothFilesAndGoesBackToTheMenu) {
  PlayDirD dir;
  dir.WritePuzzle(kPlanet, Sample("022PLNET.PUZ"));
  dir.WriteSave(kPlanet, std::string(11072, ' '));
  const auto end = dir.RunD("F6 y x Esc", "02");
  EXPECT_EQ(end.program, "CPU.EXE");
  EXPECT_FALSE(dir.Exists("022PLNET.PUZ"));
  EXPECT_FALSE(dir.Exists("022PLNET.SAV"));
}

// The down check of the last word goes to the end at once; every other key of the solved state
// repeats the banner.
TEST(FitInEngine, TheLastWordDownEndsThePuzzle) {
  PlayDirD dir;
  std::string save(11072, ' ');
  save.replace(0, 6, "PLANET");
  save.replace(40, 6, "A R G ");
  save.replace(80, 6, "S C G ");
  save.replace(120, 6, " O    ");
  save.replace(2240, 10, "15 6 615 6");  // TO and PAST still open
  dir.WritePuzzle(kPlanet, Sample("022PLNET.PUZ"));
  dir.WriteSave(kPlanet, save);
  // Cursor on P (cell 1); down to row 4: T completes TO across, then PAST down.
  const auto end = dir.RunD("Down Down Down T", "02");
  EXPECT_EQ(end.status, 3);
  EXPECT_FALSE(dir.Exists("022PLNET.PUZ"));
  EXPECT_FALSE(dir.Exists("022PLNET.SAV"));
  EXPECT_EQ(CountColour(0, 725, 1023, 767, col::kGreen) > 10000, true);
}

// EGG typed into ARC's column, then ARC given there: EGG has no run left, so the grid full but
// for EGG's own two boxes is no solved game and keeps both files; typing them ends it.
TEST(FitInEngine, AGridThatLacksAWordIsNotSolved) {
  PlayDirD dir;
  dir.WritePuzzle(kPlanet, Sample("022PLNET.PUZ"));
  const std::string eggInArcsColumn = "C-Home Right Right e Down g Down g Up F7 ";
  const std::string allButEggsBoxes =
      "C-Home p Right l Right Right n Right e Right t C-Home Down a Down s Down t Right o F2";
  EXPECT_EQ(dir.RunD(eggInArcsColumn + allButEggsBoxes, "02").status, 3);
  EXPECT_TRUE(dir.Exists("022PLNET.PUZ"));
  const auto save = PlayDirD::ReadFile(dir.play() / "022PLNET.SAV");
  ASSERT_TRUE(save);
  EXPECT_EQ(save->substr(40, 6), "A R   ");
  EXPECT_EQ(save->substr(2240, 10), " 6 615 6 6");  // TO ARC EGG PAST PLANET: EGG open
  dir.RunD("C-Home Right Right Right Right Down g Down g", "02");
  EXPECT_FALSE(dir.Exists("022PLNET.PUZ"));
  EXPECT_FALSE(dir.Exists("022PLNET.SAV"));
}

TEST(FitInEngine, ASavedGameWhosePuzzleIsGoneIsRefusedAndKept) {
  PlayDirD dir;
  dir.WriteSave(kPlanet, std::string(11072, ' '));
  const auto end = dir.RunD("x", "02");
  EXPECT_EQ(end.program, "CPU.EXE");
  EXPECT_TRUE(dir.Exists("022PLNET.SAV"));
}

// A record that cannot be played: after the message box (closed by the first key) the program
// takes the exit path and the .PUZ stays.
TEST(FitInEngine, AnUnplayableRecordIsRefusedAndKept) {
  std::string wordless = Sample("022PLNET.PUZ");
  wordless.replace(960, 100, std::string(100, ' '));
  const struct {
    const char* what;
    std::string name;
    std::string record;
    const char* keys;
  } cases[] = {
      {"no word listed", kPlanet, wordless, "x"},
      // AB# / #BC listing AB and BC across: column 2 is a run no word names. Typed A, B down it
      // and C beside, the grid would hold AB and BC with row 1 column 1 empty.
      {"a run no word names", "022ABBC",
       playrd_test::RecordOf({"AB#", "#BC"}, {{"AB", 1, 1, playrd::kAcross}, {"BC", 2, 2, playrd::kAcross}}),
       "Right a Down b Right c"},
  };
  for (const auto& c : cases) {
    PlayDirD dir;
    dir.WritePuzzle(c.name, c.record);
    const auto end = dir.RunD(c.keys, "02");
    EXPECT_EQ(end.program, "CPU.EXE") << c.what;
    EXPECT_TRUE(dir.Exists(c.name + ".PUZ")) << c.what;
  }
}

TEST(FitInEngine, AnotherProgramsTypeCodeGoesStraightBack) {
  PlayDirD dir;
  const auto end = dir.RunD("", "07");
  EXPECT_EQ(end.program, "CPU.EXE");
}

// Pixels: the cursor box over cell 1, a letter in light green, an error in light red.
TEST(FitInEngine, ScreenShowsEntriesAndErrorsOfAFullGrid) {
  std::string save(11072, ' ');
  save.replace(0, 6, "PLANEX");  // a wrong last letter
  save.replace(40, 6, "A R G ");
  save.replace(80, 6, "S C G ");
  save.replace(120, 6, "TO    ");
  // Two keys close the "not in the word list" boxes of QLANEX and QAST.
  auto h = Harness(playrd::kFitInRow, "02", Sample("022PLNET.PUZ"), save, "x x");
  ASSERT_TRUE(h.Parsed());
  playrd::FitInPuzzle probe;
  const playrd::FitInScreen s = [&] {
    playrd::ParseFitIn(Sample("022PLNET.PUZ"), false, probe);
    return playrd::LayOutFitIn(probe);
  }();
  const int x6 = s.grid.X(1, 6);
  const int y1 = s.grid.Y(1);
  EXPECT_GT(CountColour(x6 - 3, y1 - 1, x6 + 16, y1 + 23, col::kLightGreen), 20);
  h.Key('Q');  // Q replaces P: the grid stays full, so its errors show
  EXPECT_GT(CountColour(x6 - 3, y1 - 1, x6 + 16, y1 + 23, col::kLightRed), 20);
  const int x1 = s.grid.X(1, 1);
  EXPECT_GT(CountColour(x1 - 3, y1 - 1, x1 + 16, y1 + 23, col::kLightRed), 20);
  // The blocked cell (2, 2) is black to its box's edges.
  const int x2 = s.grid.X(2, 2);
  const int y2 = s.grid.Y(2);
  EXPECT_EQ(CountColour(x2 - 3, y2 - 1, x2 + 16, y2 + 23, col::kBlack), 20 * 25);
  EXPECT_EQ(Pixel(s.grid.Edge(), 400), col::kBlack);
}

}  // namespace
