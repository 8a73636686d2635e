// Falling Phrase rules without pixels: record unpacking, refusals, the save layout, cursor
// movement, placing and taking back letters, the helps, the solved test and the end-view wrap.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "playr-a/falling_phrase/falling_phrase_draw.h"
#include "playr-a/falling_phrase/falling_phrase_rules.h"
#include "playr-a/falling_phrase/falling_phrase_records.h"

namespace playra {
namespace {

using playra_test::MakeRecord03;

Board03 Parse(const std::string& record) {
  Board03 b;
  EXPECT_EQ(ParsePuzzle03(record, b), RecordFault03::kNone);
  return b;
}

// A record from the quotation and a letter field given as written.
std::string Record(std::string quotation, std::string field) {
  quotation.resize(250, ' ');
  field.resize(250, ' ');
  return quotation + field;
}

std::string Column(const Board03& b, int col) {
  std::string s;
  for (int i = 1; i <= b.rows; ++i) s += b.Slot(i, col);
  return s;
}

TEST(FallingPhraseLetterText, KeepsOnlyCapitalsAndBlanks) {
  const struct {
    std::string quotation;
    std::string letters;
  } cases[] = {
      {"DON'T STOP.", "DONT STOP"},        // the last character is examined too
      {"SO, IT GO.", "SO IT GO"},
      {"A - B", "A  B"},                   // two blocked boxes side by side
      {"\"HELLO,\" SHE SAID.", "HELLO SHE SAID"},
      {" AB CD", " AB CD"},                // nothing removed: nothing trimmed either
      {"...", ""},
      {"WAIT!!!", "WAIT"},
      // Leading blanks go at the first removal and the characters after it move back behind
      // the position: as many as there were blanks are never examined.
      {" SO, IT GO.", "SO IT GO"},
      {" WAIT... AND SEE.", "WAIT. AND SEE"},
      {"  HELLO... WORLD", "HELLO.. WORLD"},
      {"  AB..", "AB."},
  };
  for (const auto& c : cases) {
    std::string expected = c.letters;
    expected.resize(250, ' ');
    EXPECT_EQ(LetterText03(c.quotation + std::string(250 - c.quotation.size(), ' ')), expected)
        << c.quotation;
  }
}

TEST(FallingPhraseRecord, UnpacksTheWorkedExample) {
  const Board03 b = Parse(Record("SO, IT GO.", "GO 0IO 0ST 0"));
  EXPECT_EQ(b.cols, 3);
  EXPECT_EQ(b.rows, 3);
  EXPECT_EQ(b.solution, (std::vector<std::string>{"SO1", "IT1", "GO1"}));
  EXPECT_EQ(b.player, (std::vector<std::string>{"  1", "  1", "  1"}));
  EXPECT_EQ(Column(b, 1), "GIS");
  EXPECT_EQ(Column(b, 2), "OOT");
  EXPECT_EQ(Column(b, 3), "   ");
  EXPECT_EQ(b.CellCount(), 9);
}

TEST(FallingPhraseRecord, CellsAfterTheTextAreBlocked) {
  const Board03 b = Parse(MakeRecord03("DON'T STOP.", 4));
  EXPECT_EQ(b.solution, (std::vector<std::string>{"DONT", "1STO", "P111"}));
}

TEST(FallingPhraseRecord, RefusesRecordsThatCannotBePlayed) {
  const struct {
    std::string record;
    RecordFault03 fault;
  } cases[] = {
      {Record("HELLO", "ABC DEF"), RecordFault03::kNoColumnEnd},
      {Record("HELLO", "0HELLO0"), RecordFault03::kNoColumns},
      {Record("", "A0"), RecordFault03::kNoLetterBox},
      {Record("...  ,", "A0"), RecordFault03::kNoLetterBox},
      {std::string(), RecordFault03::kNoColumnEnd},            // empty file: zero bytes
      {std::string("HI"), RecordFault03::kNoColumnEnd},        // short file
      {std::string(500, '\0'), RecordFault03::kNoColumnEnd},
      // Lists that do not hold their columns' letters: the puzzle could never be finished.
      {Record("SO, IT GO.", "GO 0IO 0SX 0"), RecordFault03::kListsDoNotMatch},  // X for T
      {Record("SO, IT GO.", "GO 0IO 0S  0"), RecordFault03::kListsDoNotMatch},  // T missing
      {Record("SO, IT GO.", "GOX0IO 0ST 0"), RecordFault03::kListsDoNotMatch},  // X too many
      {Record("SO, IT GO.", "GO 0IO 0ST.0"), RecordFault03::kListsDoNotMatch},
      {Record("SO, IT GO.", "OG 0IO 0TS 0"), RecordFault03::kListsDoNotMatch},  // columns swapped
  };
  for (const auto& c : cases) {
    Board03 b;
    b.cols = 77;
    EXPECT_EQ(ParsePuzzle03(c.record, b), c.fault);
    EXPECT_EQ(b.cols, 77) << "a refused record leaves the board alone";
  }
}

TEST(FallingPhraseRecord, RefusesAGridBoxThatNoLetterCanFill) {
  // Quotations that start with blanks keep punctuation in their letter text; the lists hold
  // exactly their columns' letters. Refused only where a kept character falls in the grid.
  const struct {
    std::string quotation;
    std::string field;
    RecordFault03 fault;
  } cases[] = {
      {" WAIT... AND SEE.", "SAED 0WAIT 0 EN  0", RecordFault03::kBoxNoLetterFits},
      {"  HELLO... WORLD", "HELLLD 0 WORO  0", RecordFault03::kBoxNoLetterFits},
      {"  AB..", "AB 0", RecordFault03::kBoxNoLetterFits},
      {"  A.1B", "A B0", RecordFault03::kBoxNoLetterFits},  // a kept "1" is no blocked box
      {std::string("  A\0\0B", 7), "A B0", RecordFault03::kBoxNoLetterFits},  // a zero byte
      {"  AB..", "AB0", RecordFault03::kNone},  // the kept full stop lies beyond the grid
      {" SO, IT GO.", "GO 0IO 0ST 0", RecordFault03::kNone},  // only a blank went unexamined
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quotation);
    Board03 b;
    b.cols = 77;
    const RecordFault03 fault = ParsePuzzle03(Record(c.quotation, c.field), b);
    EXPECT_EQ(fault, c.fault);
    if (fault != RecordFault03::kNone) {
      EXPECT_EQ(b.cols, 77) << "a refused record leaves the board alone";
      continue;
    }
    for (int row = 1; row <= b.rows; ++row) {
      for (int col = 1; col <= b.cols; ++col) {
        const char answer = b.Answer(row, col);
        if (b.Box(row, col) == kBlockedBox) continue;
        EXPECT_TRUE(answer >= 'A' && answer <= 'Z') << "an open box needs " << int{answer};
      }
    }
  }
}

TEST(FallingPhraseRecord, ShortPuzzleFileFillsOnlyItsLength) {
  // 250 bytes of quotation and a field cut short after its rows: the rest reads as zero bytes.
  std::string record = Record("SO, IT GO.", "GO 0IO 0ST 0").substr(0, 262);
  const Board03 b = Parse(record);
  EXPECT_EQ(b.rows, 3);
  EXPECT_EQ(b.cols, 3);
}

TEST(FallingPhraseSave, PacksRowsAndListsAndReadsThemBack) {
  Board03 b = Parse(Record("SO, IT GO.", "GO 0IO 0ST 0"));
  b.Box(1, 1) = 'S';
  b.Slot(3, 1) = ' ';
  const std::string save = PackSave03(b);
  ASSERT_EQ(save.size(), 500u);
  EXPECT_EQ(save.substr(0, 9), "S 1  1  1");
  EXPECT_EQ(save.substr(9, 241), std::string(241, ' '));
  EXPECT_EQ(save.substr(250, 9), "GO IO  T ");
  EXPECT_EQ(save.substr(259), std::string(241, ' '));

  Board03 fresh = Parse(Record("SO, IT GO.", "GO 0IO 0ST 0"));
  ASSERT_TRUE(ApplySave03(save, fresh));
  EXPECT_EQ(fresh.player, b.player);
  EXPECT_EQ(fresh.lists, b.lists);
}

// A damaged save of full length: blocked boxes come from the puzzle, boxes and list slots take
// only A to Z, and a column that does not hold its letters keeps the boxes they allow and gets
// the rest as its list; so Give Answer on every box still finishes the puzzle.
TEST(FallingPhraseSave, ADamagedSaveIsTakenOnlyWhereItCanHoldTheGame) {
  const std::string record = Record("SO, IT GO.", "GO 0IO 0ST 0");  // columns GIS, OOT, none
  const struct {
    std::string name;
    std::string grid, lists;  // the save's first 9 characters of each field
    std::vector<std::string> player, rows;  // after loading: boxes, list rows
  } cases[] = {
      {"a save play wrote", "S 1  1  1", "GO IO  T ", {"S 1", "  1", "  1"},
       {"GO ", "IO ", " T "}},
      {"blocked boxes overwritten", "S X  Q  Z", "GO IO  T ", {"S 1", "  1", "  1"},
       {"GO ", "IO ", " T "}},
      {"bytes that are no letters", std::string("s\0", 2) + "1  1  1", "GO IO ST.",
       {"  1", "  1", "  1"}, {"GO ", "IO ", "ST "}},
      {"a letter twice", "G 1  1  1", "GO IO ST ", {"G 1", "  1", "  1"}, {"IO ", "SO ", " T "}},
      {"a letter of another column", "T 1  1  1", "GO IO S  ", {"  1", "  1", "  1"},
       {"GO ", "IO ", "ST "}},
      {"lists of nothing but damage", "  1  1  1", "XXXXXXXXX", {"  1", "  1", "  1"},
       {"GO ", "IO ", "ST "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Board03 b = Parse(record);
    std::string save = c.grid + std::string(241, ' ') + c.lists;
    save.resize(500, ' ');
    ASSERT_TRUE(ApplySave03(save, b));
    EXPECT_EQ(b.player, c.player);
    EXPECT_EQ(b.lists, c.rows);
    EXPECT_EQ(BrokenBoard03(b), "");

    Board03 again = Parse(record);
    ASSERT_TRUE(ApplySave03(PackSave03(b), again));
    EXPECT_EQ(PackSave03(again), PackSave03(b));

    for (int r = 1; r <= b.rows; ++r) {
      for (int col = 1; col <= b.cols; ++col) {
        if (b.Box(r, col) == kBlockedBox) continue;
        std::string letter(1, b.Answer(r, col));
        if (!PlaceColumnLetter03(b, letter, r, col) && FreeWronglyPlaced03(b, letter[0], col)) {
          PlaceColumnLetter03(b, letter, r, col);
        }
      }
    }
    EXPECT_EQ(EvaluateSolved03(b), shell::SolvedState::kSolved);
  }
}

TEST(FallingPhraseSave, ShortSaveIsIgnored) {
  Board03 b = Parse(Record("SO, IT GO.", "GO 0IO 0ST 0"));
  const Board03 before = b;
  EXPECT_FALSE(ApplySave03(std::string(499, 'X'), b));
  EXPECT_FALSE(ApplySave03("", b));
  EXPECT_EQ(b.player, before.player);
  EXPECT_EQ(b.lists, before.lists);
}

// A 4 x 4 board, every box open: "ABCD EFGH IJKL MNOP" has blanks, so use 16 letters.
Board03 OpenBoard() { return Parse(MakeRecord03("ABCDEFGHIJKLMNOP", 4)); }

TEST(FallingPhraseCursor, MovementKeys) {
  const Board03 b = OpenBoard();
  const struct {
    int key;
    int from;
    int to;
    std::optional<int> follows = std::nullopt;  // the key itself unless it differs
  } cases[] = {
      {lib::kKeyUp, 2, 14},        // row 1 to the same column of the last row
      {lib::kKeyDown, 14, 2},
      {lib::kKeyLeft, 1, 16},
      {lib::kKeyBackspace, 6, 5},
      {lib::kKeyRight, 16, 1},     // from the last cell to cell 1
      {lib::kKeyHome, 9, 8},       // column 1 of row 3: last column of row 2
      {lib::kKeyHome, 10, 5},      // up and left
      {lib::kKeyEnd, 6, 9},        // down and left
      {lib::kKeyEnd, 5, 12},       // column 1: last column of the row below
      {lib::kKeyPgUp, 12, 5},      // last column of row 3: column 1 of row 2
      {lib::kKeyPgUp, 10, 7},      // up and right
      {lib::kKeyPgDn, 6, 11},      // down and right
      {lib::kKeyPgDn, 8, 9},       // last column: column 1 of the row below
      {lib::kKeyCtrlHome, 11, 1},
      {lib::kKeyCtrlEnd, 3, 16, lib::kKeyLeft},
  };
  for (const auto& c : cases) {
    int cursor = c.from;
    EXPECT_EQ(MoveCursor03(b, c.key, cursor), c.follows.value_or(c.key)) << "key " << c.key;
    EXPECT_EQ(cursor, c.to) << "key " << c.key << " from " << c.from;
  }
  for (int other : {int{lib::kKeyF2}, int{'A'}, int{lib::kKeyReturn}}) {  // no movement keys
    int cursor = 7;
    EXPECT_EQ(MoveCursor03(b, other, cursor), std::nullopt) << "key " << other;
    EXPECT_EQ(cursor, 7) << "key " << other;
  }
}

TEST(FallingPhraseCursor, CtrlEndTurnsIntoLeftAndSlidesOffBlockedBoxes) {
  const Board03 b = Parse(MakeRecord03("DON'T STOP.", 4));  // rows DONT 1STO P111
  int cursor = 1;
  const std::optional<int> key = MoveCursor03(b, lib::kKeyCtrlEnd, cursor);
  EXPECT_EQ(cursor, 12);
  ASSERT_EQ(key, lib::kKeyLeft);
  EXPECT_TRUE(SlideCursor03(b, *key, cursor, 1));
  EXPECT_EQ(cursor, 9);
  // A slide that starts with Ctrl-End itself goes on as Left as well.
  cursor = 12;
  EXPECT_TRUE(SlideCursor03(b, lib::kKeyCtrlEnd, cursor, 1));
  EXPECT_EQ(cursor, 9);
}

TEST(FallingPhraseCursor, TabFindsTheNextEmptyBoxAndStopsAfterOneCircle) {
  Board03 b = Parse(MakeRecord03("DON'T STOP.", 4));
  int cursor = 2;
  b.Box(1, 3) = 'N';
  b.Box(1, 4) = 'T';
  EXPECT_EQ(MoveCursor03(b, lib::kKeyTab, cursor), lib::kKeyTab);
  EXPECT_EQ(cursor, 6);  // skips the filled boxes and the blocked one
  EXPECT_EQ(MoveCursor03(b, lib::kKeyShiftTab, cursor), lib::kKeyShiftTab);
  EXPECT_EQ(cursor, 2);

  // Every box filled: both keys come back to where they started.
  for (int p = 1; p <= b.CellCount(); ++p) {
    if (!b.CellBlocked(p)) b.player[(p - 1) / 4][(p - 1) % 4] = 'X';
  }
  for (int k : {lib::kKeyTab, lib::kKeyShiftTab}) {
    cursor = 7;
    MoveCursor03(b, k, cursor);
    EXPECT_EQ(cursor, 7);
  }
}

TEST(FallingPhraseCursor, WordJumps) {
  // Rows: "AB CD" / "EF GH" / "I  JK" / "L1111".
  const Board03 b = Parse(MakeRecord03("AB CDEF GHI  JKL", 5));
  ASSERT_EQ(b.solution[2], "I11JK");
  const struct {
    int key;
    int from;
    int to;
  } cases[] = {
      {lib::kKeyCtrlRight, 1, 4},    // first letter of the next word
      {lib::kKeyCtrlRight, 6, 9},
      {lib::kKeyCtrlRight, 11, 1},   // two blocked boxes side by side: cell 1
      {lib::kKeyCtrlRight, 16, 1},   // the blocked run after the text: cell 1
      {lib::kKeyCtrlLeft, 9, 4},     // first letter of the word before
      {lib::kKeyCtrlLeft, 5, 1},     // runs off the start
      {lib::kKeyCtrlLeft, 15, 13},   // stops after the second blocked box
  };
  for (const auto& c : cases) {
    int cursor = c.from;
    EXPECT_EQ(MoveCursor03(b, c.key, cursor), c.key);
    EXPECT_EQ(cursor, c.to) << "key " << c.key << " from " << c.from;
  }
}

TEST(FallingPhraseCursor, OneColumnEndStaysOnTheBoard) {
  const Board03 b = Parse(MakeRecord03("ABC", 1));
  for (int from = 1; from <= 3; ++from) {
    int cursor = from;
    MoveCursor03(b, lib::kKeyEnd, cursor);
    EXPECT_GE(cursor, 1);
    EXPECT_LE(cursor, 3);
  }
}

// Every key of the cursor table, from every cell of boards of awkward shapes: the cursor stays
// on the board, the key that follows is a key of the table (so a slide goes on moving), and a
// slide with it from a blocked box ends on a box that takes a letter or falls back.
TEST(FallingPhraseCursor, EveryTableKeyKeepsTheCursorOnTheBoard) {
  const Board03 boards[] = {
      Parse(MakeRecord03("ABC", 1)),                // one column
      Parse(MakeRecord03("AB CD", 5)),              // one row
      Parse(MakeRecord03("DON'T STOP.", 4)),        // blocked boxes at the end
      Parse(MakeRecord03("AB CDEF GHI  JKL", 5)),   // blocked boxes side by side
  };
  const auto isTableKey = [](int key) {
    for (const auto& row : KeyMoves03()) {
      if (row.key == key) return true;
    }
    return false;
  };
  for (const Board03& b : boards) {
    const int cells = b.CellCount();
    for (const auto& row : KeyMoves03()) {
      for (int from = 1; from <= cells; ++from) {
        int cursor = from;
        const std::optional<int> follows = MoveCursor03(b, row.key, cursor);
        ASSERT_TRUE(follows.has_value()) << "key " << row.key;
        EXPECT_TRUE(isTableKey(*follows)) << "key " << row.key;
        ASSERT_GE(cursor, 1) << "key " << row.key << " from " << from;
        ASSERT_LE(cursor, cells) << "key " << row.key << " from " << from;
        const int fallback = FirstOpenCell03(b);
        if (SlideCursor03(b, *follows, cursor, fallback)) {
          EXPECT_FALSE(b.CellBlocked(cursor)) << "key " << row.key << " from " << from;
        } else {
          EXPECT_EQ(cursor, fallback) << "key " << row.key << " from " << from;
        }
      }
    }
  }
}

TEST(FallingPhraseCursor, SlideGivesUpAfterOneCircle) {
  // Column 3 is blocked in every row; Up and Down inside it find no box.
  const Board03 b = Parse(Record("SO, IT GO.", "GO 0IO 0ST 0"));
  int cursor = 3;
  EXPECT_FALSE(SlideCursor03(b, lib::kKeyUp, cursor, 5));
  EXPECT_EQ(cursor, 5);  // back to the box the cursor stood on
  cursor = 6;
  EXPECT_FALSE(SlideCursor03(b, lib::kKeyDown, cursor, 0));
  EXPECT_EQ(cursor, 6);  // no usable fallback: stays where the slide began
  cursor = 3;
  EXPECT_TRUE(SlideCursor03(b, lib::kKeyRight, cursor, 5));
  EXPECT_EQ(cursor, 4);
  cursor = 3;
  EXPECT_FALSE(SlideCursor03(b, lib::kKeyF5, cursor, 1));  // no movement key: no loop
  EXPECT_EQ(cursor, 1);

  Board03 none = b;
  for (auto& row : none.player) row = "111";
  cursor = 2;
  EXPECT_FALSE(SlideCursor03(none, lib::kKeyRight, cursor, 1));
  EXPECT_EQ(cursor, 2);
  EXPECT_EQ(FirstOpenCell03(none), 1);
  EXPECT_EQ(FirstOpenCell03(Parse(Record(" AB", " AB0"))), 2);  // no deletion, no trim
}

TEST(FallingPhrasePlay, PlacingTakesFromTheListAndReturnsTheOldLetter) {
  Board03 b = Parse(Record("SO, IT GO.", "GO 0IO 0ST 0"));
  std::string letter = "I";
  EXPECT_TRUE(PlaceColumnLetter03(b, letter, 1, 1));
  EXPECT_EQ(letter, "");
  EXPECT_EQ(b.Box(1, 1), 'I');
  EXPECT_EQ(Column(b, 1), "GS ");

  letter = "S";  // replaces I, which goes back to the list, shown sorted
  EXPECT_TRUE(PlaceColumnLetter03(b, letter, 1, 1));
  EXPECT_EQ(b.Box(1, 1), 'S');
  EXPECT_EQ(Column(b, 1), "GI ");

  letter = "Q";  // not in the list: nothing changes
  EXPECT_FALSE(PlaceColumnLetter03(b, letter, 2, 1));
  EXPECT_EQ(letter, "Q");
  EXPECT_EQ(b.Box(2, 1), ' ');
  EXPECT_EQ(Column(b, 1), "GI ");
}

TEST(FallingPhrasePlay, UnsortedListStaysUntilTheColumnChanges) {
  Board03 b = Parse(Record("SO, IT GO.", "SO 0IO 0GT 0"));
  EXPECT_EQ(Column(b, 1), "SIG");
  TakeBackLetter03(b, 1, 1);  // an empty box: only the list is put in order
  EXPECT_EQ(Column(b, 1), "GIS");
}

TEST(FallingPhrasePlay, TakeBackReturnsTheLetterToTheFirstBlankSlot) {
  Board03 b = Parse(Record("SO, IT GO.", "GO 0IO 0ST 0"));
  std::string letter = "T";
  ASSERT_TRUE(PlaceColumnLetter03(b, letter, 2, 2));
  EXPECT_EQ(Column(b, 2), "OO ");
  TakeBackLetter03(b, 2, 2);
  EXPECT_EQ(b.Box(2, 2), ' ');
  EXPECT_EQ(Column(b, 2), "OOT");
}

TEST(FallingPhrasePlay, GiveAnswerFreesTheLetterStandingWrongly) {
  Board03 b = Parse(Record("SO, IT GO.", "GO 0IO 0ST 0"));
  std::string letter = "S";
  ASSERT_TRUE(PlaceColumnLetter03(b, letter, 3, 1));  // S belongs in row 1
  letter = "S";
  EXPECT_FALSE(PlaceColumnLetter03(b, letter, 1, 1));
  EXPECT_TRUE(FreeWronglyPlaced03(b, 'S', 1));
  EXPECT_EQ(b.Box(3, 1), ' ');
  EXPECT_TRUE(PlaceColumnLetter03(b, letter, 1, 1));
  EXPECT_EQ(b.Box(1, 1), 'S');
  EXPECT_EQ(Column(b, 1), "GI ");
  // A box that already holds its right letter: nothing is found to free.
  EXPECT_FALSE(FreeWronglyPlaced03(b, 'S', 1));
}

TEST(FallingPhrasePlay, AutomatedEntriesPlaceOnlyARightLastLetter) {
  // Four rows; column 1 reads A, E, I, M.
  const std::string record = MakeRecord03("ABCDEFGHIJKLMNOP", 4);
  Board03 b = Parse(record);
  for (const auto& [row, ch] : {std::pair{1, 'A'}, {2, 'E'}, {3, 'I'}}) {
    std::string letter(1, ch);
    ASSERT_TRUE(PlaceColumnLetter03(b, letter, row, 1));
  }
  EXPECT_FALSE(AutoEnterColumn03(b, 2));  // four letters left
  EXPECT_TRUE(AutoEnterColumn03(b, 1));
  EXPECT_EQ(b.Box(4, 1), 'M');
  EXPECT_EQ(Column(b, 1), "    ");

  Board03 wrong = Parse(record);
  for (const auto& [row, ch] : {std::pair{1, 'A'}, {2, 'M'}, {3, 'I'}}) {
    std::string letter(1, ch);
    ASSERT_TRUE(PlaceColumnLetter03(wrong, letter, row, 1));
  }
  EXPECT_FALSE(AutoEnterColumn03(wrong, 1));  // E does not belong in row 4
  EXPECT_EQ(wrong.Box(4, 1), ' ');
  EXPECT_EQ(Column(wrong, 1), "E   ");
}

TEST(FallingPhrasePlay, AutomatedEntriesOnAOneRowPuzzle) {
  Board03 b = Parse(MakeRecord03("HI", 2));
  ASSERT_EQ(b.rows, 1);
  EXPECT_TRUE(AutoEnterColumn03(b, 1));
  EXPECT_TRUE(AutoEnterColumn03(b, 2));
  EXPECT_EQ(b.player[0], "HI");
  EXPECT_EQ(EvaluateSolved03(b), shell::SolvedState::kSolved);
}

TEST(FallingPhrasePlay, SolvedTestAndWrongBoxes) {
  Board03 b = Parse(Record("SO, IT GO.", "GO 0IO 0ST 0"));
  EXPECT_EQ(EvaluateSolved03(b), shell::SolvedState::kOpen);
  const char* rows[] = {"SO", "IT", "GO"};
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 2; ++c) {
      std::string letter(1, rows[r - 1][c - 1]);
      ASSERT_TRUE(PlaceColumnLetter03(b, letter, r, c));
    }
  }
  EXPECT_EQ(EvaluateSolved03(b), shell::SolvedState::kSolved);
  EXPECT_TRUE(WrongBoxes03(b).empty());

  std::swap(b.Box(1, 1), b.Box(3, 1));  // G and S exchanged
  EXPECT_EQ(EvaluateSolved03(b), shell::SolvedState::kWrong);
  EXPECT_EQ(WrongBoxes03(b), (std::vector<BoxPos>{{1, 1}, {3, 1}}));
}

TEST(FallingPhraseLayout, CentresTheBoardAndKeepsItsMargins) {
  const struct {
    int cols, rows;
    int x0, y0, right, playBottom, endBottom;
  } cases[] = {
      {8, 3, 424, 206, 628, 418, 310},
      {36, 1, 60, 278, 992, 346, 310},
      {40, 1, 40, 278, 1076, 346, 310},   // (1031 - 1014) \ 2 = 8, raised to 40
      {5, 7, 463, 110, 589, 610, 358},    // (700 - 576) \ 2 = 62, raised to 110
  };
  for (const auto& c : cases) {
    Board03 b;
    b.cols = c.cols;
    b.rows = c.rows;
    const Layout03 play = ComputeLayout03(b, BoardMode::kPlay);
    EXPECT_EQ(play.x0, c.x0) << c.cols << " x " << c.rows;
    EXPECT_EQ(play.y0, c.y0) << c.cols << " x " << c.rows;
    EXPECT_EQ(play.left, c.x0 - 4);
    EXPECT_EQ(play.boardTop, c.y0 - 4);
    EXPECT_EQ(play.right, c.right);
    EXPECT_EQ(play.boardBottom, c.playBottom);
    EXPECT_EQ(play.cellCount, c.cols * c.rows);
    const Layout03 end = ComputeLayout03(b, BoardMode::kEndView);
    EXPECT_EQ(end.y0, c.y0);
    EXPECT_EQ(end.boardBottom, c.endBottom) << "the grid alone";
  }
}

TEST(FallingPhraseEndView, WrapsTheQuotation) {
  EXPECT_EQ(WrapQuotation03("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG AND RUNS AWAY.   "),
            (std::vector<std::string>{"THE QUICK BROWN FOX JUMPS OVER",
                                      "THE LAZY DOG AND RUNS AWAY."}));
  EXPECT_EQ(WrapQuotation03(std::string(40, 'A')).size(), 1u);
  EXPECT_EQ(WrapQuotation03("AAAA " + std::string(36, 'B')).size(), 2u);

  std::string longText;
  while (longText.size() < 250) longText += "WORDS ARE ";
  longText.resize(249);
  longText += '.';
  const auto lines = WrapQuotation03(longText);
  ASSERT_EQ(lines.size(), 7u);
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LE(line.size(), 40u);
    joined += line + ' ';
  }
  EXPECT_NE(joined.find("ARE."), std::string::npos);

  // A word longer than the window is broken at the window's end, never repeated.
  const auto broken = WrapQuotation03(std::string(60, 'X') + " END");
  ASSERT_EQ(broken.size(), 2u);
  EXPECT_EQ(broken[0], std::string(35, 'X'));
  EXPECT_EQ(broken[1], std::string(25, 'X') + " END");
}

}  // namespace
}  // namespace playra
