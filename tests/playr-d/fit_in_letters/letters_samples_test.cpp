// The shipped Fit-In Letters puzzles keep what the help promises (every run of two or more boxes
// is a word, every crossing letter is taken out into the list and only those), the check finds
// each way a puzzle breaks it, and 192FROST is solved by typing and by Complete.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "playr-d/fit_in_letters/letters_play.h"
#include "playr-d/fit_in_letters/letters_record.h"
#include "playr-d/playr_d_test.h"
#include "tools/samples/fit_in_letters_promises.h"

namespace {

using playrd_test::Sample;
using Words = std::vector<std::string>;

// The words each sample's grid spells, across and down.
const std::map<std::string, Words> kSampleWords = {
    {"192FROST.PUZ", {"ICE AGE", "FLAKES", "CHILL", "GLOVE", "FIR", "SKI"}},
    {"196PLNET.PUZ", {"PLANET", "PAST", "ARC", "EGG", "TO"}},
};

TEST(FitInLettersPromises, EveryShippedSampleKeepsThem) {
  const auto shipped = playra_test::SamplePuzzlesOf("19");
  EXPECT_EQ(shipped.size(), kSampleWords.size());
  for (const auto& s : shipped) {
    const auto words = kSampleWords.find(s.name);
    ASSERT_NE(words, kSampleWords.end()) << s.name << " has no word table";
    playrd::FitInLetters p;
    EXPECT_TRUE(playrd::ParseFitInLetters(s.record, p)) << s.name;
    EXPECT_EQ(samples::BrokenFitInLettersPromises(s.record, words->second), Words{}) << s.name;
  }
}

// 192FROST as it was: SAR and GAE read down, and the E where DOSE crosses GAE was given.
TEST(FitInLettersPromises, TheFormerFrostGridBreaksThem) {
  const auto grid = samples::FitInLettersGrid({"ICEAGE", "#O##A#", "#DOSE#", "###A##", "###RAM"});
  std::vector<int> open = samples::FitInLettersCrossings(grid);
  EXPECT_EQ(open, (std::vector<int>{2, 5, 14, 16, 17, 28}));
  std::erase(open, 17);
  const std::string record = samples::FitInLettersRecord(grid, open, "A COLD AGE");
  EXPECT_EQ(samples::BrokenFitInLettersPromises(record, {"ICE AGE", "COD", "DOSE", "RAM"}),
            (Words{"down SAR at row 3, column 4 is no word of the puzzle",
                   "down GAE at row 1, column 5 is no word of the puzzle",
                   "crossing E at row 3, column 5 is given, not taken out"}));
}

// One fault at a time in 192FROST (ICEAGE / #H##L# / #I##O# / #L##V# / FLAKES / I####K /
// R####I, list CGFLES at 1920).
TEST(FitInLettersPromises, EachFaultIsFound) {
  const Words words = kSampleWords.at("192FROST.PUZ");
  struct Case {
    const char* fault;
    std::function<void(std::string&)> spoil;
    Words words;
    Words broken;
  };
  const std::string noLoad =
      "the record does not load: no grid, a given letter unlike the solution, or a list that is "
      "not the letters taken out";
  const Case cases[] = {
      {"the K of FLAKES taken out too",
       [](std::string& r) {
         r[960 + 160 + 3] = ' ';
         r[1926] = 'K';
       },
       words,
       {"open K at row 5, column 4 is in no crossing: placed right it makes a word one way only"}},
      {"the C of ICE AGE and CHILL given",
       [](std::string& r) {
         r[961] = 'C';
         r.replace(1920, 6, "GFLES ");
       },
       words, {"crossing C at row 1, column 2 is given, not taken out"}},
      {"a letter no box needs", [](std::string& r) { r[1926] = 'Z'; }, words, {noLoad}},
      {"a letter missing", [](std::string& r) { r[1925] = ' '; }, words, {noLoad}},
      {"a run that is no word", [](std::string&) {},
       {"ICE AGE", "FLAKES", "CHILL", "GLOVE", "SKI"},
       {"down FIR at row 5, column 1 is no word of the puzzle"}},
      {"a short record", [](std::string& r) { r.pop_back(); }, words,
       {"the record is 2199 bytes, not 2200"}},
  };
  for (const Case& c : cases) {
    std::string record = Sample("192FROST.PUZ");
    c.spoil(record);
    EXPECT_EQ(samples::BrokenFitInLettersPromises(record, c.words), c.broken) << c.fault;
  }
}

// Open boxes 2, 5, 25, 26, 29, 30 of the 7 x 6 grid: C, G, F, L, E, S in cell order. Each letter
// moves the cursor on to the next empty box; the last one solves the puzzle, and the solved
// state then waits for a key the script does not hold.
TEST(FrostSample, TypingTheCrossingLettersSolvesIt) {
  auto h = playrd_test::Harness(playrd::kFitInLettersRow, "19", Sample("192FROST.PUZ"), "",
                                "c g f l e s");
  ASSERT_TRUE(h.Parsed());
  for (int i = 0; i < 5; ++i) ASSERT_EQ(h.Step(), shell::FrameAction::kContinue) << i;
  EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kOpen);
  EXPECT_THROW(h.Step(), platform::ProgramEnd);
  EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved);
  EXPECT_EQ(h.engine().PackSave().substr(160, 6), "FLAKES");
}

TEST(FrostSample, CompleteSolvesIt) {
  auto h = playrd_test::Harness(playrd::kFitInLettersRow, "19", Sample("192FROST.PUZ"), "",
                                "F6 y");
  ASSERT_TRUE(h.Parsed());
  EXPECT_THROW(h.Step(), platform::ProgramEnd);
  EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved);
  EXPECT_EQ(h.engine().PackSave().substr(0, 6), "ICEAGE");
}

}  // namespace
