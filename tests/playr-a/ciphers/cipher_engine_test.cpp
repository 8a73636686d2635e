// PLAYR-A's Coded Items and Cipher Quote engines run in process on the headless machine: keys
// typed from a script, then the saved game's bytes, the puzzle's files and the pixels of the
// alphabet panel, the board and the end view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playr-a/ciphers/cipher_fixture.h"
#include "support/play_dir.h"
#include "support/screen_probe.h"
#include "shell/context/suite_keys.h"

namespace playra_test {
namespace {

// Two rows of 27 cells from x 173: "THE QUICK BROWN FOX JUMPS" at y 210 and
// "OVER THE LAZY DOG." at y 310, their cipher rows 30 pixels lower.
const std::string kFox = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG.";
const std::string kFoxName = "105QUICK";
// One row of 11 cells from x 381 at y 210: A B _ C D .
const std::string kShort = "AB CD.";
const std::string kShortName = "102SHORT";
const std::string kItemsName = "093PETS1";
const std::vector<std::string> kItems = {"RED FOX", "OWL", "CAT", "RAT-TRAP"};

struct Rect {
  int x1, y1, x2, y2;
};
int Count(const Rect& r, int colour) { return CountColour(r.x1, r.y1, r.x2, r.y2, colour); }

// The glyph area of a board cell.
Rect Cell(int x0, int y, int col) {
  const int x = x0 + 26 * (col - 1);
  return {x, y, x + 15, y + 27};
}
Rect FoxCell(int row, int col) { return Cell(173, row == 1 ? 210 : 310, col); }
Rect ShortCell(int col) { return Cell(381, 210, col); }
Rect FoxCipherRow(int row) {
  const int y = row == 1 ? 240 : 340;
  return {173, y, 1023, y + 27};
}

// The slot of a letter in the alphabet panel: the available line or the used line.
Rect AlphabetSlot(char letter, bool used) {
  const std::string order = "AEIOUYBCDFGHJKLMNPQRSTVWXZ";
  const int i = static_cast<int>(order.find(letter));
  const int x = 363 + 24 * (i < 6 ? i : i + 1);  // a blank after the vowels and Y
  const int y = used ? 68 : 34;
  return {x, y, x + 15, y + 27};
}

std::string FoxSave(std::string_view kept) {
  return PadTo(KeepLetters(kFox, kept), 250) + PadTo(AlphabetUsing(kept), 250);
}
std::string ShortSave(std::string_view kept) {
  return PadTo(KeepLetters(kShort, kept), 250) + PadTo(AlphabetUsing(kept), 250);
}

class CipherEngine : public ::testing::Test {
 protected:
  std::string Save(const std::string& name) {
    return PlayDir::ReadFile(dir.play() / (name + ".SAV")).value_or("");
  }
  platform::ProgramEnd RunQuote(std::string_view script) { return dir.Run(script, TailFor("10")); }
  platform::ProgramEnd RunItems(std::string_view script) { return dir.Run(script, TailFor("09")); }
  PlayDir dir;
};

TEST_F(CipherEngine, TypedLettersAreSavedByteForByteAndShownInTheAlphabetPanel) {
  dir.WritePuzzle(kFoxName, QuoteRecord(kFox));
  const std::string puzBefore = *PlayDir::ReadFile(dir.play() / (kFoxName + ".PUZ"));
  EXPECT_EQ(RunQuote("t h F2").status, 3);
  EXPECT_EQ(Save(kFoxName), FoxSave("TH"));
  EXPECT_EQ(*PlayDir::ReadFile(dir.play() / (kFoxName + ".PUZ")), puzBefore) << "loading never writes";

  // T and H went from the available line to the used line; A is still available.
  EXPECT_EQ(Count(AlphabetSlot('T', false), 11), 0);
  EXPECT_GT(Count(AlphabetSlot('T', true), 10), 0);
  EXPECT_EQ(Count(AlphabetSlot('H', false), 11), 0);
  EXPECT_GT(Count(AlphabetSlot('H', true), 10), 0);
  EXPECT_GT(Count(AlphabetSlot('A', false), 11), 0);
  EXPECT_EQ(Count(AlphabetSlot('A', true), 10), 0);
  EXPECT_EQ(Pixel(352, 50), 4);  // the red panel
  EXPECT_EQ(Pixel(5, 50), 2);    // the green label band
  EXPECT_GT(CountColour(30, 36, 340, 92, 15), 0);

  // Every T and H of the board, in both rows; the cipher rows in white.
  EXPECT_GT(Count(FoxCell(1, 1), 10), 0);
  EXPECT_GT(Count(FoxCell(1, 2), 10), 0);
  EXPECT_GT(Count(FoxCell(2, 6), 10), 0);
  EXPECT_GT(Count(FoxCell(2, 7), 10), 0);
  EXPECT_EQ(Count(FoxCell(1, 5), 10), 0);
  EXPECT_GT(Count(FoxCipherRow(1), 15), 0);
  EXPECT_GT(Count(FoxCipherRow(2), 15), 0);
  EXPECT_EQ(Count(FoxCipherRow(1), 8), 0);
}

TEST_F(CipherEngine, SavedGameIsLoadedUnlessItIsShort) {
  dir.WritePuzzle(kFoxName, QuoteRecord(kFox));
  const struct {
    std::string save;
    std::string after;  // the .SAV that F2 writes at once
  } cases[] = {
      {FoxSave("TH"), FoxSave("TH")},
      {FoxSave("TH").substr(0, 499), FoxSave("")},
      {std::string(), FoxSave("")},
  };
  for (const auto& c : cases) {
    dir.WriteSave(kFoxName, c.save);
    EXPECT_EQ(RunQuote("F2").status, 3);
    EXPECT_EQ(Save(kFoxName), c.after) << c.save.size();
    EXPECT_EQ(Count(FoxCell(2, 6), 10) > 0, c.after == c.save) << c.save.size();
  }
}

TEST_F(CipherEngine, DamagedAlphabetStatusFollowsTheBoard) {
  dir.WritePuzzle(kFoxName, QuoteRecord(kFox));
  // The rows hold T and H, the status says every letter is available: the status is taken
  // from the rows, so H stays in use and T, replaced by X, comes free.
  dir.WriteSave(kFoxName, PadTo(KeepLetters(kFox, "TH"), 250) + PadTo(AlphabetUsing(""), 250));
  EXPECT_EQ(RunQuote("x F2").status, 3);
  std::string text = KeepLetters(kFox, "TH");
  for (char& c : text) {
    if (c == 'T') c = 'X';
  }
  EXPECT_EQ(Save(kFoxName), PadTo(text, 250) + PadTo(AlphabetUsing("HX"), 250));
}

TEST_F(CipherEngine, SolvingDeletesBothFilesAndDimsTheCipherRows) {
  dir.WritePuzzle(kFoxName, QuoteRecord(kFox));
  dir.WriteSave(kFoxName, FoxSave("TH"));
  EXPECT_EQ(RunQuote("F6 y").status, 3);  // the solved state waits for keys
  EXPECT_FALSE(dir.Exists(kFoxName + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kFoxName + ".SAV"));

  for (int row : {1, 2}) {
    EXPECT_EQ(Count(FoxCipherRow(row), 15), 0) << row;
    EXPECT_GT(Count(FoxCipherRow(row), 8), 0) << row;
  }
  EXPECT_GT(Count(FoxCell(1, 5), 10), 0);  // the player rows keep their colour
  EXPECT_GT(Count(AlphabetSlot('Q', true), 10), 0);
  // The banner: green bar, yellow text over a black shadow.
  EXPECT_EQ(Pixel(3, 760), 2);
  EXPECT_GT(CountColour(0, 725, 1023, 767, 14), 0);
  EXPECT_GT(CountColour(0, 725, 1023, 767, 6), 0);
}

TEST_F(CipherEngine, SolvedStateActsOnlyOnTheCommonCommands) {
  dir.WritePuzzle(kShortName, QuoteRecord(kShort));
  EXPECT_EQ(RunQuote("a b c d F2 F5 F7 F8 e Enter F10 x").status, 3);
  EXPECT_FALSE(dir.Exists(kShortName + ".SAV"));
  EXPECT_EQ(Pixel(3, 760), 2);

  dir.WritePuzzle(kShortName, QuoteRecord(kShort));
  const platform::ProgramEnd end = RunQuote("a b c d Esc");
  EXPECT_EQ(end.program, "CPU.EXE");
  EXPECT_EQ(end.tail, shell::keys::kReturnTail);
}

TEST_F(CipherEngine, WrongFullBoardShowsItsErrorsAtOnce) {
  dir.WritePuzzle(kShortName, QuoteRecord(kShort));
  // A and B exchanged, C and D right; then Tab finds no empty cell and must not hang.
  EXPECT_EQ(RunQuote("b a c d Tab").status, 3);
  EXPECT_TRUE(dir.Exists(kShortName + ".PUZ"));
  EXPECT_GT(Count(ShortCell(1), 12), 0);
  EXPECT_GT(Count(ShortCell(2), 12), 0);
  EXPECT_EQ(Count(ShortCell(4), 12), 0);
  EXPECT_GT(Count(ShortCell(4), 10), 0);
}

TEST_F(CipherEngine, ShowErrorsMarksOnlyWrongLetters) {
  dir.WritePuzzle(kShortName, QuoteRecord(kShort));
  EXPECT_EQ(RunQuote("b Right c F9").status, 3);  // B wrongly on cell 1, C rightly on cell 4
  EXPECT_GT(Count(ShortCell(1), 12), 0);
  EXPECT_EQ(Count(ShortCell(4), 12), 0);
  EXPECT_GT(Count(ShortCell(4), 10), 0);
}

TEST_F(CipherEngine, KeysAndHelpsChangeTheSavedGame) {
  const struct {
    std::string script;
    std::string save;
  } cases[] = {
      {"F7 F2", ShortSave("A")},                // Give Answer, cursor on
      {"b Left F7 F2", ShortSave("A")},         // Give Answer over a wrong letter frees it
      {"a b Left Enter F2", ShortSave("A")},    // Return clears every B cell, frees B
      {"a Space F2", ShortSave("A")},           // Space on an empty cell only moves on
      {"F8 c F2", ShortSave("C")},
      {"a F8 z F2", ShortSave("A")},            // Z is not in the solution
      {"a Tab c F2", ShortSave("AC")},
      {"a F2 b F5 F2", ShortSave("A")},         // Re-Start goes back to the last save
      {"F6 Esc F2", ShortSave("")},             // Complete not confirmed
      {"F10 Down Enter F2", ShortSave("")},     // the menu's Save line
      {"C-End d F2", ShortSave("D")},           // Ctrl-End slides back to the last letter
      {"a Left a b F2", ShortSave("AB")},       // the letter already there only moves on
      {"a Left F7 b F2", ShortSave("AB")},      // Give Answer on a right cell only moves on
      // The last cell filled wrongly: the solved test's F9 replaces Right in the key, so the
      // cursor slides back off the full stop onto the D instead of on round to cell 1.
      {"b a c d x F2", PadTo("BA CX.", 250) + PadTo(AlphabetUsing("ABCX"), 250)},
      // B is in use: the second b is refused and the cursor stays for the c.
      {"b b c F2", PadTo("BC   .", 250) + PadTo(AlphabetUsing("BC"), 250)},
  };
  for (const auto& c : cases) {
    dir.WritePuzzle(kShortName, QuoteRecord(kShort));
    std::filesystem::remove(dir.play() / (kShortName + ".SAV"));
    EXPECT_EQ(RunQuote(c.script).status, 3) << c.script;
    EXPECT_EQ(Save(kShortName), c.save) << c.script;
  }
}

TEST_F(CipherEngine, LetterSearchHighlightsTheLetterOrOnlyFreesIt) {
  dir.WritePuzzle(kShortName, QuoteRecord(kShort));
  EXPECT_EQ(RunQuote("F8 c").status, 3);
  EXPECT_GT(Count(ShortCell(4), 14), 0);  // placed and yellow
  EXPECT_EQ(Count(ShortCell(4), 10), 0);
  EXPECT_GT(Count(AlphabetSlot('C', true), 10), 0);
  EXPECT_EQ(Pixel(5, 80), 2);  // the band is back
  EXPECT_GT(CountColour(30, 69, 340, 92, 15), 0);

  EXPECT_EQ(RunQuote("z F8 z").status, 3);
  EXPECT_EQ(Count(ShortCell(1), 10), 0);  // cleared
  EXPECT_EQ(CountColour(378, 210, 1023, 240, 14), 0);
  EXPECT_GT(Count(AlphabetSlot('Z', false), 11), 0);

  // An answer that is no letter changes nothing; the used letters are shown again.
  EXPECT_EQ(RunQuote("b F8 5").status, 3);
  EXPECT_GT(Count(AlphabetSlot('B', true), 10), 0);
  EXPECT_EQ(Pixel(5, 80), 2);
}

TEST_F(CipherEngine, CodedItemsSavesHalvesOnAlternateLinesAndShowsItsTitle) {
  dir.WritePuzzle(kItemsName, ItemsRecord("ANIMALS", "DOG", kItems));
  EXPECT_EQ(RunItems("r F2").status, 3);
  std::string expected = PadTo(AlphabetUsing("R"), 64) + PadTo("R", 80) + PadTo("", 80) +
                         PadTo("", 80) + PadTo("R  - R", 80);
  for (int i = 5; i <= 16; ++i) expected += PadTo("", 80);
  EXPECT_EQ(Save(kItemsName), expected);

  EXPECT_GT(CountColour(0, 110, 1023, 138, 14), 0);  // the title
  EXPECT_GT(CountColour(0, 144, 1023, 172, 14), 0);  // the example line
  EXPECT_EQ(Pixel(5, 110), 2);                       // the title band
  EXPECT_EQ(Pixel(5, 80), 0);                        // no band behind the labels
  EXPECT_GT(Count(AlphabetSlot('R', true), 10), 0);

  // The band under the prompt is put back in colour 1 for this type.
  EXPECT_EQ(RunItems("F8 5").status, 3);
  EXPECT_EQ(Pixel(5, 80), 1);
}

TEST_F(CipherEngine, CodedItemsSolvedDeletesBothFilesAndDimsTheCipherRows) {
  dir.WritePuzzle(kItemsName, ItemsRecord("ANIMALS", "DOG", kItems));
  std::string save = PadTo(AlphabetUsing("R"), 64) + PadTo("R", 80) + PadTo("", 80) +
                     PadTo("", 80) + PadTo("R  - R", 80);
  dir.WriteSave(kItemsName, PadTo(save, 1344));
  EXPECT_EQ(RunItems("F6 y").status, 3);
  EXPECT_FALSE(dir.Exists(kItemsName + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kItemsName + ".SAV"));
  // Two rows, step 80 from y 208, cipher rows 30 lower.
  for (int y : {238, 318}) {
    EXPECT_EQ(CountColour(0, y, 1023, y + 27, 15), 0) << y;
    EXPECT_GT(CountColour(0, y, 1023, y + 27, 8), 0) << y;
  }
}

TEST_F(CipherEngine, RecordsThatCannotBePlayedAreRefusedWithAMessage) {
  const struct {
    std::string name, tail, record;
  } cases[] = {
      {"107LONGW", "10", QuoteRecord(std::string(40, 'Q'))},
      {"107EMPTY", "10", QuoteRecord("")},
      {"097NOITM", "09", ItemsRecord("ANIMALS", "DOG", {"", "OWL"})},
  };
  for (const auto& c : cases) {
    PlayDir own;
    own.WritePuzzle(c.name, c.record);
    const std::string before = *PlayDir::ReadFile(own.play() / (c.name + ".PUZ"));
    EXPECT_EQ(own.Run("", TailFor(c.tail)).status, 3) << c.name << ": the box waits for a key";
    EXPECT_GT(CountColour(0, 0, 1023, 500, 4), 0) << c.name;
    const platform::ProgramEnd end = own.Run("Enter", TailFor(c.tail));
    EXPECT_EQ(end.program, "CPU.EXE") << c.name;
    EXPECT_EQ(*PlayDir::ReadFile(own.play() / (c.name + ".PUZ")), before) << c.name;
  }
}

}  // namespace
}  // namespace playra_test
