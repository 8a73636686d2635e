// The promise checks of the Drop Lines samples name what a spoilt puzzle breaks: its layout,
// a computer's word the engine would refuse, a letter lost on the way down, the score.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/sample_puzzles.h"
#include "tools/samples/drop_lines_promises.h"

namespace playre_test {
namespace {

// Line L's square s and word in the record.
std::size_t Square(int line, int square) {
  return static_cast<std::size_t>(11 * (line - 1) + square - 1);
}
std::size_t Word(int line) { return static_cast<std::size_t>(121 + 11 * (line - 1)); }

std::string Spoilt(std::string record, std::size_t at, const std::string& bytes) {
  record.replace(at, bytes.size(), bytes);
  return record;
}

TEST(DropLinesPromises, ASpoiltSampleIsToldWhatItBreaks) {
  // Line 1 OILLCLMUDBK (CLOUD), line 2 blocks under squares 6 and 9 (MILK from what drops),
  // line 3 G.E.T#A.#.A (TABLE), ..., line 11 T.O.#.E.#.S (STONE).
  const std::string sample = playra_test::SampleRecord("073DROP1.PUZ");
  ASSERT_EQ(samples::BrokenDropLinesPromises(sample), std::vector<std::string>{});
  const struct {
    const char* what;
    std::string record;
    std::vector<std::string> broken;
  } cases[] = {
      {"a short record", sample.substr(0, 265), {"265 bytes, not 266"}},
      {"a digit on the grid", Spoilt(sample, Square(1, 1), "7"), {"the engine refuses the record"}},
      {"line 1's only O made a block",
       Spoilt(sample, Square(1, 1), "\xDB"),
       {"57 letters on the grid, not 58", "line 1 is not full of letters",
        "line 1: the computer's word \"CLOUD\" needs a letter the line does not hold"}},
      // Nothing above drops into it, and line 3 holds its G below.
      {"a letter of line 2's own",
       Spoilt(sample, Square(2, 1), "A"),
       {"59 letters on the grid, not 58", "line 2 holds a letter of its own",
        "line 2 loses 1 letter"}},
      // A block under a block: nothing needed to drop there.
      {"a grey block of the pattern made empty", Spoilt(sample, Square(3, 9), "\xB0"),
       {"line 3 leaves a square of its pattern empty"}},
      {"a word of two letters", Spoilt(sample, Word(2), "MI  "),
       {"line 2: the computer's word \"MI\" is shorter than three letters"}},
      {"a word with a blank", Spoilt(sample, Word(5), "RI ER"),
       {"line 5: the computer's word \"RI ER\" holds a blank"}},
      {"a letter the line lacks", Spoilt(sample, Word(5), "RIVET"),
       {"line 5: the computer's word \"RIVET\" needs a letter the line does not hold"}},
      {"the last line's word leaves a letter", Spoilt(sample, Word(11), "TONE "),
       {"line 11 loses 1 letter", "the computer scores 57, not 58"}},
      // The U left on line 1 drops twice and meets line 4's V.
      {"a letter left that falls until it is stopped", Spoilt(sample, Word(1), "CLOD "),
       {"line 3 loses 1 letter", "the computer scores 57, not 58"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(samples::BrokenDropLinesPromises(c.record), c.broken) << c.what;
  }
}

// The pattern from line 3 on: letters on every other square, whichever squares they take.
TEST(DropLinesPromises, LettersFromLineThreeKeepToEveryOtherSquare) {
  const std::string sample = playra_test::SampleRecord("073DROP1.PUZ");
  const struct {
    const char* what;
    std::string row;  // line 3 instead of G.E.T#A.#.A
    std::string broken;
  } cases[] = {
      {"two letters side by side", "GE..T#A.#.A", "line 3 has letters on neighbouring squares"},
      {"no letter at all", "#.#.#.#.#.#", "line 3 holds no letter"},
  };
  for (const auto& c : cases) {
    std::string row = c.row;
    for (char& ch : row) ch = ch == '#' ? '\xDB' : ch == '.' ? '\xB0' : ch;
    const auto broken = samples::BrokenDropLinesPromises(Spoilt(sample, Square(3, 1), row));
    EXPECT_NE(std::find(broken.begin(), broken.end(), c.broken), broken.end()) << c.what;
  }
}

}  // namespace
}  // namespace playre_test
