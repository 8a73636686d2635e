// PLAYR-A's Falling Phrase engine run in process on the headless machine: keys typed from a
// script, then the saved game's bytes, the puzzle's files and the pixels of the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "playr-a/falling_phrase/falling_phrase_draw.h"
#include "playr-a/falling_phrase/falling_phrase_rules.h"
#include "playr-a/falling_phrase/falling_phrase_records.h"
#include "support/play_dir.h"
#include "support/screen_probe.h"
#include "shell/context/suite_keys.h"

namespace playra_test {
namespace {

// 'SO, IT GO.' in three columns: rows SO1 / IT1 / GO1; lists G I S, O O T, nothing.
const std::string kName = "0310SOIT";
std::string SoItGo() { return MakeRecord03("SO, IT GO.", 3); }

// Box and list-slot rectangles of the 3 x 3 board: x0 489, y0 206.
struct Rect {
  int x1, y1, x2, y2;
};
Rect BoxRect(int row, int col) {
  const int x = 489 + 26 * (col - 1);
  const int y = 206 + 36 * (row - 1);
  return {x - 3, y - 3, x + 21, y + 31};
}
Rect SlotRect(int listRow, int col) {
  const int x = 489 + 26 * (col - 1);
  const int y = 206 + 36 * (3 + listRow - 1) + 1;
  return {x - 3, y - 2, x + 21, y + 30};
}
int Count(const Rect& r, int colour) { return CountColour(r.x1, r.y1, r.x2, r.y2, colour); }

std::string Padded(std::string text) {
  text.resize(250, ' ');
  return text;
}
std::string SaveOf(const std::string& grid, const std::string& lists) {
  return Padded(grid) + Padded(lists);
}

class FallingPhraseEngine : public ::testing::Test {
 protected:
  void SetUp() override { dir.WritePuzzle(kName, SoItGo()); }
  std::string Save() { return PlayDir::ReadFile(dir.play() / (kName + ".SAV")).value_or(""); }
  PlayDir dir;
};

TEST_F(FallingPhraseEngine, TypedLettersAreSavedByteForByteAndDrawn) {
  const std::string puzBefore = *PlayDir::ReadFile(dir.play() / (kName + ".PUZ"));
  const platform::ProgramEnd end = dir.Run("s o F2");
  EXPECT_EQ(end.status, 3);  // waiting for the next key
  EXPECT_EQ(Save(), SaveOf("SO1  1  1", "GO IT    "));
  EXPECT_EQ(*PlayDir::ReadFile(dir.play() / (kName + ".PUZ")), puzBefore) << "loading never writes";

  EXPECT_GT(Count(BoxRect(1, 1), 10), 0);   // green S
  EXPECT_GT(Count(BoxRect(1, 2), 10), 0);   // green O
  EXPECT_EQ(Count(BoxRect(3, 1), 10), 0);   // still empty
  EXPECT_EQ(Count(BoxRect(1, 3), 7), 25 * 35);  // the grey blocked box, whole
  EXPECT_GT(Count(SlotRect(1, 2), 11), 0);  // O, T moved up; slot 3 of column 2 is blank
  EXPECT_EQ(Count(SlotRect(3, 2), 11), 0);
  // The cursor slid over the blocked box to row 2, column 1: its box is XORed with 11.
  EXPECT_EQ(Pixel(489 - 3, 242 - 3), 1 ^ 11);
  EXPECT_EQ(Pixel(489 - 3, 206 - 3), 1);
  EXPECT_EQ(Pixel(5, 5), 6);  // the header bar
}

TEST_F(FallingPhraseEngine, SavedGameIsLoadedUnlessItIsShort) {
  const struct {
    std::string save;
    bool loaded;
  } cases[] = {
      {SaveOf("SO1  1  1", "GO IT    "), true},
      {SaveOf("SO1  1  1", "GO IT    ").substr(0, 499), false},
      {std::string(), false},
  };
  for (const auto& c : cases) {
    dir.WriteSave(kName, c.save);
    EXPECT_EQ(dir.Run("Down").status, 3);
    EXPECT_EQ(Count(BoxRect(1, 2), 10) > 0, c.loaded) << c.save.size();
    EXPECT_EQ(Count(SlotRect(3, 2), 11) > 0, !c.loaded) << c.save.size();
  }
}

TEST_F(FallingPhraseEngine, RestartGoesBackToTheLastSave) {
  EXPECT_EQ(dir.Run("s F2 o F5 F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("S 1  1  1", "GO IO  T "));
}

TEST_F(FallingPhraseEngine, SolvingDeletesBothFilesAndShowsTheEndView) {
  const platform::ProgramEnd end = dir.Run("F2 s o i t g o");
  EXPECT_EQ(end.status, 3);  // the solved state waits for keys
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kName + ".SAV"));

  // The grid without the lists: the list area is cleared, the letters stay.
  EXPECT_GT(Count(BoxRect(3, 1), 10), 0);
  EXPECT_EQ(Count(SlotRect(1, 1), 11), 0);
  EXPECT_EQ(Pixel(489, 400), 0);
  // One line of quotation, double size in colour 12, at board bottom 310 + 4 x 36.
  EXPECT_GT(CountColour(300, 454, 723, 481, 12), 0);
  EXPECT_EQ(CountColour(0, 420, 1023, 453, 12), 0);
  // The banner: green bar, yellow text over a black shadow.
  EXPECT_EQ(Pixel(3, 760), 2);
  EXPECT_EQ(Pixel(1020, 725), 2);
  EXPECT_GT(CountColour(0, 725, 1023, 767, 14), 0);
  EXPECT_GT(CountColour(0, 725, 1023, 767, 6), 0);
}

TEST_F(FallingPhraseEngine, SolvedStateActsOnlyOnTheCommonCommands) {
  EXPECT_EQ(dir.Run("s o i t g o F2 F5 F7 a Enter F10").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".SAV"));
  EXPECT_EQ(Pixel(3, 760), 2);

