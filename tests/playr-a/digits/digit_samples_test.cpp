// The sample puzzles of the digit types: each is a playable record with exactly one solution,
// the one it stores, found by trying every way of giving its letters different digits.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "digit_solver.h"
#include "playr-a/digits/clue_digits_rules.h"
#include "playr-a/digits/letter_arithmetic_rules.h"
#include "support/sample_puzzles.h"

namespace playra_test {
namespace {

TEST(DigitSamples, EveryLetterArithmeticSampleHasExactlyItsOwnSolution) {
  const std::map<std::string, std::pair<playra::ArithmeticKind, ArithmeticType>> types = {
      {"11", {playra::ArithmeticKind::kQuotient, ArithmeticType::kQuotient}},
      {"29", {playra::ArithmeticKind::kProduct, ArithmeticType::kProduct}},
      {"30", {playra::ArithmeticKind::kSum, ArithmeticType::kSum}},
      {"31", {playra::ArithmeticKind::kDifference, ArithmeticType::kDifference}},
  };
  for (const auto& [code, kinds] : types) {
    const std::vector<SamplePuzzle> samples = SamplePuzzlesOf(code);
    EXPECT_GE(samples.size(), 2u) << "type " << code;
    for (const SamplePuzzle& s : samples) {
      SCOPED_TRACE(s.name);
      ASSERT_EQ(s.record.size(), static_cast<std::size_t>(playra::kRecordSize11));
      playra::ArithmeticProblem problem;
      ASSERT_EQ(playra::ParsePuzzle11(s.record, kinds.first, problem),
                playra::RecordFault11::kNone);
      const std::vector<std::string> solutions = SolveArithmetic(s.record, kinds.second);
      EXPECT_EQ(solutions, std::vector<std::string>{s.record.substr(0, 10)});
    }
  }
}

TEST(DigitSamples, EveryClueDigitsSampleHasExactlyItsOwnSolution) {
  const std::vector<SamplePuzzle> samples = SamplePuzzlesOf("18");
  EXPECT_GE(samples.size(), 2u);
  for (const SamplePuzzle& s : samples) {
    SCOPED_TRACE(s.name);
    ASSERT_EQ(s.record.size(), static_cast<std::size_t>(playra::kRecordSize18));
    playra::CluePuzzle puzzle;
    ASSERT_EQ(playra::ParsePuzzle18(s.record, puzzle), playra::RecordFault18::kNone);
    const int n = puzzle.letterCount;
    std::vector<std::string> clues;
    for (const std::string& clue : puzzle.clues) clues.push_back(detail::Trim(clue));
    const std::string stored = detail::Trim(s.record.substr(2, 25)).substr(0, n);
    EXPECT_EQ(SolveClues(n, clues), std::vector<std::string>{stored});
  }
}

// The solvers themselves find a second solution where there is one.
TEST(DigitSamples, SolversSeeEverySolution) {
  // AB + AB = CD with ten free letters has many solutions; so have two clues over three letters.
  const std::string loose = RawRecord11("ABCDEFGHIJ", "", "", "", {"        BC", "        BC",
                                                                    "        DE", "        BC",
                                                                    "        BC", "        DE",
                                                                    "        BC", "        BC",
                                                                    "        DE"});
  EXPECT_EQ(SolveArithmetic(loose, ArithmeticType::kSum).size(), 2u);
  EXPECT_EQ(SolveClues(3, {"A + B = 3"}).size(), 2u);  // C is 3; A and B are 1 and 2
  EXPECT_EQ(SolveClues(3, {"A + B = 3", "A IS GREATER THAN B"}),
            std::vector<std::string>{"213"});
  EXPECT_EQ(SolveClues(4, {"A x B = 12", "C IS TWICE D", "A - B = 1"}),
            std::vector<std::string>{"4321"});
}

}  // namespace
}  // namespace playra_test
