// The record rule of every PLAYR-E type: a square the player fills holds what a key enters
// there, or the record is refused; what is only shown may be any character it is shown as.
// (A Column Pick quotation fills only its capitals: every other character is shown.)
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "playr-e/program_e.h"
#include "shell/frame/program_frame.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"

namespace playre_test {
namespace {

bool Parses(const std::string& type, const std::string& record) {
  const shell::EngineRow* row = shell::FindEngineRow(playre::ProgramE(), type);
  EXPECT_NE(row, nullptr) << type;
  if (row == nullptr) return false;
  testsupport::EngineHarness h(playre::ProgramE(), *row, type, record);
  return h.Parsed();
}

std::string With(std::string record, const std::vector<std::size_t>& at, char c) {
  for (std::size_t k : at) record[k] = c;
  return record;
}

TEST(PlayrERecordRule, ASquareToFillHoldsWhatAKeyEnters) {
  const struct {
    const char* what;
    std::string type, sample;
    std::vector<std::size_t> at;  // bytes spoilt together: one square to fill
    bool digits;                  // a digit square, else a letter square
  } squares[] = {
      {"a letter of a computer's word", "07", "073DROP1.PUZ", {122}, false},
      {"a letter on the grid", "07", "073DROP1.PUZ", {0}, false},
      {"a solution digit", "13", "133GRID1.PUZ", {0}, true},
      // The word's letter and its pool's copy: the pool still holds the word's letters.
      {"a word letter and its pool letter", "20", "203LIKE1.PUZ", {10, 633}, false},
      {"a middle letter", "20", "203LIKE1.PUZ", {15}, false},
      {"a word letter and its pool letter", "21", "213OPPS1.PUZ", {11, 629}, false},
      {"a middle letter", "21", "213OPPS1.PUZ", {15}, false},
  };
  for (const auto& s : squares) {
    SCOPED_TRACE(s.type + " " + s.sample + ": " + s.what);
    const std::string record = playra_test::SampleRecord(s.sample);
    ASSERT_TRUE(Parses(s.type, record)) << "the sample as shipped";
    const char first = record[s.at.front()];
    ASSERT_TRUE(s.digits ? std::isdigit(first) != 0 : std::isupper(first) != 0);
    const struct {
      const char* how;
      char c;
    } spoils[] = {
        {"a small letter", s.digits ? 'a' : static_cast<char>(std::tolower(first))},
        {"the other kind of key", s.digits ? 'A' : '7'},
        {"a control byte", '\x01'},
        {"a byte above 127", '\xC4'},
        {"a NUL", '\0'},
        {"a zero, which erases", s.digits ? '0' : '\x7F'},
    };
    for (const auto& spoil : spoils) {
      EXPECT_FALSE(Parses(s.type, With(record, s.at, spoil.c))) << spoil.how;
    }
  }
}

TEST(PlayrERecordRule, WhatIsOnlyShownMayChangeAsItIsShown) {
  const struct {
    const char* what;
    std::string type, sample;
    std::size_t at;
    char c;
  } shown[] = {
      {"a block made an empty square", "07", "073DROP1.PUZ", 16, '\xB0'},
      {"a block made a blank", "07", "073DROP1.PUZ", 16, ' '},
      {"a given square left open", "13", "133GRID1.PUZ", 82, ' '},
      {"a middle left blank", "20", "203LIKE1.PUZ", 15, ' '},
      {"a middle left blank", "21", "213OPPS1.PUZ", 15, ' '},
      {"other punctuation", "22", "224QUOTE.PUZ", 30, '!'},
      // Only a capital is a letter to choose: anything else in a quotation is shown.
      {"a digit", "22", "224QUOTE.PUZ", 2, '7'},
      {"a small letter", "22", "224QUOTE.PUZ", 2, 'e'},
      {"a byte above 127", "22", "224QUOTE.PUZ", 2, '\x82'},
      {"a control byte", "22", "224QUOTE.PUZ", 2, '\x01'},
      {"a NUL", "22", "224QUOTE.PUZ", 2, '\0'},
      {"a small letter in the last row", "22", "229QUOTE.PUZ", 88, 'r'},
  };
  for (const auto& s : shown) {
    EXPECT_TRUE(Parses(s.type, With(playra_test::SampleRecord(s.sample), {s.at}, s.c)))
        << s.type << " " << s.sample << ": " << s.what;
  }
}

// A Drop Lines grid without a letter has no line to take a word and nothing to drop.
TEST(PlayrERecordRule, ADropLinesRecordWithoutALetterIsRefused) {
  const std::string sample = playra_test::SampleRecord("073DROP1.PUZ");
  std::string blocksOnly = sample;
  for (std::size_t k = 0; k < 121; ++k) {
    if (std::isupper(blocksOnly[k]) != 0) blocksOnly[k] = '\xB0';
  }
  const struct {
    const char* what;
    std::string record;
    bool playable;
  } records[] = {
      {"0 bytes", "", false},
      {"all blank", std::string(266, ' '), false},
      {"words but no letter on the grid", blocksOnly, false},
      {"the sample", sample, true},
      {"one letter on the last line", std::string(120, ' ') + "A" + std::string(145, ' '), true},
  };
  for (const auto& r : records) EXPECT_EQ(Parses("07", r.record), r.playable) << r.what;
}

}  // namespace
}  // namespace playre_test
