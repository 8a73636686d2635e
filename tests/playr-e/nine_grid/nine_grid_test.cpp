// Nine Grid: the cursor table, the entry rules and helps without pixels; the engine run on the
// headless machine for the save bytes, the solved test, deletion and the digits' colours.
#include <gtest/gtest.h>

#include <string>

#include "lib/keyboard.h"
#include "playr-e/nine_grid/nine_grid_draw.h"
#include "playr-e/nine_grid/nine_grid_rules.h"
#include "playr-e/program_e.h"
#include "support/play_dir.h"
#include "support/sample_puzzles.h"
#include "support/screen_probe.h"

namespace playre_test {
namespace {

using playra_test::CountColour;
using playra_test::PlayDir;
using playra_test::TailFor;
using playre::NineGrid;

const std::string kSolution =
    "273685149685941372941273586528164793397528461164397825832456917456719238719832654";
// Row 1 is open but for its 2 and 7, row 2 is open; the rest is given.
const std::string kStart = "27       " + std::string(9, ' ') + kSolution.substr(18);

std::string Record() { return kSolution + kStart; }

NineGrid Game() {
  NineGrid g;
  EXPECT_TRUE(playre::ParsePuzzle13(Record(), g));
  return g;
}

TEST(NineGridRules, CursorKeysWrapAndMoveDiagonally) {
  NineGrid g = Game();
  const struct {
    int from, key, to;
  } cases[] = {
      {1, lib::kKeyUp, 73},       {77, lib::kKeyDown, 5},     {1, lib::kKeyLeft, 81},
      {10, lib::kKeyBackspace, 9}, {81, lib::kKeyRight, 1},   {1, lib::kKeyHome, 81},
      {11, lib::kKeyHome, 1},     {73, lib::kKeyEnd, 9},      {5, lib::kKeyEnd, 13},
      {9, lib::kKeyPgUp, 73},     {14, lib::kKeyPgUp, 6},     {81, lib::kKeyPgDn, 1},
      {5, lib::kKeyPgDn, 15},     {40, lib::kKeyCtrlHome, 1}, {40, lib::kKeyCtrlEnd, 81},
      {40, lib::kKeyCtrlLeft, 37}, {40, lib::kKeyCtrlRight, 45}, {40, lib::kKeyCtrlUp, 4},
      {40, lib::kKeyCtrlDown, 76}, {1, lib::kKeyTab, 3},       {3, lib::kKeyShiftTab, 18},
      {40, 'x', 40},
  };
  for (const auto& c : cases) {
    g.position = c.from;
    EXPECT_EQ(playre::MoveCursor13(g, c.key), c.to) << c.from << " key " << c.key;
  }
  // A full grid: the Tab search stops after one circle where it began.
  for (int r = 1; r <= 9; ++r) g.player[static_cast<std::size_t>(r)] = kSolution.substr(9 * (r - 1), 9);
  g.position = 1;
  EXPECT_EQ(playre::MoveCursor13(g, lib::kKeyTab), 1);
}

TEST(NineGridRules, EntriesAreRefusedOnGivensInTheRowColumnOrGroup) {
  NineGrid g = Game();
  const struct {
    int position;
    char digit;
    playre::EntryFault fault;
  } cases[] = {
      {1, '5', playre::EntryFault::kGiven},       {1, '0', playre::EntryFault::kGiven},
      {3, '7', playre::EntryFault::kRowOrColumn}, {3, '6', playre::EntryFault::kRowOrColumn},
      {3, '3', playre::EntryFault::kNone},        {3, '0', playre::EntryFault::kNone},
      {4, '5', playre::EntryFault::kRowOrColumn}, {4, '6', playre::EntryFault::kNone},
  };
  for (const auto& c : cases) {
    g.position = c.position;
    EXPECT_EQ(playre::CheckEntry13(g, c.digit), c.fault) << c.position << c.digit;
  }
  // A digit in the group but not in the row or column: the group box.
  g.player[1][3] = '9';
  g.position = 6;
  EXPECT_EQ(playre::CheckEntry13(g, '9'), playre::EntryFault::kRowOrColumn);
  g.player[1][3] = ' ';
  g.player[2] = "68594137 ";
  g.position = 3;
  EXPECT_EQ(playre::CheckEntry13(g, '9'), playre::EntryFault::kRowOrColumn);
}

TEST(NineGridRules, GiveANumberRemovesTheOtherCopiesFirst) {
  NineGrid g = Game();
  g.player[1] = "27 3 8   ";  // 3 in square 4 where 6 belongs; square 3 wants 3
  g.position = 3;
  const auto changes = playre::GiveNumber13(g);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].col, 4);
  EXPECT_EQ(changes[0].digit, ' ');
  EXPECT_EQ(changes[1].col, 3);
  EXPECT_EQ(changes[1].digit, '3');
  EXPECT_EQ(g.player[1], "273  8   ");
  EXPECT_TRUE(playre::GiveNumber13(g).empty()) << "a right square: nothing";
  g.position = 1;
  EXPECT_TRUE(playre::GiveNumber13(g).empty()) << "a given square: nothing";
}

