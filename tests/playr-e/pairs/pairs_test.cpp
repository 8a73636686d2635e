// Like Pairs and Opposite Pairs: the layout, the pool bookkeeping and the save without pixels;
// the engine run on the headless machine for entries, the save bytes and the solved test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "playr-e/pairs/pairs_record.h"
#include "playr-e/program_e.h"
#include "support/play_dir.h"
#include "support/screen_probe.h"

namespace playre_test {
namespace {

using playra_test::CountColour;
using playra_test::PlayDir;
using playra_test::TailFor;
using playre::Pairs;

std::string Line(const std::string& a, const std::string& b, char middle) {
  std::string first(14 - a.size(), ' ');
  std::string second = b;
  second.resize(14, ' ');
  return first + a + ' ' + middle + ' ' + second;
}

// Left: CAT T DOG (scrambled TAC / GOD); the right half is empty.
std::string CatDog() {
  std::string record = Line("CAT", "DOG", 'T') + std::string(31 * 19, ' ');
  record += Line("TAC", "GOD", ' ') + std::string(31 * 19, ' ');
  return record;
}

TEST(PairsLayout, RowsColumnsAndPools) {
  Pairs g;
  ASSERT_TRUE(playre::ParsePuzzle20(CatDog(), g));
  EXPECT_EQ(g.rowCount, 1);
  EXPECT_EQ(g.rowWidth, 19);
  EXPECT_EQ(g.leftMiddle, 6);
  EXPECT_EQ(g.gap, 12);
  EXPECT_EQ(g.rightMiddle, 17);
  EXPECT_EQ(g.solution[0], " CAT T DOG         ");
  EXPECT_EQ(g.poolLetters[0], "TAC");
  EXPECT_EQ(g.poolLetters[1], "GOD");
  EXPECT_EQ(g.poolLetters[2], "");
  EXPECT_EQ(g.poolColumn[0], 2);
  EXPECT_EQ(g.poolColumn[1], 8);
  // A scrambled word that is not its word's letters cannot be played; nor a blank first row.
  std::string bad = CatDog();
  bad[620 + 11] = 'X';
  EXPECT_FALSE(playre::ParsePuzzle20(bad, g));
  EXPECT_FALSE(playre::ParsePuzzle20(std::string(1240, ' '), g));
}

TEST(PairsPools, ReturningALetterFindsItsSlotOrJustEmptiesTheSquare) {
  Pairs g;
  ASSERT_TRUE(playre::ParsePuzzle20(CatDog(), g));
  g.player[0][1] = 'C';
  g.poolState[0] = "TA ";
  EXPECT_EQ(playre::ReturnLetterToPool(g, 1, 2), 3);
  EXPECT_EQ(g.poolState[0], "TAC");
  EXPECT_EQ(g.player[0][1], ' ');
  // A letter no in-use slot holds (a damaged save): the square is emptied, the search ends.
  g.player[0][2] = 'A';
  EXPECT_EQ(playre::ReturnLetterToPool(g, 1, 3), 0);
  EXPECT_EQ(g.poolState[0], "TAC");
  EXPECT_EQ(g.player[0][2], ' ');
  EXPECT_EQ(playre::ReturnLetterToPool(g, 1, 3), 0) << "an empty square: nothing";
}

TEST(PairsSave, PartsHoldTheWholePairLinesAndRoundTrip) {
  Pairs g;
  ASSERT_TRUE(playre::ParsePuzzle20(CatDog(), g));
  const playre::SaveParts20 parts = playre::SavePartsOf(g);
  EXPECT_EQ(parts.first, 9) << "H is 7, the left pair line 9 wide";
  EXPECT_EQ(parts.second, 7);
  g.player[0] = " CAT T DOG         ";
  g.poolState = {"   ", "   ", "", ""};
  const std::string save = playre::PackSave20(g);
  ASSERT_EQ(save.size(), 1240u);
  EXPECT_EQ(save.substr(0, 16), "CAT T DOG       ") << "the G of DOG is kept";
  EXPECT_EQ(save.substr(620, 30), std::string(30, ' '));

  Pairs h;
  ASSERT_TRUE(playre::ParsePuzzle20(CatDog(), h));
  playre::ApplySave20(save, h);
  EXPECT_EQ(h.player, g.player);
  EXPECT_EQ(h.poolState, g.poolState);
  EXPECT_EQ(playre::PackSave20(h), save);
}

TEST(PairsSave, PoolsAreRebuiltFromThePlacedLetters) {
  Pairs g;
  ASSERT_TRUE(playre::ParsePuzzle20(CatDog(), g));
  std::string save(1240, ' ');
  save.replace(0, 9, std::string("CCT T\0OX", 8) + "G");
  save.replace(620, 15, "TAC");  // every letter claimed free
  playre::ApplySave20(save, g);
  // The second C has no slot of its own and is cleared; X is no letter of its pool; the NUL
  // reads as blank.
  EXPECT_EQ(g.player[0], " C T T O G         ");
  EXPECT_EQ(g.poolState[0], " A ");
  EXPECT_EQ(g.poolState[1], "  D");
}

const std::string kName = "203CATDG";

class PairsEngine : public ::testing::Test {
 protected:
  void SetUp() override { dir.WritePuzzle(kName, CatDog()); }
  platform::ProgramEnd Run(std::string_view script, const char* type = "20") {
    return dir.Run(script, TailFor(type), playre::ProgramE());
  }
  std::string Save() { return PlayDir::ReadFile(dir.play() / (kName + ".SAV")).value_or(""); }
  PlayDir dir;
};

TEST_F(PairsEngine, LettersComeFromTheWordsPoolAndAreSaved) {
  // q is refused (a key closes the box); t a ... fill CAT wrongly as TAC; the cursor slides on
  // to the middle square.
  EXPECT_EQ(Run("q Esc t a c d F2").status, 3);
  const std::string save = Save();
  ASSERT_EQ(save.size(), 1240u);
  EXPECT_EQ(save.substr(0, 16), "TAC D           ");
  EXPECT_EQ(save.substr(620, 30), std::string(15, ' ') + "GOD" + std::string(12, ' '));
}

TEST_F(PairsEngine, AFullRightBoardIsSolvedAndAWrongOneShowsErrors) {
  EXPECT_EQ(Run("t a c c Right d o g").status, 3);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
  dir.WritePuzzle("213CATDG", CatDog());
  EXPECT_EQ(Run("c a t t Right d o g", "21").status, 3);
  EXPECT_FALSE(dir.Exists("213CATDG.PUZ"));
  EXPECT_GT(CountColour(0, 725, 1023, 767, 2), 0);
}

TEST_F(PairsEngine, GiveWordPairAndCompleteSolve) {
  EXPECT_EQ(Run("F7").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  dir.WritePuzzle(kName, CatDog());
  EXPECT_EQ(Run("c F6 y").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
}

TEST_F(PairsEngine, InsertDeleteAndGiveCurrentLetterKeepThePools) {
  EXPECT_EQ(Run("a t Home Ins F2").status, 3);
  EXPECT_EQ(Save().substr(0, 4), " AT ") << "A T pushed right";
  EXPECT_EQ(Save().substr(620, 3), "  C");
  std::filesystem::remove(dir.play() / (kName + ".SAV"));
  EXPECT_EQ(Run("a t Home Del F2").status, 3);
  EXPECT_EQ(Save().substr(0, 4), "T   ");
  EXPECT_EQ(Save().substr(620, 3), " AC");
  std::filesystem::remove(dir.play() / (kName + ".SAV"));
  EXPECT_EQ(Run("a F8 F8 F2").status, 3);
  // The A misplaced in the C square goes back to give the A square its letter.
  EXPECT_EQ(Save().substr(0, 3), " AT");
  EXPECT_EQ(Save().substr(620, 3), "  C");
}

}  // namespace
}  // namespace playre_test
