// The shipped Lone Tiles samples: the computer's game of each replays through the engine's own
// placing, placement check, draw and scoring, and a player who plays that game by keys uses up
// the turns and reaches the end view with the computer's score. The promise checks find a
// sample edited to break one promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "playr-c/lone_tiles/lone_tiles_play.h"
#include "playr-c/lone_tiles/lone_tiles_record.h"
#include "playr-c/program_c.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"
#include "support/screen_probe.h"
#include "tools/samples/lone_tiles_promises.h"

namespace {

using playra_test::SamplePuzzle;

// Samples of types 05 and 24 are gathered together, and every test here runs them all through the
// Lone Tiles engine.
std::vector<SamplePuzzle> LoneTilesSamples() {
  std::vector<SamplePuzzle> all = playra_test::SamplePuzzlesOf("05");
  for (SamplePuzzle& sample : playra_test::SamplePuzzlesOf("24")) all.push_back(std::move(sample));
  return all;
}

// Reads the first two bytes as a little-endian 16-bit value, such as 0x2C then 0x01 giving 300;
// casting through uint16_t to int16_t makes values above 32767 come out negative.
int Int16At(const std::string& record) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned char>(record[0]) |
                                                              (static_cast<unsigned char>(record[1]) << 8)));
}

// Turn numbers start at 1, so turn t's word field lies at kWordsAt05 plus (t - 1) field widths;
// LayoutByte and SequenceByte also take 1-based squares and sequence positions.
std::size_t WordField(int t) { return static_cast<std::size_t>(playrc::kWordsAt05 + playrc::kWordWidth05 * (t - 1)); }
std::size_t LayoutByte(int square) { return static_cast<std::size_t>(playrc::kGridAt05 + square - 1); }
std::size_t SequenceByte(std::size_t k) { return static_cast<std::size_t>(playrc::kLettersAt05) + k - 1; }

// For each sample, the promise checker finds nothing broken, the record parses with enough turns,
// and the replay has no fault and one entry per turn; across all samples, at least one grid is
// larger than 9 x 9.
TEST(LoneTilesSamples, EachReplaysTheComputersWholeGameThroughTheRules) {
  const std::vector<SamplePuzzle> samples = LoneTilesSamples();
  ASSERT_GE(samples.size(), 4u);
  int larger = 0;
  for (const SamplePuzzle& sample : samples) {
    SCOPED_TRACE(sample.name);
    EXPECT_EQ(samples::BrokenLoneTilesPromises(sample.record), std::vector<std::string>{});
    playrc::LoneTiles g;
    ASSERT_TRUE(playrc::ParseLoneTiles(sample.record, g));
    EXPECT_GE(g.turnCount, samples::kLoneTilesLeastTurns);
    const samples::LoneTilesReplay replay = samples::ReplayLoneTilesGame(sample.record);
    EXPECT_EQ(replay.fault, "");
    ASSERT_EQ(static_cast<int>(replay.turns.size()), g.turnCount);
    if (g.n > 9) ++larger;
  }
  EXPECT_GE(larger, 1) << "no sample on a grid larger than 9 x 9";
}

// The cursor goes Right from free square to free square, round the grid; shaded squares are
// slid over.
class KeyPlayer {
 public:
  // Squares whose value is non-zero count as free, in square order; the tracked cursor starts
  // where the engine's does, on the start square.
  KeyPlayer(testsupport::EngineHarness& h, const playrc::LoneTiles& g) : h_(h), cursor_(g.startSquare) {
    for (int s = 1; s <= g.Squares(); ++s) {
      if (g.Value(s) != 0) free_.push_back(s);
    }
  }

  // Presses Right until the tracked cursor reaches the square, stepping along free_ and wrapping
  // to its first entry, then types the letter. A failed ASSERT here returns only from Lay, so the
  // caller must check for a fatal failure itself.
  void Lay(int square, char letter) {
    while (cursor_ != square) {
      ASSERT_EQ(h_.Key(lib::kKeyRight), shell::FrameAction::kContinue);
      const auto at = std::find(free_.begin(), free_.end(), cursor_);
      ASSERT_NE(at, free_.end());
      cursor_ = std::next(at) == free_.end() ? free_.front() : *std::next(at);
    }
    ASSERT_EQ(h_.Key(letter), shell::FrameAction::kContinue);
  }

