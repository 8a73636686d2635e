// The substitution rules without pixels: the alphabet status, typing and clearing letters,
// the letter helps, a damaged saved game and the solved test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playr-a/ciphers/cipher_records.h"
#include "playr-a/ciphers/cipher_rules.h"
#include "playr-a/ciphers/cipher_fixture.h"

namespace playra {
namespace {

using playra_test::AlphabetUsing;
using playra_test::PadTo;
using playra_test::QuoteRecord;

// Cells: S1 E2 E3 _4 T5 H6 E7 _8 S9 E10 A11 .12; cipher "TFF UIF TFB."
const std::string kSea = "SEE THE SEA.";

class CipherRules : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(ParseCipherQuote(QuoteRecord(kSea), b), CipherFault::kNone); }
  std::string Player() const { return b.Row(1).player.substr(0, 12); }
  CipherBoard b;
};

TEST_F(CipherRules, TypedLetterGoesInForItsCipherLetterEverywhere) {
  EXPECT_EQ(SubstituteLetter(b, 1, 'S'), 21);  // S is the 21st letter of the status order
  EXPECT_EQ(Player(), "S       S  .");
  EXPECT_EQ(b.alphabet, AlphabetUsing("S"));

  // Another letter on the same cell: the old one is available again.
  EXPECT_GT(SubstituteLetter(b, 9, 'X'), 0);
  EXPECT_EQ(Player(), "X       X  .");
  EXPECT_EQ(b.alphabet, AlphabetUsing("X"));

  // A letter in use for another cipher letter is refused; nothing changes.
  EXPECT_EQ(SubstituteLetter(b, 2, 'X'), 0);
  EXPECT_EQ(Player(), "X       X  .");
  EXPECT_EQ(b.alphabet, AlphabetUsing("X"));

  EXPECT_GT(SubstituteLetter(b, 2, 'E'), 0);
  EXPECT_EQ(Player(), "XEE   E XE .");
  EXPECT_EQ(b.alphabet, AlphabetUsing("XE"));
}

TEST_F(CipherRules, ReturnClearsTheCipherLetterAndFreesTheLetter) {
  SubstituteLetter(b, 2, 'E');
  SubstituteLetter(b, 1, 'S');
  EXPECT_FALSE(ClearCipherLetter(b, 5));  // an empty cell: nothing to clear
  EXPECT_EQ(b.alphabet, AlphabetUsing("ES"));
  EXPECT_TRUE(ClearCipherLetter(b, 10));
  EXPECT_EQ(Player(), "S       S  .");
  EXPECT_EQ(b.alphabet, AlphabetUsing("S"));
}

TEST_F(CipherRules, DamagedSaveNeverWritesOutsideTheAlphabetStatus) {
  // The saved rows hold Q and K, which the saved status does not list as used.
  b.Row(1).player.replace(0, 3, "QKK");
  EXPECT_GT(SubstituteLetter(b, 1, 'S'), 0);
  EXPECT_EQ(b.Row(1).player.substr(0, 3), "SKK");
  EXPECT_EQ(b.alphabet, AlphabetUsing("S"));  // only S moved

  EXPECT_TRUE(ClearCipherLetter(b, 2));
  EXPECT_EQ(b.Row(1).player.substr(0, 3), "S  ");
  EXPECT_EQ(b.alphabet, AlphabetUsing("S"));

  // A status with nothing in it at all: no letter can be placed, nothing moves.
  b.alphabet = std::string(52, ' ');
  EXPECT_EQ(SubstituteLetter(b, 2, 'E'), 0);
  FreeLetterEverywhere(b, 'S');
  EXPECT_EQ(b.alphabet, std::string(52, ' '));
  EXPECT_EQ(b.Row(1).player.substr(0, 3), "   ");
}

TEST_F(CipherRules, LetterSearchPlacesALetterOfTheSolutionOrOnlyFreesIt) {
  SubstituteLetter(b, 2, 'A');  // A wrongly for the E cells
  FreeLetterEverywhere(b, 'E');
  EXPECT_EQ(PlaceSolutionLetter(b, 'E'), 2);
  EXPECT_EQ(Player(), " EE   E  E .");
  EXPECT_EQ(b.alphabet, AlphabetUsing("E"));

  SubstituteLetter(b, 11, 'Z');
  FreeLetterEverywhere(b, 'Z');
  EXPECT_EQ(PlaceSolutionLetter(b, 'Z'), 0);  // the solution holds no Z
  EXPECT_EQ(Player(), " EE   E  E .");
  EXPECT_EQ(b.alphabet, AlphabetUsing("E"));
  EXPECT_EQ(CellsHolding(b, 'E'), (std::vector<int>{2, 3, 7, 10}));
}

TEST_F(CipherRules, SolvedTestCountsEmptyCellsThenComparesTheRows) {
  EXPECT_EQ(EvaluateSolvedCipher(b), shell::SolvedState::kOpen);
  for (char c : std::string("SETHA")) {
    FreeLetterEverywhere(b, c);
    PlaceSolutionLetter(b, c);
  }
  EXPECT_EQ(EvaluateSolvedCipher(b), shell::SolvedState::kSolved);
  EXPECT_TRUE(WrongCells(b).empty());

  // T and H exchanged: full but wrong, and exactly those cells are wrong.
  FreeLetterEverywhere(b, 'T');
  FreeLetterEverywhere(b, 'H');
  SubstituteLetter(b, 5, 'H');
  EXPECT_EQ(EvaluateSolvedCipher(b), shell::SolvedState::kOpen);
  SubstituteLetter(b, 6, 'T');
  EXPECT_EQ(EvaluateSolvedCipher(b), shell::SolvedState::kWrong);
  EXPECT_EQ(WrongCells(b), (std::vector<int>{5, 6}));
}

}  // namespace
}  // namespace playra
