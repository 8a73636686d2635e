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

TEST(DropLinesSaves, EveryLineComesBackPassedOrOpenAsPlayedWithTheCursorAndTheTotal) {
  // 073DROP1: line 1 OILLCLMUDBK (CLOUD), then MILK, TABLE, GARDEN, RIVER, BASKET, HOUSE,
  // WINDOW (line 8 holds one W once HOWE is passed), ...
  const std::string sample = playra_test::SampleRecord("073DROP1.PUZ");
  const std::string given = GivenWordsRecord();
  const std::string refused = RefusedWordsRecord();
  const std::string underAnother = UnplaceableUnderAnotherWordRecord();
  const std::string afterADrop = UnplaceableAfterADropRecord();
  const struct {
    const char* what;
    const std::string& record;
    const char* keys;
    int line;                      // the cursor line when saved
    const char* sameAs = nullptr;  // keys whose save it must be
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Seen played = Played(c.record, c.keys);
    ASSERT_EQ(played.line, c.line);
    if (c.sameAs != nullptr) EXPECT_EQ(played.save, Played(c.record, c.sameAs).save);
    const Seen restored = Restored(c.record, played.save);
    if (std::string(c.keys).ends_with("t a b l e")) {
      // A word typed on the current line comes back as a passed line.
      EXPECT_EQ(restored.line, c.line + 1);
      EXPECT_EQ(restored.save.substr(121), played.save.substr(121));
      EXPECT_EQ(Restored(c.record, restored.save).save, restored.save);
      continue;
    }
    EXPECT_EQ(restored.save, played.save);
    EXPECT_EQ(restored.line, played.line);
    EXPECT_EQ(restored.total, played.total);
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
