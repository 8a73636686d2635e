// The Letter Hunt records and the layout: fields split, puzzles refused, the .SAV byte for byte
// and what a damaged save may bring back, and the layout arithmetic.
#include <gtest/gtest.h>

#include "hunt_records.h"
#include "playr-f/letter_hunt/hunt_layout.h"
#include "playr-f/letter_hunt/hunt_parse.h"

namespace playrf_test {
namespace {

using namespace playrf;

TEST(HuntRecord, SplitsGridListStartsAndTitle) {
  HuntDraft s = SmallHunt();
  s.grid[3] = "  LION";  // a short row, blanks before it
  HuntPuzzle p;
  ASSERT_TRUE(ParseHunt("14", MakeHuntRecord(s), p));
  EXPECT_EQ(p.rows, 5);
  EXPECT_EQ(p.cols, 6);
  EXPECT_EQ(p.grid[3], "LION  ") << "trimmed, and blank past its end";
  EXPECT_EQ(p.shown, (std::vector<std::string>{"CAT", "COW", "DOG", "FISH", "LION"}));
  EXPECT_EQ(p.title, "Test Hunt");
  EXPECT_TRUE(p.Filler(1, 4));
  EXPECT_FALSE(p.Filler(1, 1));
  EXPECT_EQ(WordStart(p, 3).row, 1);
  EXPECT_EQ(WordStart(p, 3).col, 5);
}

TEST(HuntRecord, ListEndsAtTheFirstBlankSlotAndType27TakesItsOwnFields) {
  HuntDraft s = SmallHunt();
  s.words = {"CAT", "", "DOG"};
  HuntPuzzle p;
  ASSERT_TRUE(ParseHunt("14", MakeHuntRecord(s), p));
  EXPECT_EQ(p.WordCount(), 1);

  HuntDraft s27 = SmallHunt("27");
  s27.shown = {"TCA", "WCO", "GDO", "SHIF", "NOIL"};
  s27.title = "Scrambled";
  const std::string record = MakeHuntRecord(s27);
  ASSERT_EQ(record.size(), static_cast<std::size_t>(kRecordSize27));
  ASSERT_TRUE(ParseHunt("27", record, p));
  EXPECT_EQ(p.shown[1], "WCO");
  EXPECT_EQ(p.real[1], "COW");
  EXPECT_EQ(p.title, "Scrambled");
}

TEST(HuntRecord, PuzzlesWithoutGridOrWordsAreRefused) {
  HuntDraft noGrid = SmallHunt();
  noGrid.grid = {};
  HuntDraft noWords = SmallHunt();
  noWords.words = {};
  HuntPuzzle p;
  EXPECT_FALSE(ParseHunt("14", MakeHuntRecord(noGrid), p));
  EXPECT_FALSE(ParseHunt("14", MakeHuntRecord(noWords), p));
  EXPECT_FALSE(ParseHunt("14", std::string(kRecordSize14, '\0'), p));
  EXPECT_TRUE(ParseHunt("14", MakeHuntRecord(SmallHunt()).substr(0, 4760), p)) << "short reads blank";
  EXPECT_FALSE(ParseHunt("14", MakeHuntRecord(SmallHunt()).substr(0, 2000), p)) << "no start cells";
}

// A word is marked by its letters A to Z alone, so a listed word without one could never be
// found: the puzzle is refused wherever that word stands in the list. Type 27 is judged on its
// real words, which the player marks, not on the anagrams shown.
TEST(HuntRecord, AListedWordWithoutALetterIsRefused) {
  struct Case {
    const char* type;
    std::vector<std::string> words;  // type 27: the real words
    std::vector<std::string> shown;  // type 27 only
    bool parsed;
  };
  const Case cases[] = {
      {"14", {"CAT", "123", "DOG"}, {}, false},
      {"14", {"--"}, {}, false},
      {"14", {"CAT", "cow"}, {}, false},  // small letters are no letters A to Z here
      {"25", {"CAT", "DOG", "'.'"}, {}, false},
      {"26", {"#1"}, {}, false},
      {"28", {"CAT", "DOG", "FISH", "LION", "2"}, {}, false},
      {"27", {"CAT", "42"}, {"TCA", "24"}, false},
      {"27", {"CAT", ""}, {"TCA", "WCO"}, false},  // a shown word without its real word
      {"14", {"CAT", "COW 4"}, {}, true},  // a digit is passed over like punctuation
      {"14", {"C-A-T", "C O W", "D.O.G."}, {}, true},
      {"14", {"CAT", "", "123"}, {}, true},  // the list ends at the blank slot
      {"27", {"CAT", "COW"}, {"TCA", "123"}, true},  // only the anagram shown lacks a letter
  };
  for (const Case& c : cases) {
    HuntDraft draft = SmallHunt(c.type);
    draft.words = c.words;
    draft.shown = c.shown;
    HuntPuzzle p;
    EXPECT_EQ(ParseHunt(c.type, MakeHuntRecord(draft), p), c.parsed)
        << c.type << " " << ::testing::PrintToString(c.words);
  }
}

TEST(HuntSave, PacksEveryFieldByteForByte) {
  HuntDraft s = SmallHunt("27");
  s.shown = {"TCA", "WCO", "GDO", "SHIF", "NOIL"};
  const HuntPuzzle p = ParsedHunt(s);
  HuntProgress g = FreshProgress(p);
  g.status[1] = kStatusFound;
  g.shown[1] = "COW";
  g.working[0][0] = 'C';
  g.working[1][0] = 'O';
  g.working[2][0] = 'W';
  const std::string save = PackHuntSave(p, g);
  ASSERT_EQ(save.size(), static_cast<std::size_t>(kRecordSize27));
  EXPECT_EQ(save.substr(0, 1770), std::string(1770, ' '));
  EXPECT_EQ(save.substr(1770, 60), Padded("TCA", 20) + Padded("COW", 20) + Padded("GDO", 20));
  EXPECT_EQ(save.substr(2970, 59), Padded("C", 59));
  EXPECT_EQ(save.substr(2970 + 59, 59), Padded("O", 59));
  EXPECT_EQ(save.substr(2970 + 5 * 59, 10), std::string(10, ' '));
  EXPECT_EQ(save.substr(4740, 12), "15 6151515  ");
  EXPECT_EQ(save.substr(4980), std::string(1230, ' '));

  const HuntPuzzle p28 = ParsedHunt(SmallHunt("28"));
  const std::string save28 = PackHuntSave(p28, FreshProgress(p28));
  ASSERT_EQ(save28.size(), static_cast<std::size_t>(kRecordSize14));
  EXPECT_EQ(save28.substr(4740, 12), " 1 1 1 1 1  ");
  EXPECT_EQ(save28.substr(1770, 1200), std::string(1200, ' '));
}

TEST(HuntSave, ReadBackTakesOnlyWhatACellOrWordCanHold) {
  HuntDraft s = SmallHunt("27");
  s.shown = {"TCA", "WCO", "GDO", "SHIF", "NOIL"};
  const HuntPuzzle p = ParsedHunt(s);
  std::string save(kRecordSize27, ' ');
  save.replace(2970, 6, std::string("C\0ZXDO", 6));     // NUL reads blank, Z is not the letter
  save.replace(4740, 10, std::string(" 6\0\0" "77" "15" " 1", 10));  // NUL, 77, 1: not found
  save.replace(1790, 20, Padded("HACKED", 20));         // word 2 shows its real word when found
  const HuntProgress g = ProgressFromSave(p, save);
  EXPECT_EQ(g.working[0], "C  XDO");
  EXPECT_EQ(g.status, (std::vector<int>{6, 15, 15, 15, 15}));
  EXPECT_EQ(g.shown[0], "CAT");
  EXPECT_EQ(g.shown[1], "WCO");
  EXPECT_EQ(PackHuntSave(p, ProgressFromSave(p, PackHuntSave(p, g))), PackHuntSave(p, g));
}

TEST(HuntLayout, FifteenSquareGridWithTenLetterWords) {
  HuntDraft s;
  s.grid.assign(15, std::string(15, 'A'));
  s.words = {"ABCDEFGHIJ", "ABC"};
  s.starts = {{1, 1}, {1, 1}};
  const HuntLayout l = LayOutHunt(ParsedHunt(s));
  EXPECT_EQ(l.listPanelWidth, 160);
  EXPECT_EQ(l.cellWidth, 26);
  EXPECT_EQ(l.cellHeight, 31);
  EXPECT_EQ(l.gridLeft, 401);
  EXPECT_EQ(l.rowTop[0], 181);
  EXPECT_EQ(l.rowTop[14], 181 + 14 * 31);
}

TEST(HuntLayout, ThirtyRowsShrinkTheCells) {
  HuntDraft s;
  s.grid.assign(30, std::string(15, 'A'));
  s.grid[29] = std::string(15, 'B');
  s.words = {"ABCDEFGHIJ"};
  s.starts = {{1, 1}};
  const HuntLayout l = LayOutHunt(ParsedHunt(s));
  EXPECT_EQ(l.cellHeight, 23);
  EXPECT_EQ(l.rowTop[0], 69);
}

TEST(HuntLayout, ThirtySixWordsMakeTwoColumns) {
  HuntDraft s;
  s.grid = {"ABCDE"};
  s.starts = {{1, 1}};
  for (int i = 0; i < 36; ++i) s.words.push_back(i % 2 ? "ABCDEFGHIJ" : "ABCD");
  const HuntLayout two = LayOutHunt(ParsedHunt(s));
  EXPECT_EQ(two.listPanelWidth, (2 * 10 + 4) * 10);
  EXPECT_EQ(two.lineSpacing, 20);
  // 18 and 18: word 19 starts the second column at the top again.
  EXPECT_EQ(two.listY[18], two.listY[0]);
  EXPECT_EQ(two.listX[0], 120 / 2 - 20);
  EXPECT_EQ(two.listX[19], 60 + 120 - 50);

  s.words.pop_back();
  const HuntLayout one = LayOutHunt(ParsedHunt(s));
  EXPECT_EQ(one.lineSpacing, 18);
  EXPECT_EQ(one.listPanelWidth, 160);
}

TEST(HuntLayout, FoundScrambledWordMovesLeftByHalfWhatItGrows) {
  HuntDraft s = SmallHunt("27");
  s.words = {"ICE CREAM", "COW"};
  s.shown = {"MICERACE", "WCO"};
  s.starts = {{1, 1}, {1, 1}};
  const HuntLayout l = LayOutHunt(ParsedHunt(s));
  EXPECT_EQ(l.realX[0], l.listX[0] - 5);
  EXPECT_EQ(l.realX[1], l.listX[1]);
}

}  // namespace
}  // namespace playrf_test
