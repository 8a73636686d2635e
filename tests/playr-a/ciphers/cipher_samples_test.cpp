// The Coded Items and Cipher Quote samples shipped in samples/: one of each difficulty, each a
// readable record that the engine accepts, with a key that solves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "playr-a/ciphers/cipher_records.h"
#include "playr-a/ciphers/cipher_rules.h"
#include "support/sample_puzzles.h"

namespace playra {
namespace {

namespace fs = std::filesystem;

using Parser = CipherFault (*)(std::string_view puzzle, CipherBoard& board);

void CheckSamples(const std::string& typeCode, std::size_t recordSize, Parser parse) {
  std::set<char> difficulties;
  for (const playra_test::SamplePuzzle& sample : playra_test::SamplePuzzlesOf(typeCode)) {
    SCOPED_TRACE(sample.name);
    ASSERT_EQ(fs::path(sample.name).stem().string().size(), 8u);
    difficulties.insert(playra_test::SampleDifficulty(sample.name));

    const std::string& record = sample.record;
    ASSERT_EQ(record.size(), recordSize);
    for (char c : record) ASSERT_TRUE(c >= ' ' && c <= '~') << "kept as readable text";

    CipherBoard b;
    ASSERT_EQ(parse(record, b), CipherFault::kNone);
    // One plain letter for each cipher letter and back, none standing for itself.
    std::map<char, char> plainOf, cipherOf;
    for (int p = 1; p <= b.TotalCells(); ++p) {
      if (!b.IsLetterCell(p)) {
        EXPECT_EQ(b.Cipher(p), b.Solution(p)) << "cell " << p;
        continue;
      }
      const char plain = b.Solution(p);
      const char cipher = b.Cipher(p);
      EXPECT_TRUE(IsCapital(cipher)) << "cell " << p;
      EXPECT_NE(plain, cipher) << "cell " << p;
      EXPECT_EQ(plainOf.emplace(cipher, plain).first->second, plain) << "cell " << p;
      EXPECT_EQ(cipherOf.emplace(plain, cipher).first->second, cipher) << "cell " << p;
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
      FreeLetterEverywhere(b, c);
      PlaceSolutionLetter(b, c);
    }
    EXPECT_EQ(EvaluateSolvedCipher(b), shell::SolvedState::kSolved);
    if (typeCode == "09") {
      EXPECT_NE(b.title, "");
      EXPECT_NE(b.example, "Example :  ");
    }
  }
  EXPECT_EQ(difficulties, (std::set<char>{'E', 'M', 'H'}));
}

TEST(CipherSamples, CodedItemsOfEveryDifficultyArePlayable) {
  CheckSamples("09", kRecordSize09, &ParseCodedItems);
}

TEST(CipherSamples, CipherQuotesOfEveryDifficultyArePlayable) {
  CheckSamples("10", kRecordSize10, &ParseCipherQuote);
}

}  // namespace
}  // namespace playra
