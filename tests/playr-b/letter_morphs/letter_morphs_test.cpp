// Letter Morphs: the rules as tables without pixels, and engine runs on the headless machine.
#include <gtest/gtest.h>

#include "lib/keyboard.h"
#include "playr-b/letter_morphs/letter_morphs_draw.h"
#include "playr-b/letter_morphs/letter_morphs_rules.h"
#include "playr-b/play_b.h"
#include "playr-b/records_b.h"
#include "shell/context/suite_keys.h"
#include "support/screen_probe.h"

namespace playrb_test {
namespace {

using playra_test::CountColour;
using playrb::Board17;
using playrb::Cursor17;

// Five four-letter words, each one letter away from the last. Rows 1 and 5 are the given ends, and
// the cursor only walks rows 2 to 4, the ones the player fills.
const std::vector<std::string> kColdWarm = {"COLD", "CORD", "WORD", "WARD", "WARM"};

// EXPECT rather than ASSERT: a parse fault is reported, but the board is still returned and the
// test goes on.
Board17 Parsed(const std::vector<std::string>& words = kColdWarm) {
  Board17 b;
  EXPECT_EQ(playrb::ParsePuzzle17(MakeRecord17(words), b), playrb::RecordFault17::kNone);
  return b;
}

// Each of these has its own fault: fewer than three words, an empty first word, or a later word
// whose length differs from the first (empty, or five letters against COLD).
TEST(LetterMorphsRecord, RefusesPuzzlesThatCannotBePlayed) {
  const struct {
    std::vector<std::string> words;
    playrb::RecordFault17 fault;
  } cases[] = {
      {{"COLD", "WARM"}, playrb::RecordFault17::kTooFewWords},
      {{}, playrb::RecordFault17::kTooFewWords},
      {{"", "CORD", "WARM"}, playrb::RecordFault17::kBlankStart},
      {{"COLD", "", "WARM"}, playrb::RecordFault17::kWordLength},
      {{"COLD", "CORDS", "WARM"}, playrb::RecordFault17::kWordLength},
      {{"COLD", "CORD", "WARM"}, playrb::RecordFault17::kNone},
  };
  for (const auto& c : cases) {
    Board17 b;
    EXPECT_EQ(playrb::ParsePuzzle17(MakeRecord17(c.words), b), c.fault);
  }
}

TEST(LetterMorphsRecord, UntrimmedSaveTrimmedLoadAndGivenRowsForced) {
  Board17 b = Parsed();
  b.entries[2] = " ORD";
  const std::string save = playrb::PackSave17(b);
  // Five 8-byte slots keep the rows as they stand, so ' ORD' keeps its blank; 96 - 5 * 8 = 56
  // blanks close the record.
  ASSERT_EQ(save.size(), 96u);
  EXPECT_EQ(save, Pad("COLD", 8) + Pad(" ORD", 8) + Pad("", 8) + Pad("", 8) + Pad("WARM", 8) +
                      std::string(56, ' '));
  std::string other = save;
  other.replace(0, 4, "XXXX");                 // a given row is the puzzle's, whatever is saved
  other.replace(16, 8, std::string("W\0RDSXYZ", 8));  // cut to L, NUL as blank
  Board17 c = Parsed();
  // Row 1 stays COLD from the puzzle despite the XXXX, slot 3 keeps four of its eight bytes, and
  // the saved ' ORD' loses its leading blank.
  playrb::ApplySave17(other, c);
  EXPECT_EQ(c.entries[1], "COLD");
  EXPECT_EQ(c.entries[2], "ORD ");  // letters moved to the front
  EXPECT_EQ(c.entries[3], "W RD");
}

TEST(LetterMorphsCursor, MovesWrapOverTheRowsToFill) {
  const struct {
    int word, letter, key, toWord, toLetter;
  } cases[] = {
      {2, 1, lib::kKeyUp, 4, 1},         {4, 2, lib::kKeyDown, 2, 2},
      {2, 1, lib::kKeyLeft, 4, 4},       {2, 1, lib::kKeyBackspace, 4, 4},
      {4, 4, lib::kKeyRight, 2, 1},      {3, 3, lib::kKeyHome, 3, 1},
      {3, 1, lib::kKeyEnd, 3, 4},        {3, 3, lib::kKeyTab, 4, 1},
      {4, 2, lib::kKeyReturn, 2, 1},     {3, 3, lib::kKeyShiftTab, 3, 1},
      {3, 1, lib::kKeyCtrlLeft, 2, 1},   {3, 2, lib::kKeyCtrlUp, 2, 2},
      {2, 2, lib::kKeyCtrlDown, 4, 2},   {4, 3, lib::kKeyCtrlHome, 2, 1},
      {2, 1, lib::kKeyCtrlEnd, 4, 4},    {3, 2, 'X', 3, 2},
      {3, 3, lib::kKeyLeft, 3, 2},       {3, 2, lib::kKeyBackspace, 3, 1},
      {2, 4, lib::kKeyRight, 3, 1},      {3, 3, lib::kKeyCtrlRight, 4, 1},
      {2, 1, lib::kKeyShiftTab, 4, 1},   {2, 3, lib::kKeyUp, 4, 3},
  };
  // Rows 2 to 4 form one loop: Up from row 2 reaches row 4, and Left from row 2 letter 1 reaches
  // row 4 letter 4. Tab, Return and Ctrl+Right go to the next row's start. Shift+Tab goes to the
  // current row's start, or to the previous row's when already there.
  for (const auto& c : cases) {
    Board17 b = Parsed();
    Cursor17 cursor{c.word, c.letter};
    playrb::MoveCursor17(b, cursor, c.key);
    EXPECT_EQ(cursor.word, c.toWord) << "key " << c.key;
    EXPECT_EQ(cursor.letter, c.toLetter) << "key " << c.key;
  }
  // Space at letter 2 pushes ORD right, drops the last letter and keeps the cursor in place; Del
  // on that same square pulls the rest back and blanks the end.
  Board17 b = Parsed();
  b.entries[2] = "CORD";
  Cursor17 cursor{2, 2};
  playrb::MoveCursor17(b, cursor, lib::kKeySpace);
  EXPECT_EQ(b.entries[2], "C OR");
  playrb::MoveCursor17(b, cursor, lib::kKeyDel);
  EXPECT_EQ(b.entries[2], "COR ");
}

TEST(LetterMorphsRules, HelpsAndSolvedTest) {
  Board17 b = Parsed();
  Cursor17 c{4, 4};
  // Asking at row 4, letter 4 fills in only WARD's D and sends the cursor to row 2, letter 1;
  // giving the word then writes all of WARD.
  playrb::AskLetter17(b, c);
  EXPECT_EQ(b.entries[4], "   D");
  EXPECT_EQ(c.word, 2);
  EXPECT_EQ(c.letter, 1);
  c.word = 4;
  playrb::GiveWord17(b, c);
  EXPECT_EQ(b.entries[4], "WARD");
  EXPECT_EQ(c.word, 2);

  // Rows 2 and 3 are still blank, so the board is open; later a single blank at the end of row 3
  // makes it open again though every other square is right.
  EXPECT_EQ(playrb::Evaluate17(b), shell::SolvedState::kOpen);
  b.entries[2] = "CORD";
  b.entries[3] = "W[RD";  // "[" counts as a letter, and it is wrong
  EXPECT_EQ(playrb::Evaluate17(b), shell::SolvedState::kWrong);
  EXPECT_EQ(playrb::WrongLetters17(b), (std::vector<std::pair<int, int>>{{3, 2}}));
  b.entries[3] = "WORD";
  EXPECT_EQ(playrb::Evaluate17(b), shell::SolvedState::kSolved);
  b.entries[3] = "WOR ";
  EXPECT_EQ(playrb::Evaluate17(b), shell::SolvedState::kOpen);
}

TEST(LetterMorphsLayout, RowsAndFrameAsPlaced) {
  const Board17 six = Parsed({"STONE", "STORE", "STARE", "SHARE", "SHALE", "WHALE"});
  const playrb::Layout17 l6 = playrb::MakeLayout17(six);
  // The numbers fit y[0] = (767 - (n + 2) * rowStep) / 2 in integer division, n being the word
  // count: (767 - 8 * 60) / 2 = 143 for six words, and (767 - 14 * 40) / 2 = 103 for twelve.
  EXPECT_EQ(l6.rowStep, 60);
  EXPECT_EQ(l6.y[0], 143);
  EXPECT_EQ(l6.y[1], 203);
  EXPECT_EQ(l6.y[6], 503);
  std::vector<std::string> twelve = {"ABCDE"};
  for (int k = 1; k < 12; ++k) twelve.push_back("ABCDE");
  const playrb::Layout17 l12 = playrb::MakeLayout17(Parsed(twelve));
  EXPECT_EQ(l12.rowStep, 40);
  EXPECT_EQ(l12.y[0], 103);
  // Letters are 36 pixels wide: (1023 - 5 * 36) / 2 + 54 = 421 + 54 = 475.
  EXPECT_EQ(l12.x, 475);
}

// Base name of the puzzle; the tests add .PUZ and .SAV to it.
const std::string kName = "172COLDS";

TEST(LetterMorphsEngine, TypingSavingAndPixels) {
  PlayDir dir;
  dir.WritePuzzle(kName, MakeRecord17(kColdWarm));
  // Status 3: the script ran out while the game was still waiting. Typing 'c o r' and a blank
  // leaves row 2 as COR, which F2 saves.
  EXPECT_EQ(RunB(dir, "17", "c o r Space F2").status, 3);
  EXPECT_EQ(ReadSave(dir, kName),
            Pad("COLD", 8) + Pad("COR", 8) + Pad("", 16) + Pad("WARM", 8) + std::string(56, ' '));
  // n = 5: step 60, y0 = (767 - 420) / 2 = 173, rows from 233; x = (1023 - 144) / 2 + 54 = 493.
  EXPECT_GT(CountColour(493, 293, 493 + 3 * 36, 323, 10), 100);  // COR in light green
  EXPECT_GT(CountColour(493, 233, 493 + 4 * 36, 263, 15), 100);  // COLD in white
  EXPECT_GT(CountColour(403 + 36, 293, 403 + 72, 323, 9), 10);   // step number 1, right-justified
}

TEST(LetterMorphsEngine, FullWrongBoardShowsRedThenSolvingDeletesFiles) {
  PlayDir dir;
  dir.WritePuzzle(kName, MakeRecord17(kColdWarm));
  // WARX fills the board wrongly: only the X, at y 233 + 3 * 60 = 413, turns red, and the correct
  // row 2 shows none.
  RunB(dir, "17", "c o r d w o r d w a r x");
  EXPECT_GT(CountColour(493 + 3 * 36, 413, 493 + 4 * 36, 443, 12), 20);  // the X in red
  EXPECT_EQ(CountColour(493, 293, 493 + 3 * 36, 323, 12), 0);
  // Typing the right ladder solves it: the puzzle file goes and yellow text fills the bottom
  // strip.
  RunB(dir, "17", "c o r d w o r d w a r d");
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  EXPECT_GT(CountColour(0, 725, 1023, 767, 14), 200);
}

TEST(LetterMorphsEngine, GivenRowsStayOverASaveAndF1KeepsTheAdvance) {
  PlayDir dir;
  dir.WritePuzzle(kName, MakeRecord17(kColdWarm));
  dir.WriteSave(kName, MakeRecord17({"XXXX", "CORD", "WORD", "WAR", "YYYY"}));
  EXPECT_EQ(RunB(dir, "17", "F1 Esc Esc").program, "CPU.EXE");  // help, then exit
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
  RunB(dir, "17", "F2");
  // F2 rewrites the given rows from the puzzle, while rows 2 to 4 come back from the save, WAR
  // included.
  EXPECT_EQ(ReadSave(dir, kName).substr(0, 40),
            Pad("COLD", 8) + Pad("CORD", 8) + Pad("WORD", 8) + Pad("WAR", 8) + Pad("WARM", 8));
  // Completed by F6: the files go.
  RunB(dir, "17", "F6 y");
  EXPECT_FALSE(dir.Exists(kName + ".SAV"));
}

TEST(LetterMorphsEngine, TooFewWordsIsRefused) {
  PlayDir dir;
  dir.WritePuzzle("171SHORT", MakeRecord17({"COLD", "WARM"}));
  // Two words are refused; the box waits for a key, and Space then hands over to CPU.EXE.
  EXPECT_EQ(RunB(dir, "17", "").status, 3);
  EXPECT_GT(CountColour(0, 0, 1023, 767, 4), 0);  // the box waits for its key
  EXPECT_EQ(RunB(dir, "17", "Space").program, "CPU.EXE");
}

}  // namespace
}  // namespace playrb_test