 private:
  testsupport::EngineHarness& h_;
  int cursor_;
  std::vector<int> free_;
};

TEST(LoneTilesSamples, PlayingTheComputersGameByKeysUsesUpTheTurnsAndEndsTheGame) {
  for (const SamplePuzzle& sample : LoneTilesSamples()) {
    SCOPED_TRACE(sample.name);
    const samples::LoneTilesReplay replay = samples::ReplayLoneTilesGame(sample.record);
    ASSERT_EQ(replay.fault, "");
    playrc::LoneTiles g;
    ASSERT_TRUE(playrc::ParseLoneTiles(sample.record, g));
    const std::string type = sample.name.substr(0, 2);
    // The first two characters of the sample name, 05 or 24, give the puzzle type the engine is
    // started with.
    testsupport::EngineHarness h(playrc::ProgramC(), playrc::kLoneTilesRow, type, sample.record);
    ASSERT_TRUE(h.Parsed());
    KeyPlayer player(h, g);
    for (std::size_t t = 0; t < replay.turns.size(); ++t) {
      SCOPED_TRACE("turn " + std::to_string(t + 1) + " " + replay.turns[t].word);
      const samples::LoneTilesTurn& turn = replay.turns[t];
      for (std::size_t k = 0; k < turn.squares.size(); ++k) {
        player.Lay(turn.squares[k], turn.letters[k]);
        // Stops the whole test on a fatal failure inside Lay, since continuing would send keys
        // from a cursor that is no longer known.
        if (testing::Test::HasFatalFailure()) return;
      }
      // Return validates each turn but the last: the game must stay open and the engine's
      // invariants must hold after each one.
      if (t + 1 < replay.turns.size()) {
        ASSERT_EQ(h.Key(lib::kKeyReturn), shell::FrameAction::kContinue);
        ASSERT_EQ(h.engine().Evaluate(), shell::SolvedState::kOpen);
        EXPECT_EQ(h.engine().BrokenInvariant(), "");
      } else {
        // The last turn ends the game: the end view waits for a key the script no longer has.
        EXPECT_THROW(h.Key(lib::kKeyReturn), platform::ProgramEnd);
      }
    }
    // After the last turn the game is solved, and the saved score and every word field match the
    // computer's game stored in the record.
    EXPECT_EQ(h.engine().Evaluate(), shell::SolvedState::kSolved);
    EXPECT_EQ(playra_test::Pixel(3, 740), 2);  // the end view's bar
    const std::string final = h.engine().PackSave();
    EXPECT_EQ(Int16At(final), g.computerScore);
    for (int t = 1; t <= g.turnCount; ++t) {
      EXPECT_EQ(final.substr(WordField(t), playrc::kWordWidth05), g.computerWords[static_cast<std::size_t>(t - 1)]);
    }
  }
}

// Rows and columns outside 1..n hold no letter, so squares on the edge of the grid are not treated
// as having neighbours there; blanks and shaded squares are not letters either.
bool LetterOn(const playrc::LoneTiles& g, int row, int col) {
  if (row < 1 || row > g.n || col < 1 || col > g.n) return false;
  const char c = g.At(g.solution, (row - 1) * g.n + col);
  return c != ' ' && c != playrc::kShaded05;
}

// A free square of the finished grid with no letter beside it.
int LoneSquare(const playrc::LoneTiles& g) {
  // Returns the first matching square, or 0 when the finished grid has none; the test asserts it
  // is non-zero before using it.
  for (int s = 1; s <= g.Squares(); ++s) {
    const int r = (s - 1) / g.n + 1;
    const int c = (s - 1) % g.n + 1;
    if (g.At(g.solution, s) == ' ' && !LetterOn(g, r - 1, c) && !LetterOn(g, r + 1, c) && !LetterOn(g, r, c - 1) &&
        !LetterOn(g, r, c + 1)) {
      return s;
    }
  }
  return 0;
}

