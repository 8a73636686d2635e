// Every Drop Lines sample played to its end on the headless machine, by typing the computer's
// words line by line and by Complete: the end view shows no lost letter and a total of 58.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "drop_lines_records.h"
#include "lib/keyboard.h"
#include "playr-e/drop_lines/drop_lines_draw.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/program_e.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"
#include "support/screen_probe.h"

namespace playre_test {
namespace {

using shell::FrameAction;

// The Total Score box, below line 11's score.
constexpr int kTotalLeft = playre::kWordX07 + 310;
constexpr int kTotalRight = playre::kWordX07 + 370;
constexpr int kTotalTop = 604;
constexpr int kTotalBottom = 636;

// The inside of the grid: every square of lines 1 to 11.
constexpr int kGridLeft = 95;
constexpr int kGridRight = 557;
constexpr int kGridTop = 111;
constexpr int kGridBottom = 591;

std::vector<int> TotalBox() {
  std::vector<int> pixels;
  for (int y = kTotalTop; y <= kTotalBottom; ++y) {
    for (int x = kTotalLeft; x <= kTotalRight; ++x) pixels.push_back(playra_test::Pixel(x, y));
  }
  return pixels;
}

int GridPixels(int colour) {
  return playra_test::CountColour(kGridLeft, kGridTop, kGridRight, kGridBottom, colour);
}

// The total box of a game that ends with 58: words of 11, 11 and 11 letters, then 4, then
// seven of 3, given by Complete. It boots the machine afresh: take it before a game.
std::vector<int> TotalOf58() {
  std::vector<std::string> words(3, "ABCDEFGHIJK");
  words.push_back("ABCD");
  words.resize(11, "ABC");
  testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07",
                               MakeRecord07(std::vector<std::string>(11, "ABCDEFGHIJK"), words),
                               "", "y F3");
  EXPECT_EQ(h.Key(lib::kKeyF6), FrameAction::kNewPuzzle);
  return TotalBox();
}

// The computer's words of a record, trimmed.
std::vector<std::string> ComputerWords(const std::string& record) {
  std::vector<std::string> words;
  for (int line = 1; line <= 11; ++line) {
    std::string word = record.substr(static_cast<std::size_t>(121 + 11 * (line - 1)), 11);
    word.erase(word.find_last_not_of(' ') + 1);
    words.push_back(word);
  }
  return words;
}

// Each word typed in small letters; Return leaves a line that the word does not fill. F3
// leaves the end view.
std::string TypingScript(const std::vector<std::string>& words) {
  std::string script;
  for (const std::string& word : words) {
    for (char c : word) script += std::string(1, static_cast<char>(std::tolower(c))) + " ";
    if (word.size() < 11) script += "Enter ";
  }
  return script + "F3";
}

TEST(DropLinesSamplesPlay, TypingTheComputersWordsEndsWithEveryLetterUsedAnd58) {
  const std::vector<int> total58 = TotalOf58();
  const auto samples = playra_test::SamplePuzzlesOf("07");
  ASSERT_FALSE(samples.empty());
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.name);
    const std::vector<std::string> words = ComputerWords(sample.record);
    testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", sample.record,
                                 "", TypingScript(words));
    ASSERT_TRUE(h.Parsed());
    // One pass a key: the letters and the eleven Returns, at most.
    FrameAction action = FrameAction::kContinue;
    for (int n = 0; n < 11 * 12 && action == FrameAction::kContinue; ++n) action = h.Step();
    EXPECT_EQ(action, FrameAction::kNewPuzzle);
    EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved);
    // Every word stands as typed: none was refused and put back for editing.
    const std::string save = h.engine().PackSave();
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(save.substr(121 + 11 * i, 11), words[i] + std::string(11 - words[i].size(), ' '))
          << "line " << i + 1;
    }
    // The player's view: the used letters green, none lost in dark grey.
    EXPECT_EQ(GridPixels(8), 0);
    EXPECT_GT(GridPixels(10), 0);
    EXPECT_TRUE(TotalBox() == total58);
  }
}

TEST(DropLinesSamplesPlay, CompleteEndsWithEveryLetterUsedAnd58InBothViews) {
  const std::vector<int> total58 = TotalOf58();
  for (const auto& sample : playra_test::SamplePuzzlesOf("07")) {
    SCOPED_TRACE(sample.name);
    {
      // The player's view after Complete: the keys run out in the end view.
      testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07",
                                   sample.record, "", "y");
      ASSERT_TRUE(h.Parsed());
      EXPECT_THROW(h.Key(lib::kKeyF6), platform::ProgramEnd);
      EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved);
      EXPECT_EQ(GridPixels(8), 0);
      EXPECT_TRUE(TotalBox() == total58);
    }
    // The computer's view, one Page-Up later.
    testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", sample.record,
                                 "", "y PgUp F3");
    EXPECT_EQ(h.Key(lib::kKeyF6), FrameAction::kNewPuzzle);
    EXPECT_TRUE(TotalBox() == total58);
  }
}

}  // namespace
}  // namespace playre_test
