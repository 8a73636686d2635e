// Drop Lines saves read back as the game they were taken from: every line passed by a word, by
// F9, by F8 or by F7 passed again, a word that play refused kept for editing, the cursor on the
// same line and the same total.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drop_lines_records.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/drop_lines/drop_lines_rules.h"
#include "playr-e/program_e.h"
#include "support/engine_harness.h"
#include "support/play_dir.h"
#include "support/sample_puzzles.h"

namespace playre_test {
namespace {

const char B = '\xDB';

// What a player sees of a game: the save F2 writes, the cursor line and the total.
struct Seen {
  std::string save;
  int line = 0;
  int total = 0;
};

Seen SeenIn(const shell::Engine& engine) {
  const playre::DropLines& game = playre::DropLinesGame(engine);
  return {engine.PackSave(), game.CurrentLine(), playre::LineScores07(game, game.CurrentLine())[0]};
}

// The keys played on a fresh start of the puzzle, until they run out.
Seen Played(const std::string& record, const std::string& keys) {
  testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", record, "", keys);
  EXPECT_TRUE(h.Parsed());
  try {
    for (int n = 0; n < 100 && h.Step() == shell::FrameAction::kContinue; ++n) {
    }
  } catch (const platform::ProgramEnd&) {
    // the keys ran out: the game is open
  }
  return SeenIn(h.engine());
}

// A new start of the puzzle with the save.
Seen Restored(const std::string& record, const std::string& save) {
  testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", record, save);
  return SeenIn(h.engine());
}

// Lines 1 to 3 have their letters over blocks, so no drop there moves a letter. The computer's
// words: CA (short), C AT (a blank inside; line 2's blank square takes it) and DOGS (no S on
// line 3): F8 places the first two, only F7 the third.
std::string GivenWordsRecord() {
  std::string line2 = std::string(3, B) + "C AT";
  line2.resize(11, '\xB0');
  std::string line3 = std::string("DOG") + B + '\xB0' + B + B;
  line3.resize(11, '\xB0');
  return MakeRecord07({"CAT" + std::string(8, B), line2, line3, "BIRD"}, {"CA", "C AT", "DOGS", "BIRD"});
}

// CAT on line 1 and ODE on line 2 stand over empty squares, so a pass that leaves a letter
// drops it. The computer's words: CA (short) and ODD (one D on line 2): typed, both are
// refused; F8 gives CA, only F7 gives ODD.
std::string RefusedWordsRecord() { return MakeRecord07({"CAT", "\xB0\xB0\xB0ODE"}, {"CA", "ODD"}); }

// CAT on line 1 stands over empty squares, ODE on line 2 has a block under its E. The
// computer's words: ACT and ODD (one D on line 2), whose pass leaves only the E, which cannot
// drop: so refused or given, ODD leaves line 2's row as it was. F8 cannot place ODD; F7 gives
// it under ACT.
std::string UnplaceableUnderAnotherWordRecord() {
  return MakeRecord07({"CAT", "\xB0\xB0\xB0ODE", std::string(5, '\xB0') + B}, {"ACT", "ODD"});
}

// SEAT on line 1 over blocks, RAT on line 2 beside them over empty squares. The computer's
// words: SEA and RATT (one T on line 2), whose pass uses every letter of line 2.
std::string UnplaceableAfterADropRecord() {
  return MakeRecord07({"SEAT", std::string(4, B) + "RAT"}, {"SEA", "RATT"});
}

// ODE on line 1 over blocks, so no pass moves a letter. The computer's word ODD (one D): F8
// cannot place it, F7 gives it.
std::string UnplaceableOnLineOneRecord() {
  return MakeRecord07({"ODE" + std::string(8, B), std::string(3, B)}, {"ODD"});
}

// CAT and ODE over blocks, the rest of both lines blocks, so no pass moves a letter. The
// computer's words: " CAT", which F7 writes with its blank, and ODD (one D on line 2), which
// only F7 gives.
std::string BlankLedWordRecord() {
  return MakeRecord07({"CAT" + std::string(8, B), "ODE" + std::string(8, B), std::string(3, B)},
                      {" CAT", "ODD"});
}

// SAT and eight blank squares on line 1, over two empty squares, a block (under the T) and
// eight more: a pass of the computer's word SA moves no letter, but each blank square drops
// as a letter does and leaves a blank in the 0xB0 below.
std::string BlanksOverEmptySquaresRecord() {
  return MakeRecord07({"SAT", std::string(2, '\xB0') + B + std::string(8, '\xB0')}, {"SA"});
}

TEST(DropLinesSaves, EveryLineComesBackPassedOrOpenAsPlayedWithTheCursorAndTheTotal) {
  // 073DROP1: line 1 OILLCLMUDBK (CLOUD), then MILK, TABLE, GARDEN, RIVER, BASKET, HOUSE,
  // WINDOW (line 8 holds one W once HOWE is passed), ...
  const std::string sample = playra_test::SampleRecord("073DROP1.PUZ");
  const std::string given = GivenWordsRecord();
  const std::string refused = RefusedWordsRecord();
  const std::string underAnother = UnplaceableUnderAnotherWordRecord();
  const std::string afterADrop = UnplaceableAfterADropRecord();
  const std::string lineOne = UnplaceableOnLineOneRecord();
  const std::string blankLed = BlankLedWordRecord();
  const std::string blanks = BlanksOverEmptySquaresRecord();
  const struct {
    const char* what;
    const std::string& record;
    const char* keys;
    int line;                      // the cursor line when saved
    const char* sameAs = nullptr;  // keys whose save it must be; it comes back as their game
  } cases[] = {
      {"F9 on line 1", sample, "F9", 2},
      {"F9 before a given word", sample, "F9 F8", 3},
      {"F9 between given words", sample, "F8 F9 F8", 4},
      {"F9 three times in a row", sample, "F9 F9 F9 F8 F8", 6},
      {"F9 before a typed word", sample, "F9 F8 t a b l e Enter", 4},
      {"F9 after the last word", sample, "F8 F8 F9", 4},
      {"F9 after a typed word, then a word typed on the current line", sample,
       "c l o u d Enter F9 t a b l e", 3},
      {"F9 over blocks, moving nothing", given, "F9", 2},
      {"F9 twice over blocks", given, "F9 F9", 3},
      {"F9 over blocks, then a given word", given, "F9 F8", 3},
      {"a given word of two letters", given, "F8", 2},
      {"a given word holding a blank", given, "F8 F8", 3},
      {"F7's words, one needing a letter its line lacks", given, "F9 F9 F9 F7", 4},
      {"F7's words, then F9", given, "F9 F9 F9 F7 F9", 5},
      {"F8 that cannot place its word, the keys ending in its box", given, "F9 F9 F8", 3, "F9 F9"},
      // A word that play refused stays on its line for editing, its row as it was.
      {"the computer's word refused: a letter used twice", sample,
       "F8 F8 F8 F8 F8 F8 h o w e Enter w i n d o w Enter Space", 8},
      {"the computer's word typed and not entered", sample,
       "F8 F8 F8 F8 F8 F8 h o w e Enter w i n d o w", 8},
      {"the computer's word refused: too short", refused, "c a Enter Space", 1},
      {"the computer's word refused: a letter its line lacks", refused, "c a t Enter o d d Enter", 2},
      {"the short computer's word given", refused, "F8", 2},
      {"F7's words, the last needing a letter its line lacks", refused, "F9 F9 F7", 3},
      // A computer's word that no give could have placed, its pass moving no letter: refused,
      // it stays; given by F7, it comes back passed.
      {"a word F8 cannot place refused under another word", underAnother,
       "c a t Enter o d d Enter", 2},
      {"a word F8 cannot place typed under another word", underAnother, "c a t Enter o d d", 2},
      {"a word F8 cannot place refused under a dropped line", afterADrop,
       "F9 r a t t Enter", 2},
      {"a word F8 cannot place refused under a typed word", afterADrop,
       "s a t Enter r a t t Enter", 2},
      {"F7's words over a line left as it was", underAnother, "F9 F9 F7", 3},
      {"F7's words over a line left as it was, then F9", underAnother, "F9 F9 F7 F9", 4},
      {"F7's words taking every letter", afterADrop, "F9 F9 F7", 3},
      {"F7's words taking every letter, then F9", afterADrop, "F9 F9 F7 F9", 4},
      // A refused computer's word comes back passed only where its save is the give's byte
      // for byte: the word field as the give writes it, the lines above as F7 writes them, and
      // the rows as the give's pass leaves them, a blank told from 0xB0.
      {"a word F8 cannot place typed off column one", underAnother, "a c t Enter Space o d d", 2},
      {"a word F8 cannot place typed after a Right", underAnother, "a c t Enter Right o d d", 2},
      {"a word F8 cannot place typed off column one on line 1", lineOne, "Space o d d", 1},
      {"the short word F8 gives typed off column one", given, "Space c a", 1},
      {"a word F8 cannot place typed from column one: the save F7 leaves", underAnother,
       "a c t Enter o d d", 2, "F9 F9 F7"},
      {"a word F8 cannot place refused, closed up to column one: the save F7 leaves",
       underAnother, "a c t Enter o d d Enter", 2, "F9 F9 F7"},
      {"the short word F8 gives typed from column one: the save F8 leaves", given, "c a", 1, "F8"},
      {"a word F8 cannot place refused under the computer's word without its blank", blankLed,
       "c a t Enter o d d Enter Enter", 2},
      {"F7's words, the first led by a blank", blankLed, "F9 F9 F7", 3},
      {"the short word refused where F8's pass blanks empty squares", blanks, "s a Enter Enter", 1},
      {"the short word given where its pass blanks empty squares", blanks, "F8", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Seen played = Played(c.record, c.keys);
    ASSERT_EQ(played.line, c.line);
    const Seen expected = c.sameAs != nullptr ? Played(c.record, c.sameAs) : played;
    EXPECT_EQ(played.save, expected.save);
    const Seen restored = Restored(c.record, played.save);
    if (std::string(c.keys).ends_with("t a b l e")) {
      // A word typed on the current line comes back as a passed line.
      EXPECT_EQ(restored.line, c.line + 1);
      EXPECT_EQ(restored.save.substr(121), played.save.substr(121));
      EXPECT_EQ(Restored(c.record, restored.save).save, restored.save);
      continue;
    }
    EXPECT_EQ(restored.save, played.save);
    EXPECT_EQ(restored.line, expected.line);
    EXPECT_EQ(restored.total, expected.total);
  }
}

// The program's own F2 and a new start: the save file comes back byte for byte, and a dropped
// line writes its -5 in its count place.
TEST(DropLinesSaves, ASaveFileWithADroppedLineIsWrittenAgainTheSame) {
  playra_test::PlayDir dir;
  const std::string name = "073DROP1";
  const std::string sample = playra_test::SampleRecord(name + ".PUZ");
  const auto save = [&dir, &name] {
    return playra_test::PlayDir::ReadFile(dir.play() / (name + ".SAV")).value_or("");
  };
  for (const char* keys : {"F9 F2", "F9 F8 F2", "F8 F8 F9 F2"}) {
    SCOPED_TRACE(keys);
    dir.WritePuzzle(name, sample);
    std::filesystem::remove(dir.play() / (name + ".SAV"));
    EXPECT_EQ(dir.Run(keys, playra_test::TailFor("07"), playre::ProgramE()).status, 3);
    const std::string first = save();
    ASSERT_EQ(first.size(), 266u);
    EXPECT_NE(first.substr(242, 24).find("-5"), std::string::npos);
    EXPECT_EQ(dir.Run("F2", playra_test::TailFor("07"), playre::ProgramE()).status, 3);
    EXPECT_EQ(save(), first);
  }
}

}  // namespace
}  // namespace playre_test