// The free square just after the end of an across word.
int SquareAfterAnAcrossWord(const playrc::LoneTiles& g) {
  for (const samples::GridRun& run : samples::LoneTilesRuns(g.solution)) {
    const int last = run.cells.back();
    // Requiring last % n != 0 keeps the square after the run in the same row rather than at the
    // start of the next row.
    if (run.across && last % g.n != 0 && g.At(g.solution, last + 1) == ' ') return last + 1;
  }
  return 0;
}

TEST(LoneTilesPromises, ASampleEditedToBreakOnePromiseIsCaught) {
  const std::string sample = playra_test::SampleRecord("053TILES.PUZ");
  const samples::LoneTilesReplay replay = samples::ReplayLoneTilesGame(sample);
  ASSERT_EQ(replay.fault, "");
  playrc::LoneTiles g;
  ASSERT_TRUE(playrc::ParseLoneTiles(sample, g));
  // The letters the turns before the last lay: the sequence's first letters.
  std::size_t beforeLast = 0;
  // Counts the letters of every turn before the last, so blanking the sequence from the next
  // position to the end of the field removes exactly the last turn's letters and any after them.
  // For example, with 30 letters laid earlier, the blanking starts at position 31.
  for (std::size_t t = 0; t + 1 < replay.turns.size(); ++t) beforeLast += replay.turns[t].letters.size();
  const std::size_t afterLast = playrc::kLettersWidth05 - beforeLast;
  const int lone = LoneSquare(g);
  const int after = SquareAfterAnAcrossWord(g);
  int shaded = 1;
  while (shaded < g.Squares() && g.Value(shaded) != 0) ++shaded;
  ASSERT_NE(lone, 0);
  ASSERT_NE(after, 0);
  ASSERT_EQ(g.Value(shaded), 0);
  const std::string word1 = sample.substr(WordField(1), playrc::kWordWidth05);
  const std::string word2 = sample.substr(WordField(2), playrc::kWordWidth05);

  const struct {
    const char* edit;
    std::function<void(std::string&)> make;
    const char* broken;  // a part of what the check says
  } cases[] = {
      {"the stored score one more", [](std::string& r) { ++r[0]; }, "the computer's score is"},
      {"the first two words swapped",
       [&](std::string& r) { r.replace(WordField(1), word2.size(), word2).replace(WordField(2), word1.size(), word1); },
       "turn 1"},
      {"the second turn's first letter of the sequence made Q",
       [&](std::string& r) { r[SequenceByte(replay.turns[0].letters.size() + 1)] = 'Q'; }, "the draw holds no"},
      {"the sequence ending before the last turn's letters",
       [&](std::string& r) { r.replace(SequenceByte(beforeLast + 1), afterLast, afterLast, ' '); },
       "the letters run out"},
      {"the last word left out",
       [&](std::string& r) { r.replace(WordField(g.turnCount), playrc::kWordWidth05, playrc::kWordWidth05, ' '); },
       "fewer than 15 turns"},
      {"the second word made the first", [&](std::string& r) { r.replace(WordField(2), word1.size(), word1); },
       "stands twice"},
      {"a lone letter on the finished grid", [&](std::string& r) { r[LayoutByte(lone)] = 'A'; },
       "letters that no turn lays"},
      {"an across word lengthened on the finished grid", [&](std::string& r) { r[LayoutByte(after)] = 'S'; },
       "no run of the finished grid spells it"},
      {"a shaded square free on the finished grid", [&](std::string& r) { r[LayoutByte(shaded)] = '\xF9'; },
       "shaded in only one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    std::string edited = sample;
    c.make(edited);
    // Each edit must actually change the record; otherwise the case would test nothing.
    ASSERT_NE(edited, sample);
    std::string broken;
    // All broken promises are joined with "; ", and the expected fragment only has to appear
    // somewhere in that text.
    for (const std::string& b : samples::BrokenLoneTilesPromises(edited)) broken += b + "; ";
    EXPECT_NE(broken.find(c.broken), std::string::npos) << broken;
  }
}

}  // namespace
