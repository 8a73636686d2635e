// The shipped Like Pairs and Opposite Pairs puzzles: each spells what its table says (the pairs
// and the two middle words, synonyms for 20 and antonyms for 21), keeps every promise of its
// type, and is solved by typing its letters and by Complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "playr-e/pairs/pairs_play.h"
#include "playr-e/pairs/pairs_record.h"
#include "playr-e/program_e.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"
#include "tools/samples/pairs_promises.h"

namespace playre_test {
namespace {

struct Words {
  const char* first;
  const char* second;
};

struct Half {
  std::string middleWord;  // its letters, top to bottom, are the pairs' middle letters
  std::vector<Words> pairs;
};

// The two words of every pair, and the two middle words, are synonyms in type 20 and antonyms
// in type 21.
struct Sample {
  Half left, right;
};

const std::map<std::string, Sample> kSamples = {
    {"203LIKE1.PUZ",
     {{"HUGE", {{"RUSH", "HURRY"}, {"BELOW", "UNDER"}, {"BAG", "SACK"}, {"FINISH", "END"}}},
      {"BIG", {{"JOB", "TASK"}, {"SICK", "ILL"}, {"HAPPY", "GLAD"}}}}},
    {"206LIKE2.PUZ",
     {{"REPLY",
       {{"ANGER", "RAGE"}, {"WHOLE", "ENTIRE"}, {"CHOOSE", "PICK"}, {"PUPIL", "STUDENT"},
        {"EASY", "SIMPLE"}}},
      {"ANSWER",
       {{"SOFA", "COUCH"}, {"TIDY", "NEAT"}, {"RAPID", "SWIFT"}, {"BROAD", "WIDE"},
        {"MISTAKE", "ERROR"}, {"CORRECT", "RIGHT"}}}}},
    {"213OPPS1.PUZ",
     {{"WIN", {{"STRONG", "WEAK"}, {"OUTER", "INNER"}, {"FAR", "NEAR"}}},
      {"LOSE", {{"FIRST", "LAST"}, {"YOUNG", "OLD"}, {"LESS", "MORE"}, {"FALSE", "TRUE"}}}}},
    {"217OPPS2.PUZ",
     {{"FRIEND",
       {{"SLOW", "FAST"}, {"POOR", "RICH"}, {"EXPORT", "IMPORT"}, {"LOVE", "HATE"},
        {"ALWAYS", "NEVER"}, {"CLEAN", "DIRTY"}}},
      {"ENEMY",
       {{"WEST", "EAST"}, {"OLD", "NEW"}, {"ABOVE", "BELOW"}, {"BOTTOM", "TOP"},
        {"HAPPY", "SAD"}}}}},
};

std::vector<playra_test::SamplePuzzle> Shipped() {
  std::vector<playra_test::SamplePuzzle> shipped = playra_test::SamplePuzzlesOf("20");
  for (auto& s : playra_test::SamplePuzzlesOf("21")) shipped.push_back(s);
  return shipped;
}

TEST(PairsSamples, EachSpellsItsTableAndKeepsEveryPromise) {
  const auto shipped = Shipped();
  EXPECT_EQ(shipped.size(), kSamples.size());
  for (const auto& s : shipped) {
    SCOPED_TRACE(s.name);
    const auto table = kSamples.find(s.name);
    ASSERT_NE(table, kSamples.end()) << "no table";
    playre::Pairs g;
    EXPECT_TRUE(playre::ParsePuzzle20(s.record, g));
    EXPECT_EQ(samples::BrokenPairsPromises(s.record), std::vector<std::string>{});

    const Half halves[] = {table->second.left, table->second.right};
    for (int half = 0; half < 2; ++half) {
      const Half& want = halves[half];
      SCOPED_TRACE(want.middleWord);
      EXPECT_EQ(samples::MiddleWords(s.record)[static_cast<std::size_t>(half)], want.middleWord);
      const std::vector<samples::PairWords> pairs = samples::HalfPairs(s.record, half);
      ASSERT_EQ(pairs.size(), want.pairs.size());
      ASSERT_EQ(want.middleWord.size(), want.pairs.size());
      for (std::size_t k = 0; k < pairs.size(); ++k) {
        EXPECT_EQ(pairs[k].first, want.pairs[k].first);
        EXPECT_EQ(pairs[k].second, want.pairs[k].second);
        EXPECT_EQ(pairs[k].middle, want.middleWord[k]);
        // The middle letter ends the first word or starts the second, as the help says.
        EXPECT_TRUE(pairs[k].middle != ' ' &&
                    playre::MiddleJoins(pairs[k].middle, pairs[k].first, pairs[k].second))
            << pairs[k].first << " " << pairs[k].middle << " " << pairs[k].second;
      }
    }
  }
}

// Row by row, the left pair then the right: the first word's letters (the cursor crosses to the
// middle square), the middle letter, Right onto the second word, its letters (the cursor slides
// on to the next pair). Typed in small letters.
std::string TypingScript(const Sample& sample) {
  std::string script;
  auto type = [&script](const std::string& letters) {
    for (char c : letters) {
      script += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      script += ' ';
    }
  };
  const std::size_t rows = std::max(sample.left.pairs.size(), sample.right.pairs.size());
  for (std::size_t r = 0; r < rows; ++r) {
    for (const Half* half : {&sample.left, &sample.right}) {
      if (r >= half->pairs.size()) continue;
      type(half->pairs[r].first);
      type(std::string(1, half->middleWord[r]));
      script += "Right ";
      type(half->pairs[r].second);
    }
  }
  return script;
}

int Keys(const std::string& script) {
  int keys = 0;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != ' ' && (i == 0 || script[i - 1] == ' ')) ++keys;
  }
  return keys;
}

// No letter is refused (a message box would take the next key); the puzzle is open until the
// last letter solves it, and the solved state then waits for a key the script does not hold.
TEST(PairsSamples, EachIsSolvedByTypingItsLetters) {
  for (const auto& s : Shipped()) {
    SCOPED_TRACE(s.name);
    const auto table = kSamples.find(s.name);
    ASSERT_NE(table, kSamples.end());
    const std::string script = TypingScript(table->second);
    testsupport::EngineHarness h(playre::ProgramE(), playre::kPairsRow, s.name.substr(0, 2),
                                 s.record, "", script);
    ASSERT_TRUE(h.Parsed());
    for (int k = 1; k < Keys(script); ++k) {
      ASSERT_EQ(h.Step(), shell::FrameAction::kContinue) << "key " << k;
      ASSERT_EQ(h.engine().Evaluate(), shell::SolvedState::kOpen) << "key " << k;
    }
    EXPECT_THROW(h.Step(), platform::ProgramEnd);
    EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved);
    EXPECT_EQ(h.engine().BrokenInvariant(), "");
  }
}

TEST(PairsSamples, EachIsSolvedByComplete) {
  for (const auto& s : Shipped()) {
    SCOPED_TRACE(s.name);
    testsupport::EngineHarness h(playre::ProgramE(), playre::kPairsRow, s.name.substr(0, 2),
                                 s.record, "", "F6 y");
    ASSERT_TRUE(h.Parsed());
    EXPECT_THROW(h.Step(), platform::ProgramEnd);
    EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved);
  }
}

}  // namespace
}  // namespace playre_test