TEST(NineGridRules, GiveNumberGroupFillsTheGroupAndLeavesRightSquares) {
  NineGrid g = Game();
  g.player[1] = "27 6     ";
  g.position = 2;
  playre::GiveGroup13(g);
  EXPECT_EQ(g.player[1], "2736     ") << "the 6 of group 2 stays until that group is given";
  g.position = 5;
  playre::GiveGroup13(g);
  EXPECT_EQ(g.player[1], "273685   ");
  EXPECT_TRUE(playre::GiveGroup13(g).empty());
}

// A save brings in only what a hand could have typed: a digit 1 to 9, off the givens, that
// clashes with no given and no digit taken before it. Every other square loads empty.
TEST(NineGridRules, SavesBringInOnlyDigitsAHandCouldType) {
  const auto samples = playra_test::SamplePuzzlesOf("13");
  ASSERT_FALSE(samples.empty());
  ASSERT_EQ(samples[0].name, "133GRID1.PUZ");
  const std::string solution = samples[0].record.substr(0, 81);
  const std::string given = samples[0].record.substr(81);
  ASSERT_EQ(given.substr(0, 9), " 7 6 5149");
  std::string notDigits = given;
  notDigits[0] = '\0';
  notDigits[1] = '3';  // over the given 7
  notDigits[2] = '0';
  notDigits[4] = 'x';
  notDigits[9] = '\xB9';
  std::string wrongButLegal = solution.substr(0, 18) + given.substr(18);
  wrongButLegal[80] = '5';  // the solution holds 4; 5 clashes with nothing
  std::string nines = given;
  nines[37] = nines[49] = '9';  // row 5's given 9; the one 9 that clashes with no 9 before
  const struct {
    const char* what;
    std::string save;     // bytes 81 to 161
    std::string loaded;   // the grid after the load
  } cases[] = {
      {"rows 1 and 2 solved, a wrong digit that breaks no rule", wrongButLegal, wrongButLegal},
      {"81 nines", std::string(81, '9'), nines},
      {"the solution but one square clashing with its row's given",
       "7" + solution.substr(1), " " + solution.substr(1)},
      {"bytes that are no digit 1 to 9, and a digit over a given", notDigits, given},
  };
  for (const auto& c : cases) {
    NineGrid g;
    ASSERT_TRUE(playre::ParsePuzzle13(samples[0].record, g));
    playre::ApplySave13(std::string(81, ' ') + c.save, g);
    std::string loaded;
    for (int r = 1; r <= 9; ++r) loaded += g.player[static_cast<std::size_t>(r)];
    EXPECT_EQ(loaded, c.loaded) << c.what;
    // What the next save writes: a dropped digit is gone for good.
    EXPECT_EQ(playre::PackSave13(g), std::string(81, ' ') + c.loaded) << c.what;
  }
}

TEST(NineGridRules, RecordsThatCannotBePlayedAreRefused) {
  NineGrid g;
  std::string bad = Record();
  bad[5] = ' ';
  EXPECT_FALSE(playre::ParsePuzzle13(bad, g)) << "a solution square without a digit";
  bad = Record();
  bad[81 + 20] = 'Q';
  EXPECT_FALSE(playre::ParsePuzzle13(bad, g));
  EXPECT_TRUE(playre::ParsePuzzle13(Record(), g));
}

// The helps erase the other copies of a square's solution digit: with a given digit that is
// not the solution's, or a digit twice in a unit of the solution, they would erase givens.
TEST(NineGridRules, InconsistentSolutionsAndGivensAreRefused) {
  const struct {
    int at;
    char digit;
    const char* what;
  } cases[] = {
      {81 + 18, '5', "a given digit that is not the solution's"},
      {1, '2', "a digit twice in row 1"},
      {9, '2', "a digit twice in column 1 (and group 1)"},
  };
  for (const auto& c : cases) {
    std::string record = Record();
    record[static_cast<std::size_t>(c.at)] = c.digit;
    if (c.at < 81 && record[81 + static_cast<std::size_t>(c.at)] != ' ') {
      record[81 + static_cast<std::size_t>(c.at)] = c.digit;  // the given square agrees
    }
    NineGrid g;
    EXPECT_FALSE(playre::ParsePuzzle13(record, g)) << c.what;
  }
}

// The full grids a hand can reach from the givens by entries the rules take, counted up to
// limit; the first one found goes to first. Each step fills the open square that takes the
// fewest digits, which keeps the search small even for a grid of few givens.
int CountCompletions(NineGrid& g, int limit, std::string& first) {
  int row = 0, col = 0;
  std::string digits;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      if (g.At(r, c) != ' ') continue;
      std::string fit;
      for (char d = '1'; d <= '9'; ++d) {
        if (playre::CheckEntry13(g, r, c, d) == playre::EntryFault::kNone) fit += d;
      }
      if (fit.empty()) return 0;
      if (row == 0 || fit.size() < digits.size()) row = r, col = c, digits = fit;
    }
  }
  if (row == 0) {
    if (first.empty()) {
      for (int r = 1; r <= 9; ++r) first += g.player[static_cast<std::size_t>(r)];
    }
    return 1;
  }
  int n = 0;
  char& square = g.player[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)];
  for (std::size_t k = 0; k < digits.size() && n < limit; ++k) {
    square = digits[k];
    n += CountCompletions(g, limit - n, first);
  }
  square = ' ';
  return n;
}

