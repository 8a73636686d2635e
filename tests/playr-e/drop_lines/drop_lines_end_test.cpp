// Drop Lines ends in the pass that takes the cursor off line 11, whichever key does it; a word
// refused there keeps the game going.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drop_lines_records.h"
#include "lib/keyboard.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/program_e.h"
#include "support/engine_harness.h"

namespace playre_test {
namespace {

using shell::FrameAction;

// Lines 1 to 10 empty (F9 passes them with nothing to drop); line 11 WORDSTAKERS, where the
// computer plays WORDS.
std::string LastLinePuzzle() {
  std::vector<std::string> rows(10, kEmptyRow07);
  rows.push_back("WORDSTAKERS");
  std::vector<std::string> words(10, "");
  words.push_back("WORDS");
  return MakeRecord07(rows, words);
}

TEST(DropLinesEnd, EveryWayOffLineElevenEndsTheGameInThatPass) {
  using namespace lib;
  const struct {
    const char* route;
    std::vector<int> keys;  // on line 11; the last one ends the game
  } cases[] = {
      {"drop", {kKeyF9}},
      {"give the word", {kKeyF8}},
      {"Return", {'w', 'o', 'r', 'd', 's', kKeyReturn}},
      {"Tab", {'w', 'o', 'r', 'd', 's', kKeyTab}},
      {"Ctrl-Right", {'w', 'o', 'r', 'd', 's', kKeyCtrlRight}},
      {"a letter in square 11", {'w', 'o', 'r', 'd', 's', 't', 'a', 'k', 'e', 'r', 's'}},
      {"a blank in square 11", {'w', 'o', 'r', 'd', 's', 't', 'a', 'k', 'e', 'r', kKeySpace}},
      {"after a short word", {'w', 'o', kKeyReturn, kKeyF9}},
      {"after a letter used too often", {'w', 'o', 'r', 'd', 's', 't', 'a', 'k', 'e', 'r', 'r', kKeyF9}},
  };
  for (const auto& c : cases) {
    // Enter closes a refusal's box; F3 leaves the end view.
    testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", LastLinePuzzle(),
                                 "", "Enter F3");
    ASSERT_TRUE(h.Parsed());
    for (int line = 1; line <= 10; ++line) ASSERT_EQ(h.Key(kKeyF9), FrameAction::kContinue);
    for (std::size_t k = 0; k + 1 < c.keys.size(); ++k) {
      ASSERT_EQ(h.Key(c.keys[k]), FrameAction::kContinue) << c.route << ", key " << k;
      ASSERT_EQ(h.engine().Evaluate(), shell::SolvedState::kOpen) << c.route << ", key " << k;
      ASSERT_EQ(h.engine().BrokenInvariant(), "") << c.route;
    }
    EXPECT_EQ(h.Key(c.keys.back()), FrameAction::kNewPuzzle) << c.route;
    EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved) << c.route;
  }
}

TEST(DropLinesEnd, ARefusedWordOnLineElevenPutsTheCursorBackOnIt) {
  using namespace lib;
  testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", LastLinePuzzle(),
                               "", "Enter");
  ASSERT_TRUE(h.Parsed());
  for (int line = 1; line <= 10; ++line) ASSERT_EQ(h.Key(kKeyF9), FrameAction::kContinue);
  for (int key : {'w', 'o', 'r', 'd', 's', 't', 'a', 'k', 'e', 'r', 'r'}) {
    ASSERT_EQ(h.Key(key), FrameAction::kContinue);
  }
  const std::string save = h.engine().PackSave();
  EXPECT_EQ(save.substr(110, 11), "WORDSTAKERS") << "nothing taken from the line";
  EXPECT_EQ(save.substr(231, 11), "WORDSTAKERR") << "the word stays for editing";
  // The cursor is back on square 1 of line 11: the next letter goes there.
  EXPECT_EQ(h.Key('s'), FrameAction::kContinue);
  EXPECT_EQ(h.engine().PackSave().substr(231, 11), "SORDSTAKERR");
  EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kOpen);
}

}  // namespace
}  // namespace playre_test