  const platform::ProgramEnd end = dir.Run("s o i t g o Esc");
  EXPECT_EQ(end.program, "CPU.EXE");
  EXPECT_EQ(end.tail, shell::keys::kReturnTail);
}

TEST_F(FallingPhraseEngine, WrongLastLetterShowsTheErrorsAtOnce) {
  // G and S exchanged in column 1; the cursor then goes down out of the way.
  EXPECT_EQ(dir.Run("g o i t s o Down").status, 3);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
  EXPECT_GT(Count(BoxRect(1, 1), 12), 0);
  EXPECT_GT(Count(BoxRect(3, 1), 12), 0);
  EXPECT_EQ(Count(BoxRect(1, 2), 12), 0);
  EXPECT_EQ(Count(BoxRect(2, 1), 12), 0);
}

TEST_F(FallingPhraseEngine, ShowErrorsOnlyMarksWrongLetters) {
  EXPECT_EQ(dir.Run("g o Down F9").status, 3);
  EXPECT_GT(Count(BoxRect(1, 1), 12), 0);
  EXPECT_EQ(Count(BoxRect(1, 2), 12), 0);
}

TEST_F(FallingPhraseEngine, GiveAnswerPlacesTheLetterAndMovesOn) {
  EXPECT_EQ(dir.Run("F7 F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("S 1  1  1", "GO IO  T "));
  // The cursor moved right to row 1, column 2.
  EXPECT_EQ(Pixel(515 - 3, 206 - 3), 1 ^ 11);
}

TEST_F(FallingPhraseEngine, GiveAnswerFreesItsLetterFromAWrongBox) {
  // G typed into row 1 (its place is row 3); then Give Answer on row 3, column 1.
  EXPECT_EQ(dir.Run("g Down Down Left F7 F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("  1  1G 1", "IO SO  T "));
}

TEST_F(FallingPhraseEngine, CompleteAsksFirst) {
  EXPECT_EQ(dir.Run("F6 n F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("  1  1  1", "GO IO ST "));

  EXPECT_EQ(dir.Run("F6 y").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kName + ".SAV"));
  EXPECT_EQ(Pixel(3, 760), 2);
}

TEST_F(FallingPhraseEngine, AutomatedEntriesPlaceOnlyARightLastLetter) {
  // Column 1 has S and I placed, G left; column 2 has two letters left.
  dir.WriteSave(kName, SaveOf("SO1I 1  1", "GO  T    "));
  EXPECT_EQ(dir.Run("F8 F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("SO1I 1G 1", " O  T    "));

  // The last letter of column 1 does not belong in the empty box: nothing moves.
  dir.WriteSave(kName, SaveOf("GO1I 1  1", "SO  T    "));
  EXPECT_EQ(dir.Run("F8 F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("GO1I 1  1", "SO  T    "));
}

TEST_F(FallingPhraseEngine, BackspaceAndSpaceTakeLettersBack) {
  EXPECT_EQ(dir.Run("s o Bksp F2").status, 3);
  EXPECT_EQ(Save(), SaveOf("S 1  1  1", "GO IO  T "));

  EXPECT_EQ(dir.Run("s Left Space F2").status, 3);  // S back to its list, cursor on
  EXPECT_EQ(Save(), SaveOf("  1  1  1", "GO IO ST "));
  EXPECT_EQ(Pixel(515 - 3, 206 - 3), 1 ^ 11);
}

TEST_F(FallingPhraseEngine, CommandMenuChoosesACommand) {
  EXPECT_EQ(dir.Run("s F10 Down Enter").status, 3);  // bar 2: save
  EXPECT_EQ(Save(), SaveOf("S 1  1  1", "GO IO  T "));
}

TEST_F(FallingPhraseEngine, FailedSaveIsToldAndKeepsTheOldSave) {
  const std::string old = SaveOf("  1  1  1", "GO IO ST ");
  dir.WriteSave(kName, old);
  std::filesystem::permissions(dir.play() / (kName + ".SAV"),
                               std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_EQ(dir.Run("s F2").status, 3);  // the message box waits for its key
  EXPECT_GT(CountColour(0, 0, 1023, 500, 15), 1000);
  EXPECT_EQ(Save(), old);
  // The box takes one key and puts the board back as it was; play goes on.
  EXPECT_EQ(dir.Run("s").status, 3);
  const std::vector<std::uint8_t> board(platform::machine().Pixels(),
                                        platform::machine().Pixels() + 1024 * 768);
  EXPECT_EQ(dir.Run("s F2 Space").status, 3);
  EXPECT_TRUE(std::equal(board.begin(), board.end(), platform::machine().Pixels()));
}

TEST_F(FallingPhraseEngine, TabWithNoEmptyBoxLeavesTheCursor) {
  dir.WriteSave(kName, SaveOf("OS1TI1OG1", ""));
  EXPECT_EQ(dir.Run("Right Tab S-Tab").status, 3);
  EXPECT_EQ(Pixel(515 - 3, 206 - 3), 1 ^ 11);  // still on row 1, column 2
}

TEST_F(FallingPhraseEngine, BoardWithoutOpenBoxesStillReadsKeys) {
  dir.WriteSave(kName, SaveOf("111111111", ""));
  EXPECT_EQ(dir.Run("Right Tab Up C-Left C-Right End a F7 F8").status, 3);
}

TEST(FallingPhraseEngineBoards, OnlyTheProgramsOwnDirectoryCounts) {
  PlayDir dir;
  dir.WritePuzzle("0310SOIT", MakeRecord03("SO, IT GO.", 3));
  // A CPU.EXE among the puzzles is never read or run.
  std::filesystem::rename(dir.bin() / "CPU.EXE", dir.play() / "CPU.EXE");
  const platform::ProgramEnd end = dir.Run("s");
  EXPECT_NE(end.status, 0);
  EXPECT_EQ(end.program, "");
  EXPECT_TRUE(dir.Exists("0310SOIT.PUZ"));
}

TEST(FallingPhraseEngineBoards, FirstBoxBlockedStartsOnTheFirstLetter) {
  PlayDir dir;
  std::string record = " AB";  // no punctuation: the leading blank stays a blocked box
  record.resize(250, ' ');
  std::string field = "BA0  0";
  field.resize(250, ' ');
  dir.WritePuzzle("0310BLNK", record + field);
  EXPECT_EQ(dir.Run("a b").status, 3);
  EXPECT_FALSE(dir.Exists("0310BLNK.PUZ"));
}

TEST(FallingPhraseEngineBoards, ASlideThatFindsNoBoxFallsBackToWhereTheKeyWasRead) {
  // Rows "1ABCD" / "EFGHI": Ctrl-Right from D runs off the end to the blocked cell 1, and
  // Ctrl-Right again from there only ever comes back to it. The cursor goes back to D, where
  // the C then lands (its column's list holds it; column 2's does not).
  PlayDir dir;
  std::string record = " ABCDEFGHI";  // no punctuation: the leading blank stays a blocked box
  record.resize(250, ' ');
  std::string field = "EABCD0 FGHI0";
  field.resize(250, ' ');
  dir.WritePuzzle("0310SLID", record + field);
  EXPECT_EQ(dir.Run("Right Right C-Right c F2").status, 3);
  EXPECT_EQ(PlayDir::ReadFile(dir.play() / "0310SLID.SAV"), SaveOf("1  C      ", "EABHD FG I"));
}

TEST(FallingPhraseEngineBoards, OneRowPuzzleAutomatedEntries) {
  PlayDir dir;
  dir.WritePuzzle("0310ONER", MakeRecord03("HI", 2));
  EXPECT_EQ(dir.Run("F8").status, 3);
  EXPECT_FALSE(dir.Exists("0310ONER.PUZ"));
}

TEST(FallingPhraseEngineBoards, LongQuotationIsRaisedInTheEndView) {
  PlayDir dir;
  std::string quotation;
  while (quotation.size() < 245) quotation += "HI ... ";
  quotation += "HI...";
  ASSERT_EQ(quotation.size(), 250u);
  dir.WritePuzzle("0390LONG", MakeRecord03(quotation, 24));
  EXPECT_EQ(dir.Run("F6 y").status, 3);
  // Six grid rows: y0 110, grid bottom 322, raised by 36; line 7 at 286 + 10 x 36.
  EXPECT_GT(CountColour(0, 646, 1023, 673, 12), 0);
  EXPECT_EQ(CountColour(0, 682, 1023, 709, 12), 0);
  EXPECT_GT(CountColour(0, 430, 1023, 457, 12), 0);  // line 1 at 286 + 4 x 36
}

TEST(FallingPhraseEngineRefusal, UnplayableOrUnreadablePuzzlesGoBackToTheMenu) {
  std::string noColumnEnd = std::string(250, ' ');
  noColumnEnd.replace(0, 5, "HELLO");
  noColumnEnd += "HELO" + std::string(246, ' ');
  const std::string allBlocked = MakeRecord03("...", 2).substr(0, 250) + "A0" +
                                 std::string(248, ' ');
  // A leading blank keeps the full stop after WAIT in the grid: a box no list letter fills.
  std::string keptStop = std::string(250, ' ');
  keptStop.replace(0, 17, " WAIT... AND SEE.");
  keptStop += "SAED 0WAIT 0 EN  0" + std::string(232, ' ');
  for (const std::string& record : {noColumnEnd, allBlocked, keptStop}) {
    PlayDir dir;
    dir.WritePuzzle("0310BAD1", record);
    // The box waits for a key first: the script running out there shows it on the screen.
    EXPECT_EQ(dir.Run("").status, 3);
    EXPECT_GT(CountColour(0, 0, 1023, 500, 15), 1000);  // the white panel of the box
    EXPECT_GT(CountColour(0, 0, 1023, 500, 4), 0);      // its red text
    const platform::ProgramEnd end = dir.Run("Space");
    EXPECT_EQ(end.program, "CPU.EXE");
    EXPECT_EQ(end.tail, shell::keys::kReturnTail);
    EXPECT_TRUE(dir.Exists("0310BAD1.PUZ"));
  }

  // A saved game whose puzzle file is gone: told, then back to the menu; the save stays.
  PlayDir dir;
  dir.WriteSave("0310GONE", SaveOf("SO1  1  1", "GO IT    "));
  const platform::ProgramEnd end = dir.Run("Space");
  EXPECT_EQ(end.program, "CPU.EXE");
  EXPECT_TRUE(dir.Exists("0310GONE.SAV"));
}

}  // namespace
}  // namespace playra_test
