// Drop Lines rules without pixels: which square a letter is taken from, the drop, the replay
// of a saved game, the scores and the cursor keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "drop_lines_records.h"
#include "lib/keyboard.h"
#include "playr-e/drop_lines/drop_lines_record.h"
#include "playr-e/drop_lines/drop_lines_rules.h"

namespace playre_test {
namespace {

using playre::DropLines;

const char B = '\xDB';  // block
const char E = '\xB0';  // empty

DropLines Game(std::vector<std::string> rows, std::vector<std::string> words = {}) {
  DropLines g;
  playre::ParsePuzzle07(MakeRecord07(std::move(rows), std::move(words)), g);
  return g;
}

std::string Row(std::string s) {
  s.resize(11, E);
  return s;
}

TEST(DropLinesMatch, TakesTheFirstSquareUnlessItsLetterCouldDrop) {
  const struct {
    std::string line1, line2, word, matched;
  } cases[] = {
      // The first A stands over an empty square: the last A is used, the first stays free.
      {"ABAC", Row(std::string(1, E) + "x" + B), "A", "AB C"},
      // The first A stands over a block: it is used.
      {"ABAC", Row(std::string(1, B)), "A", " BAC"},
      // One copy only: that one, whatever is below it.
      {"ABCD", Row(""), "C", "AB D"},
      // A letter used twice takes two squares, choosing again among the free ones.
      {"AXAXA", Row(""), "AA", "AX X "},
      // A third square holding the letter is never taken while the first and last are free.
      {"AXAXA", Row(""), "A", "AXAX "},
  };
  for (const auto& c : cases) {
    const DropLines g = Game({Row(c.line1), c.line2});
    bool complete = false;
    const std::string matched = playre::MatchWordLetters(g, 1, c.word, complete);
    EXPECT_TRUE(complete) << c.line1 << " " << c.word;
    EXPECT_EQ(matched, Row(c.matched)) << c.line1 << " " << c.word;
  }
}

TEST(DropLinesMatch, AMissingLetterStopsTheMatchAndIsReported) {
  const DropLines g = Game({Row("CATS")});
  bool complete = true;
  const std::string matched = playre::MatchWordLetters(g, 1, "CAAT", complete);
  EXPECT_FALSE(complete);
  EXPECT_EQ(matched, Row("  TS")) << "C and the one A taken, nothing written elsewhere";
}

TEST(DropLinesDrop, LeftoverLettersDropWhereTheSquareBelowIsEmpty) {
  DropLines g = Game({"CATSDOGBIRD", Row(std::string("") + B + "Q" + E + ' ')});
  bool complete = false;
  const std::string matched = playre::MatchWordLetters(g, 1, "DOG", complete);
  playre::DropLeftoverLetters(g, 1, matched);
  // C stays over the block, A over the Q; T and S drop into the empty and the blank square;
  // the first D stood over an empty square, so the last D was used and the first drops.
  EXPECT_EQ(g.workRows[1], "CA   OG   D");
  EXPECT_EQ(g.workRows[2].substr(0, 5), std::string("") + B + "QTSD");
  EXPECT_EQ(g.workRows[2].substr(7, 3), "BIR");
  EXPECT_EQ(g.startRows[2], g.workRows[2]);
}

TEST(DropLinesDrop, NothingDropsOutOfLineEleven) {
  DropLines g = Game({});
  g.workRows[11] = "ABCDEFGHIJK";
  bool complete = false;
  playre::DropLeftoverLetters(g, 11, playre::MatchWordLetters(g, 11, "ABC", complete));
  EXPECT_EQ(g.workRows[11], "ABCDEFGHIJK");
  EXPECT_EQ(g.workRows[12], std::string(11, B));
}

TEST(DropLinesChecks, TheFirstFailingCheckIsReported) {
  const DropLines g = Game({"CATSDOGBIRD"});
  const struct {
    std::string word;
    playre::WordFault fault;
  } cases[] = {
      {"", playre::WordFault::kEmpty},         {"   ", playre::WordFault::kEmpty},
      {"CA", playre::WordFault::kShort},       {" C A ", playre::WordFault::kInnerBlank},
      {"CA T", playre::WordFault::kInnerBlank}, {"CAAT", playre::WordFault::kUnavailable},
      {"ZOO", playre::WordFault::kUnavailable}, {" DOG", playre::WordFault::kNone},
      {"BIRDS", playre::WordFault::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(playre::CheckWord07(g, 1, c.word), c.fault) << c.word;
}

TEST(DropLinesReplay, ValidWordsReplayAsPassedLinesUpToTheFirstThatFails) {
  const auto replay = [](std::vector<std::string> words) {
    DropLines g = Game({"CATSDOGBIRD", Row("EMU")});
    playre::ApplySave07(MakeSave07(std::move(words)), g);
    return g;
  };
  // Two valid words: line 3 is current; the drops were redone from the starting grid (the D
  // over an empty square is left free to drop, the last D is used).
  DropLines g = replay({"DOG", "MUSE"});
  EXPECT_EQ(g.position, 23);
  EXPECT_EQ(g.workRows[1], "CAT  OG   D");
  EXPECT_EQ(g.workRows[2].substr(0, 4), "EMUS");
  EXPECT_EQ(g.workRows[3].substr(4, 1), "D");
  EXPECT_EQ(g.workRows[3].substr(7, 3), "BIR");
  // A saved word the line cannot supply stops the replay there, kept for editing; square 0
  // is never written.
  g = replay({"DOG", "ZZZZ", "CAT"});
  EXPECT_EQ(g.position, 12);
  EXPECT_EQ(g.playerWords[2], "ZZZZ       ");
  EXPECT_EQ(g.playerWords[3], "CAT        ");
  EXPECT_EQ(g.workRows[2], g.startRows[2]);
  // Short words and inner blanks stop it too; an empty first word leaves line 1 current.
  EXPECT_EQ(replay({"DO"}).position, 1);
  EXPECT_EQ(replay({"DOG", "C TS"}).position, 12);
  EXPECT_EQ(replay({}).position, 1);
}

TEST(DropLinesReplay, NulInSavedWordsReadsAsBlank) {
  DropLines g = Game({"CATSDOGBIRD"});
  std::string save = MakeSave07({"DOG"});
  save[121 + 3] = '\0';
  save[121 + 11] = '\0';  // line 2's word: only a NUL
  playre::ApplySave07(save, g);
  EXPECT_EQ(g.playerWords[1], "DOG        ");
  EXPECT_EQ(g.playerWords[2], std::string(11, ' '));
  EXPECT_EQ(g.position, 12);
  // A NUL in the puzzle's computer's word too: F8 and F7 copy that word into the save.
  std::string record = MakeRecord07({"CATSDOGBIRD"}, {"DOG"});
  record[121 + 3] = '\0';
  DropLines given;
  playre::ParsePuzzle07(record, given);
  EXPECT_EQ(given.computerWords[1], "DOG        ");
}

// Old saves wrote 0 for a line passed without a word and have no -5 to tell it by: a drop
// after the last word comes back from the saved grid, the fewest drops that give it.
TEST(DropLinesReplay, LinesDroppedAfterTheLastWordComeBackFromTheGrid) {
  // Line 1's letters stand over blocks, so its drop moves nothing; line 2's drop moves D.
  const std::vector<std::string> rows = {"CAT" + std::string(8, B), Row(std::string(3, B) + "D"), Row("")};
  const auto saveAfter = [&rows](int drops, bool counted) {
    DropLines g = Game(rows);
    for (int line = 1; line <= drops; ++line) playre::PassLine07(g, line, "");
    g.position = 11 * drops + 1;
    std::string save = playre::PackSave07(g);
    if (!counted) save.replace(242, 24, "0 0 0 0 0 0 0 0 0 0 0   ");
    return save;
  };
  const struct {
    const char* what;
    std::string save;
    int position;
  } cases[] = {
      {"two drops, counted", saveAfter(2, true), 23},
      {"two drops, old counts: the grid shows them", saveAfter(2, false), 23},
      {"one drop that moved nothing, counted", saveAfter(1, true), 12},
      {"one drop that moved nothing, old counts: the grid cannot tell", saveAfter(1, false), 1},
      {"no drop", saveAfter(0, false), 1},
  };
  for (const auto& c : cases) {
    DropLines g = Game(rows);
    playre::ApplySave07(c.save, g);
    EXPECT_EQ(g.position, c.position) << c.what;
    EXPECT_EQ(playre::PackSave07(g), c.save.substr(0, 242) + playre::PackSave07(g).substr(242)) << c.what;
  }
}

// A save no hand wrote still loads as a game play could reach: it can choose how many lines
// were dropped, but cannot add a letter or end the game.
TEST(DropLinesReplay, AForgedSaveLoadsAsAGamePlayCouldReach) {
  const std::vector<std::string> rows = {"CATSDOGBIRD", Row("EMU")};
  const auto forged = [](std::vector<std::string> words, std::string counts, std::string grid) {
    std::string save = MakeSave07(std::move(words));
    counts.resize(24, ' ');
    grid.resize(121, ' ');
    return grid + save.substr(121, 121) + counts;
  };
  const std::string zeds(121, 'Z');
  const struct {
    const char* what;
    std::string save;
    int position;
  } cases[] = {
      {"-5 under a word", forged({"DOG", "MUSE"}, "-5-5", ""), 23},
      {"-5 on line 11 only", forged({}, std::string(20, ' ') + "-5", ""), 1},
      {"-5 on every line: ten drops, line 11 current", forged({}, "-5-5-5-5-5-5-5-5-5-5-5", ""), 111},
      {"a word on line 11 below empty lines", forged({"", "", "", "", "", "", "", "", "", "", "DOG"}, "", ""), 111},
      {"a grid that no drops give", forged({"DOG"}, "3 ", zeds), 12},
      {"a word neither valid nor the computer's stops the replay", forged({"", "ZZZZ", "DOG"}, "", ""), 12},
  };
  for (const auto& c : cases) {
    DropLines g = Game(rows, {"DOG", "MUSE"});
    playre::ApplySave07(c.save, g);
    EXPECT_EQ(g.position, c.position) << c.what;
    std::string letters, given;
    for (int i = 1; i <= 11; ++i) {
      letters += g.workRows[static_cast<std::size_t>(i)];
      given += g.puzzleRows[static_cast<std::size_t>(i)];
    }
    for (char ch = 'A'; ch <= 'Z'; ++ch) {
      EXPECT_LE(std::count(letters.begin(), letters.end(), ch), std::count(given.begin(), given.end(), ch))
          << c.what << ": " << ch;
    }
  }
}

TEST(DropLinesScores, PassedLinesScoreTheirLettersOrMinusFive) {
  DropLines g = Game({});
  g.playerWords[1] = "CAT        ";
  g.playerWords[2] = std::string(11, ' ');
  g.playerWords[3] = "CA T       ";
  g.playerWords[4] = "BIRDS      ";
  const auto scores = playre::LineScores07(g, 4);
  EXPECT_EQ(scores[1], 3);
  EXPECT_EQ(scores[2], -5);
  EXPECT_EQ(scores[3], 0);
  EXPECT_EQ(scores[4], 0) << "the current line scores nothing yet";
  EXPECT_EQ(scores[0], -2);
  EXPECT_EQ(playre::ScoreText07(3), " 3");
  EXPECT_EQ(playre::ScoreText07(0), "  ");
  EXPECT_EQ(playre::ScoreText07(-5), "-5");
  EXPECT_EQ(playre::ScoreText07(-55), "-55") << "shown whole";
  EXPECT_EQ(playre::TotalText07(0), " 0") << "a total of 0 is shown";
  EXPECT_EQ(playre::TotalText07(-5), "-5");
  EXPECT_EQ(playre::TotalText07(110), "110");
  EXPECT_EQ(playre::LineScores07(Game({}), 12)[0], -55);
}

TEST(DropLinesCursor, KeysMoveWithinTheWordColumn) {
  DropLines g = Game({});
  g.playerWords[2] = "DOG        ";
  const struct {
    int from, key, to;
    bool done;
  } cases[] = {
      {1, lib::kKeyUp, 1, false},          {5, lib::kKeyDown, 16, false},
      {115, lib::kKeyDown, 115, false},    {1, lib::kKeyLeft, 1, false},
      {121, lib::kKeyRight, 121, false},   {12, lib::kKeyLeft, 11, false},
      {16, lib::kKeyHome, 12, false},      {12, lib::kKeyEnd, 15, false},
      {12, lib::kKeyCtrlLeft, 1, false},   {3, lib::kKeyShiftTab, 1, false},
      {14, lib::kKeyTab, 23, false},       {14, lib::kKeyReturn, 23, false},
      {111, lib::kKeyCtrlRight, 122, true}, {50, 'A', 50, false},
  };
  for (const auto& c : cases) {
    g.position = c.from;
    bool done = false;
    EXPECT_EQ(playre::MoveCursor07(g, c.key, done), c.to) << c.from << " key " << c.key;
    EXPECT_EQ(done, c.done);
  }
  g.playerWords[11] = "ABCDEFGHIJK";
  g.position = 113;
  bool done = false;
  EXPECT_EQ(playre::MoveCursor07(g, lib::kKeyEnd, done), 122) << "a full word: past the line";
}

TEST(DropLinesSave, PacksTheGridWordsAndCounts) {
  DropLines g = Game({"CATSDOGBIRD"});
  g.playerWords[1] = "DOG        ";
  g.playerWords[2] = " CA        ";
  const std::string save = playre::PackSave07(g);
  ASSERT_EQ(save.size(), 266u);
  EXPECT_EQ(save.substr(0, 11), "CATSDOGBIRD");
  EXPECT_EQ(save.substr(11, 11), std::string(11, E));
  EXPECT_EQ(save.substr(121, 22), "DOG         CA        ");
  EXPECT_EQ(save.substr(242, 6), "3 2 0 ");
  EXPECT_EQ(save.substr(262, 4), "0   ");
}

}  // namespace
}  // namespace playre_test