// Any full grid the entry rules let through ends the game solved, while Show Errors and the
// helps go by the stored solution: a sample with a second completion would call right digits
// wrong. So each has exactly one, and it is the stored solution.
TEST(NineGridSamples, EachHasOneCompletionAndItIsTheStoredSolution) {
  NineGrid open = Game();  // rows 1 and 2 can be filled in more than one way
  std::string first;
  EXPECT_EQ(CountCompletions(open, 2, first), 2) << "the count goes past one";
  const auto samples = playra_test::SamplePuzzlesOf("13");
  ASSERT_GE(samples.size(), 2u);
  for (const auto& sample : samples) {
    NineGrid g;
    ASSERT_TRUE(playre::ParsePuzzle13(sample.record, g)) << sample.name;
    first.clear();
    EXPECT_EQ(CountCompletions(g, 2, first), 1) << sample.name;
    EXPECT_EQ(first, sample.record.substr(0, 81)) << sample.name;
  }
}

const std::string kName = "135GRIDT";

class NineGridEngine : public ::testing::Test {
 protected:
  void SetUp() override { dir.WritePuzzle(kName, Record()); }
  platform::ProgramEnd Run(std::string_view script) {
    return dir.Run(script, TailFor("13"), playre::ProgramE());
  }
  std::string Save() { return PlayDir::ReadFile(dir.play() / (kName + ".SAV")).value_or(""); }
  int DigitColour(int row, int col, int colour) {
    const int x = playre::SquareX13(col);
    const int y = playre::SquareY13(row);
    return CountColour(x - 6, y - 2, x + 32, y + 36, colour);
  }
  PlayDir dir;
};

TEST_F(NineGridEngine, DigitsAreEnteredSavedAndShownInTheirColours) {
  // The cursor starts on square 3; 0 is ignored, a refused 7 changes nothing.
  EXPECT_EQ(Run("0 7 Space 3 Right 9 F9 Down F2").status, 3);
  EXPECT_EQ(Save(), std::string(81, ' ') + "2739     " + std::string(9, ' ') + kSolution.substr(18));
  EXPECT_GT(DigitColour(1, 1, 11), 0) << "a given digit";
  EXPECT_GT(DigitColour(1, 3, 10), 0) << "the player's right digit";
  EXPECT_GT(DigitColour(1, 4, 12), 0) << "a wrong digit after Show Errors";
  EXPECT_EQ(DigitColour(1, 3, 12), 0);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
}

TEST_F(NineGridEngine, AFullGridIsSolvedEvenWhereItDiffersFromTheSolution) {
  // Rows 1 and 2 filled in another order that breaks no rule: the 9 and 6 of columns 4 and 5
  // and the 4 and 8 of columns 7 and 8 swapped between the rows.
  dir.WriteSave(kName, std::string(81, ' ') + "273985  " + " " + "68694137 " + kSolution.substr(18));
  EXPECT_EQ(Run("F2").status, 3);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ")) << "not full yet";
  EXPECT_EQ(Run("Tab F9").status, 3);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
  dir.WritePuzzle(kName, Record());
  EXPECT_EQ(Run("F6 y").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  EXPECT_GT(CountColour(0, 725, 1023, 767, 2), 0) << "the banner bar";
  EXPECT_GT(CountColour(0, 725, 1023, 767, 14), 0);
}

TEST_F(NineGridEngine, AShortOrBadSaveNeverSolvesTheGrid) {
  const std::string full = std::string(81, ' ') + "279999999" + std::string(9, '9') + kSolution.substr(18);
  dir.WriteSave(kName, full.substr(0, 161));
  EXPECT_EQ(Run("Right").status, 3);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ")) << "a short save is ignored";
  std::string zeros = full;
  for (int k = 83; k < 90; ++k) zeros[static_cast<std::size_t>(k)] = '\0';
  dir.WriteSave(kName, zeros);
  EXPECT_EQ(Run("Right").status, 3);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ")) << "NUL squares are empty";
  dir.WriteSave(kName, full);
  EXPECT_EQ(Run("Right").status, 3);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ")) << "the 9s that clash load as empty squares";
  EXPECT_TRUE(dir.Exists(kName + ".SAV"));
  EXPECT_EQ(CountColour(0, 725, 1023, 767, 14), 0) << "no banner";
  dir.WriteSave(kName, std::string(81, ' ') + kSolution);
  EXPECT_EQ(Run("Right").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ")) << "a whole save of a full grid a hand could make "
                                              "is solved by the next key";
  EXPECT_FALSE(dir.Exists(kName + ".SAV"));
}

}  // namespace
}  // namespace playre_test
