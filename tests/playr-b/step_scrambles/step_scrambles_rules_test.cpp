// Step Scrambles rules without pixels: the record, the dropped letters, the two cursor modes,
// the helps and the solved test.
#include <gtest/gtest.h>

#include "lib/keyboard.h"
#include "playr-b/records_b.h"
#include "playr-b/step_scrambles/step_scrambles_rules.h"

namespace playrb {
namespace {

using playrb_test::MakeRecord06;
using playrb_test::StemEnds06;

Board06 Parsed(const std::string& record = StemEnds06()) {
  Board06 b;
  EXPECT_EQ(ParsePuzzle06(record, b), RecordFault06::kNone);
  return b;
}

TEST(StepScramblesRecord, RowCountComesFromTheTrimmedDroppedField) {
  const struct {
    std::string field;
    int rows;
  } cases[] = {{"STEMENDS", 4}, {"  STEMENDSX  ", 4}, {std::string(24, 'A'), 12}, {"AB", 1}};
  for (const auto& c : cases) {
    std::vector<playrb_test::Word06> words(36, {"WORD", "clue"});
    Board06 b;
    ASSERT_EQ(ParsePuzzle06(MakeRecord06(c.field, words), b), RecordFault06::kNone) << c.field;
    EXPECT_EQ(b.rows, c.rows) << c.field;
    EXPECT_EQ(b.Words(), 3 * c.rows);
  }
}

TEST(StepScramblesRecord, UnplayableRecordsAreRefused) {
  std::vector<playrb_test::Word06> words(36, {"WORD", "clue"});
  Board06 b;
  EXPECT_EQ(ParsePuzzle06(MakeRecord06("A", words), b), RecordFault06::kNoRows);
  EXPECT_EQ(ParsePuzzle06(MakeRecord06(std::string("\0\0 ", 3), words), b), RecordFault06::kNoRows);
  words[4].answer = "";  // word 5 of a 4-row puzzle has no answer
  EXPECT_EQ(ParsePuzzle06(MakeRecord06("STEMENDS", words), b), RecordFault06::kBlankAnswer);
  words[4].answer = "OK";
  words[20].answer = "";  // beyond the rows: not used
  EXPECT_EQ(ParsePuzzle06(MakeRecord06("STEMENDS", words), b), RecordFault06::kNone);
}

TEST(StepScramblesRecord, CluesAreNumberedAndPaddedToTheLongest) {
  const Board06 b = Parsed();
  EXPECT_EQ(b.answers[1], "PIRATES   ");
  EXPECT_EQ(b.answers[3], "TAPIR   ");
  EXPECT_EQ(b.clues[1].substr(0, 15), " 1. Sea robbers");
  EXPECT_EQ(b.clues[10].substr(0, 25), "10. Thunder and lightning");
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(b.clues[k].size(), b.clues[10].size());
}

TEST(StepScramblesRecord, SaveIsByteForByteAndReadsBackPaddedAndCut) {
  Board06 b = Parsed();
  b.head = "HEAD";
  b.entries[1] = "  PIR     ";
  b.entries[2] = "CAT      ";
  const std::string save = PackSave06(b);
  ASSERT_EQ(save.size(), 2328u);
  EXPECT_EQ(save.substr(0, 24), "HEAD" + std::string(20, ' '));
  EXPECT_EQ(save.substr(24, 64), "PIR" + std::string(61, ' '));
  EXPECT_EQ(save.substr(88, 64), "CAT" + std::string(61, ' '));
  EXPECT_EQ(save.substr(24 + 64 * 12), std::string(2328 - 24 - 64 * 12, ' '));

  // A saved 12-letter text in a 9-letter column is cut; NUL reads as blank.
  std::string other = save;
  other.replace(88, 12, "ABCDEFGHIJKL");
  other[24] = '\0';
  other.replace(0, 6, std::string(" \0OLD ", 6));
  Board06 c = Parsed();
  EXPECT_EQ(ApplySave06(other, c), "OLD");
  EXPECT_EQ(c.entries[2], "ABCDEFGHI");
  EXPECT_EQ(c.entries[1], " IR       ");
}

TEST(StepScramblesDroppedLetters, LeftoverSearch) {
  const struct {
    const char* longer;
    const char* shorter;
    char left;
  } cases[] = {
      {"CRANES", "SCARE", 'N'}, {"SCARE", "RACE", 'S'},
      {"LLAMAS", "SMALL", 'A'},   // both L of the shorter word use up both L
      {"STRAIN", "TRAINX", ' '},  // a letter that is missing: nothing
      {"CATSX", "CA T", ' '},     // inner blank: two letters would be left over
      {"C ATS", "C AT", 'S'},     // blanks on both sides: one letter is left
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeftoverLetter06(c.longer, c.shorter), c.left) << c.longer << " / " << c.shorter;
  }
}

TEST(StepScramblesDroppedLetters, RebuiltPerRowAfterTheRules) {
  Board06 b = Parsed();
  b.entries[1] = "PIRATES   ";
  b.entries[2] = "PIRATE   ";
  b.entries[3] = "TAPIR   ";
  b.entries[4] = "STRAIN    ";  // same length as TRAINS: no left letter
  b.entries[5] = "TRAINS   ";
  b.entries[7] = "TREAD     ";
  b.entries[8] = "DAXT     ";  // X is not in TREAD
  b.entries[9] = "RAT     ";
  b.entries[10] = "ST  OR M  ";  // inner blanks: more than one letter stays
  b.entries[11] = "SORT     ";
  RebuildDroppedLetters06(b);
  EXPECT_EQ(b.entries[0], "S   E   ");
}

TEST(StepScramblesCursor, SelectionModeMoves) {
  const struct {
    int from;
    int key;
    int to;
  } cases[] = {
      {2, lib::kKeyUp, 11},         {11, lib::kKeyDown, 2},      {1, lib::kKeyLeft, 12},
      {12, lib::kKeyRight, 1},      {5, lib::kKeyCtrlLeft, 4},   {5, lib::kKeyCtrlRight, 6},
      {8, lib::kKeyCtrlUp, 2},      {5, lib::kKeyCtrlDown, 11},  {7, lib::kKeyCtrlHome, 1},
      {7, lib::kKeyCtrlEnd, 12},    {5, lib::kKeyHome, 5},       {5, lib::kKeyBackspace, 5},
  };
  for (const auto& c : cases) {
    Board06 b = Parsed();
    Cursor06 cursor{c.from, 0, 0};
    EXPECT_EQ(MoveCursor06(b, cursor, c.key), c.key) << "the key goes on as it came";
    EXPECT_EQ(cursor.word, c.to) << "key " << c.key << " from " << c.from;
    EXPECT_FALSE(cursor.Editing());
  }
}

TEST(StepScramblesCursor, TabSeeksBlankWordsOneCircleAtMost) {
  Board06 b = Parsed();
  for (int k = 1; k <= 12; ++k) b.entries[k][0] = 'X';
  b.entries[9] = std::string(8, ' ');
  Cursor06 c{3, 0, 0};
  MoveCursor06(b, c, lib::kKeyTab);
  EXPECT_EQ(c.word, 9);
  c.word = 3;
  MoveCursor06(b, c, lib::kKeyShiftTab);
  EXPECT_EQ(c.word, 9);
  b.entries[9][0] = 'X';  // nothing blank: back where it started
  c.word = 3;
  MoveCursor06(b, c, lib::kKeyTab);
  EXPECT_EQ(c.word, 3);
}

TEST(StepScramblesCursor, EditModeKeysAndTheKeyThatFollows) {
  // Editing word 5 at position 3 (or word 12): every key to another word ends the edit and goes
  // on as it came; Left and Right stay in the word; Return ends the edit and is spent.
  const struct {
    int from;
    int key;
    int to;
    int editPos;  // 0: the edit has ended
    int follows;
  } cases[] = {
      {5, lib::kKeyUp, 2, 0, lib::kKeyUp},
      {5, lib::kKeyDown, 8, 0, lib::kKeyDown},
      {5, lib::kKeyTab, 6, 0, lib::kKeyTab},
      {5, lib::kKeyShiftTab, 4, 0, lib::kKeyShiftTab},
      {5, lib::kKeyCtrlLeft, 4, 0, lib::kKeyCtrlLeft},
      {5, lib::kKeyCtrlRight, 6, 0, lib::kKeyCtrlRight},
      {5, lib::kKeyCtrlUp, 2, 0, lib::kKeyCtrlUp},
      {5, lib::kKeyCtrlDown, 11, 0, lib::kKeyCtrlDown},
      {5, lib::kKeyCtrlHome, 1, 0, lib::kKeyCtrlHome},
      {5, lib::kKeyCtrlEnd, 12, 0, lib::kKeyCtrlEnd},
      {5, lib::kKeyLeft, 5, 2, lib::kKeyLeft},
      {5, lib::kKeyRight, 5, 4, lib::kKeyRight},
      {5, lib::kKeyHome, 5, 1, lib::kKeyHome},
      {5, lib::kKeyReturn, 6, 0, 0},
      {12, lib::kKeyReturn, 1, 0, 0},
  };
  for (const auto& c : cases) {
    Board06 b = Parsed();
    Cursor06 cursor{c.from, c.from, 3};
    EXPECT_EQ(MoveCursor06(b, cursor, c.key), c.follows) << "key " << c.key;
    EXPECT_EQ(cursor.word, c.to) << "key " << c.key;
    EXPECT_EQ(cursor.editPos, c.editPos) << "key " << c.key;
    EXPECT_EQ(cursor.Editing(), c.editPos != 0) << "key " << c.key;
  }
}

TEST(StepScramblesKeys, TypingEditsAndEndsTheWord) {
  Board06 b = Parsed();
  Cursor06 c;
  b.entries[1] = "XYZ       ";
  ApplyKey06(b, c, 'p');
  EXPECT_EQ(b.entries[1], "PYZ       ") << "the letter replaces the first; the others stay";
  EXPECT_TRUE(c.Editing());
  EXPECT_EQ(c.editPos, 2);
  int key = 0;
  for (char ch : std::string("IRATES   ")) {
    key = ApplyKey06(b, c, ch == ' ' ? lib::kKeySpace : ch).key;
  }
  EXPECT_EQ(b.entries[1], "PIRATES   ");
  EXPECT_FALSE(c.Editing()) << "the tenth letter ends the edit";
  EXPECT_EQ(c.word, 2);
  EXPECT_EQ(key, 0);

  const KeyResult06 r = ApplyKey06(b, c, '[');  // nothing in either mode
  EXPECT_FALSE(r.redraw);
  EXPECT_EQ(b.entries[2], std::string(9, ' '));
}

TEST(StepScramblesKeys, EditModeKeys) {
  Board06 b = Parsed();
  Cursor06 c;
  b.entries[1] = "CAT       ";
  ApplyKey06(b, c, lib::kKeySpace);  // selection mode: clears and edits
  EXPECT_EQ(b.entries[1], std::string(10, ' '));
  EXPECT_EQ(c.editPos, 1);

  b.entries[1] = "CAT       ";
  const struct {
    int key;
    int pos;
    const char* entry;
    int posAfter;
  } cases[] = {
      {lib::kKeyEnd, 1, "CAT       ", 3},     {lib::kKeyHome, 3, "CAT       ", 1},
      {lib::kKeyLeft, 1, "CAT       ", 1},    {lib::kKeyRight, 10, "CAT       ", 10},
      {lib::kKeyBackspace, 3, "CT        ", 2}, {lib::kKeyBackspace, 1, "CAT       ", 1},
      {lib::kKeyIns, 2, "C AT      ", 2},     {lib::kKeyDel, 1, "AT        ", 1},
      {lib::kKeySpace, 2, "C T       ", 3},   // a typed blank
  };
  for (const auto& t : cases) {
    b.entries[1] = "CAT       ";
    c = Cursor06{1, 1, t.pos};
    ApplyKey06(b, c, t.key);
    EXPECT_EQ(b.entries[1], t.entry) << "key " << t.key;
    EXPECT_EQ(c.editPos, t.posAfter) << "key " << t.key;
    EXPECT_TRUE(c.Editing());
  }
  c = Cursor06{1, 1, 2};
  const KeyResult06 r = ApplyKey06(b, c, lib::kKeyDown);  // leaves edit mode, keeping the word
  EXPECT_TRUE(r.editEnded);
  EXPECT_EQ(c.word, 4);
  EXPECT_EQ(c.editPos, 0);
}

TEST(StepScramblesHelps, AnagramAndSolvedTest) {
  Board06 b = Parsed();
  EXPECT_TRUE(AnagramAnswer06(b, 1));
  EXPECT_EQ(b.entries[1], "AEIPRST   ");
  EXPECT_TRUE(AnagramAnswer06(b, 1)) << "still differs, so it is done again";
  b.entries[1] = b.answers[1];
  EXPECT_FALSE(AnagramAnswer06(b, 1));

  EXPECT_EQ(Evaluate06(b), shell::SolvedState::kOpen);
  for (int k = 1; k <= 12; ++k) b.entries[k] = b.answers[k];
  EXPECT_EQ(Evaluate06(b), shell::SolvedState::kSolved);
  b.entries[5] = "R        ";  // partly filled counts as filled
  EXPECT_EQ(Evaluate06(b), shell::SolvedState::kWrong);
  EXPECT_EQ(WrongWords06(b), std::vector<int>{5});
  b.entries[5] = "  RAIN   ";  // compared without outer blanks
  EXPECT_EQ(Evaluate06(b), shell::SolvedState::kSolved);
}

}  // namespace
}  // namespace playrb
