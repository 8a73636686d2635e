// PLAYR-C in the samples test, and what its clue samples show once solved.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "built_programs.h"
#include "playr-c/clues/clue_play.h"
#include "playr-c/clues/clue_quotation_record.h"
#include "playr-c/clues/clue_sentence_record.h"
#include "playr-c/program_c.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"

namespace {

const samples_test::AddBuiltProgram kAdd('C', &playrc::ProgramC);

std::string CapitalLetters(const std::string& text) {
  std::string letters;
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return letters;
}

// Clue Quotation: the end view's text, in the lines it is drawn in, holds the quotation's
// letters from the first to the last.
TEST(Samples, ClueQuotationEndViewShowsTheWholeText) {
  const auto samples = playra_test::SamplePuzzlesOf("08");
  ASSERT_FALSE(samples.empty());
  for (const auto& sample : samples) {
    playrc::ClueQuotation p;
    ASSERT_TRUE(playrc::ParseClueQuotation(sample.record, p)) << sample.name;
    const std::string text = playrc::SplitAttribution08(p.attribution).text;
    std::string shown;
    for (const std::string& line : playrc::BreakEndText08(text)) shown += (shown.empty() ? "" : " ") + line;
    EXPECT_EQ(shown, text) << sample.name;  // no line lost
    const std::string quotation = sample.record.substr(playrc::kQuotationAt08, playrc::kQuotationWidth08);
    EXPECT_EQ(CapitalLetters(shown), CapitalLetters(quotation)) << sample.name;
  }
}

// Clue Sentence: once solved, the sentence rows hold every letter of the sentence.
TEST(Samples, ClueSentenceEndViewShowsTheWholeText) {
  const auto samples = playra_test::SamplePuzzlesOf("16");
  ASSERT_FALSE(samples.empty());
  for (const auto& sample : samples) {
    testsupport::EngineHarness h(playrc::ProgramC(), playrc::kClueSentenceRow, "16", sample.record);
    ASSERT_TRUE(h.Parsed()) << sample.name;
    h.engine().Complete(h.ctx(), h.pass());
    EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved) << sample.name;
    const playrc::ClueBoard& b = dynamic_cast<const playrc::ClueEngine&>(h.engine()).Board();
    EXPECT_EQ(b.playerRows, b.solutionRows) << sample.name;
    std::string rows;
    for (const std::string& row : b.solutionRows) rows += (rows.empty() ? "" : " ") + row;
    const std::string sentence = sample.record.substr(0, playrc::kSentenceWidth16);
    EXPECT_EQ(rows, sentence.substr(0, sentence.find_last_not_of(' ') + 1)) << sample.name;
  }
}

}  // namespace
