// The promise check of the pair types finds each way a record breaks what the help promises,
// one fault at a time in a small puzzle that keeps them all.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/samples/pairs_promises.h"

namespace playre_test {
namespace {

using samples::PairLine;
using Broken = std::vector<std::string>;

struct Lines {
  std::vector<std::string> solution = std::vector<std::string>(20, std::string(31, ' '));
  std::vector<std::string> scrambled = std::vector<std::string>(20, std::string(31, ' '));

  // Line counts from 1 and must be 1 to 20; both lines of that number are rewritten, the scrambled
  // one with a blank middle square.
  void Set(int line, const std::string& first, char middle, const std::string& second,
           const std::string& scrambledFirst, const std::string& scrambledSecond) {
    solution[static_cast<std::size_t>(line - 1)] = PairLine(first, middle, second);
    scrambled[static_cast<std::size_t>(line - 1)] = PairLine(scrambledFirst, ' ', scrambledSecond);
  }
  // Solution lines come first, then scrambled ones: 40 lines of 31 bytes make the 1240 bytes that
  // the length check at the end expects.
  std::string Record() const {
    std::string record;
    for (const std::string& line : solution) record += line;
    for (const std::string& line : scrambled) record += line;
    return record;
  }
};

// Left: JOB B TASK, SICK I ILL, BAG G GLAD (BIG). Right: HAT T TOP, ZOO O OWL, CUP P PEN (TOP).
// The left pair line is 11 wide, the right 9.
Lines Small() {
  Lines l;
  // Three pairs from the top of each half give three-letter middle words, B I G down the left and
  // T O P down the right; each scrambled word rearranges its word's letters.
  l.Set(1, "JOB", 'B', "TASK", "BOJ", "KSAT");
  l.Set(2, "SICK", 'I', "ILL", "KICS", "LLI");
  l.Set(3, "BAG", 'G', "GLAD", "GAB", "DALG");
  l.Set(11, "HAT", 'T', "TOP", "TAH", "PTO");
  l.Set(12, "ZOO", 'O', "OWL", "OZO", "LWO");
  l.Set(13, "CUP", 'P', "PEN", "PUC", "NEP");
  return l;
}

TEST(PairsPromises, TheSmallPuzzleKeepsThemAndSpellsItsMiddleWords) {
  const std::string record = Small().Record();
  EXPECT_EQ(samples::BrokenPairsPromises(record), Broken{});
  EXPECT_EQ(samples::MiddleWords(record), (std::array<std::string, 2>{"BIG", "TOP"}));
  // Half 1 is the right half; its second pair joins ZOO, O and OWL into the seven letters below.
  const std::vector<samples::PairWords> right = samples::HalfPairs(record, 1);
  ASSERT_EQ(right.size(), 3u);
  EXPECT_EQ(right[1].first + right[1].middle + right[1].second, "ZOOOOWL");
}

TEST(PairsPromises, EachFaultIsFound) {
  const std::string noLoad = "the record does not load";
  struct Case {
    const char* fault;
    std::function<void(Lines&)> spoil;
    Broken broken;
  };
  // Each case spoils one thing and lists every message expected, in order; some cases also expect
  // the load failure message first.
  const Case cases[] = {
      {"a middle letter inside the second word",
       [](Lines& l) { l.Set(1, "JOB", 'A', "TASK", "BOJ", "KSAT"); },
       {noLoad,
        "line 1 (JOB A TASK): the middle letter neither ends the first word nor starts the "
        "second"}},
      {"a blank middle", [](Lines& l) { l.Set(2, "SICK", ' ', "ILL", "KICS", "LLI"); },
       {"line 2 (SICK   ILL): no middle letter"}},
      {"a word shown unscrambled", [](Lines& l) { l.Set(11, "HAT", 'T', "TOP", "HAT", "PTO"); },
       {"line 11 (HAT T TOP): HAT is shown unscrambled"}},
      {"two pairs in a half",
       [](Lines& l) { l.solution[12] = l.scrambled[12] = std::string(31, ' '); },
       {"right half: 2 pairs: no middle word of three letters"}},
      {"a pair below a blank line",
       [](Lines& l) {
         std::swap(l.solution[2], l.solution[4]);
         std::swap(l.scrambled[2], l.scrambled[4]);
       },
       {"left half: 2 pairs: no middle word of three letters",
        "left half: line 5 holds a pair below a blank line"}},
      {"scrambled letters without a pair",
       [](Lines& l) { l.scrambled[3] = PairLine("X", ' ', ""); },
       {"left half: line 4 has scrambled letters but no pair"}},
      {"a first word ending a square early",
       [](Lines& l) {
         // The first word's last letter sits at index 13, which is column 14; writing JOB one
         // square to the left ends it at column 13, and spoiling the scrambled line the same way
         // adds its own layout message.
         l.solution[0].replace(10, 4, "JOB ");
         l.scrambled[0].replace(10, 4, "BOJ ");
       },
       {"line 1 (JOB B TASK): not laid out as first word to 14, middle at 16, second word from 18",
        "line 1 (JOB B TASK): the scrambled line is not laid out as its pair, middle blank"}},
      {"a word with a blank inside", [](Lines& l) { l.Set(1, "JOB", 'B', "TA K", "BOJ", "KA T"); },
       {noLoad, "line 1 (JOB B TA K): a pair is two words of capital letters"}},
      {"no second word", [](Lines& l) { l.Set(2, "SICK", 'K', "", "KICS", ""); },
       {"line 2 (SICK K ): a pair is two words of capital letters"}},
      {"small letters", [](Lines& l) { l.Set(12, "zoo", 'o', "owl", "ozo", "lwo"); },
       {noLoad, "line 12 (zoo o owl): a pair is two words of capital letters"}},
      {"the right pair line wider than the left",
       [](Lines& l) { l.Set(11, "HAT", 'T', "TOPPLE", "TAH", "ELPPOT"); },
       {"pair lines 11 and 12 wide: a saved row leaves the common layout"}},
      {"the left pair line three wider than the right",
       [](Lines& l) { l.Set(1, "JOB", 'B', "TASKS", "BOJ", "KSATS"); },
       {"pair lines 12 and 9 wide: a saved row leaves the common layout"}},
  };
  // Each case starts from a fresh Small, so no spoiled line carries into the next case; the fault
  // name is printed with any failure.
  for (const Case& c : cases) {
    Lines lines = Small();
    c.spoil(lines);
    EXPECT_EQ(samples::BrokenPairsPromises(lines.Record()), c.broken) << c.fault;
  }
  // With one byte short, only the length is reported.
  std::string shortRecord = Small().Record();
  shortRecord.pop_back();
  EXPECT_EQ(samples::BrokenPairsPromises(shortRecord),
            Broken{"the record is 1239 bytes, not 1240"});
}

}  // namespace
}  // namespace playre_test
