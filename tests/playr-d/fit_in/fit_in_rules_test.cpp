// Fit-In Words and Digits without pixels: the grid reduction, the re-sort, the layout of the
// list, the entry step with its two checks, word matches and the give commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "lib/keyboard.h"
#include "playr-d/fit_in/fit_in_layout.h"
#include "playr-d/fit_in/fit_in_rules.h"
#include "playr-d/fit_in_records.h"
#include "playr-d/playr_d_test.h"

namespace {

using namespace playrd;
using playrd_test::Listed;
using playrd_test::RecordOf;

std::string Stored(const std::vector<std::string>& rows) {
  std::string field;
  for (const std::string& r : rows) field += r + std::string(40 - r.size(), ' ');
  return field;
}

TEST(ReduceGrid02, DropsLetterlessRowsAndCropsBothEdges) {
  const std::string b = "\xF9";
  const auto rows = ReduceGrid02(Stored({"   " + b + "AB" + b, "   " + b + b + b + b, "   " + b + "C" + b + b}), false);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "AB");
  EXPECT_EQ(rows[1], "C" + b);
  EXPECT_TRUE(ReduceGrid02(Stored({}), false).empty());       // no row: nothing, no loop
  EXPECT_TRUE(ReduceGrid02(Stored({"12"}), false).empty());   // digits are no letters in 02
  EXPECT_EQ(ReduceGrid02(Stored({"12"}), true).size(), 1u);
}

TEST(ResortWords02, AWordWithABlankGoesAmongTheWordsOfItsGridLength) {
  FitInPuzzle p;
  p.listed = {"ABCDEF", "ZZZZZZ", "ICE AGE", "LONGWORD"};
  p.forms = {"ABCDEF", "ZZZZZZ", "ICEAGE", "LONGWORD"};
  p.records.resize(4);
  p.records[2].row = 7;  // follows its word
  ResortWords02(p);
  EXPECT_EQ(p.listed, (std::vector<std::string>{"ABCDEF", "ICE AGE", "ZZZZZZ", "LONGWORD"}));
  EXPECT_EQ(p.records[1].row, 7);
}

TEST(LayOut02, LineHeightAndGridPlace) {
  EXPECT_EQ(LineHeight02(41), 17);
  EXPECT_EQ(LineHeight02(42), 16);
  EXPECT_EQ(LineHeight02(43), 16);
  EXPECT_EQ(LineHeight02(44), 15);
  const PanelGrid g = LayOutGrid02(4, 6);
  EXPECT_GE(g.Edge(), 256);
  EXPECT_EQ(g.Y(1), (704 - 4 * 27) / 2 + 33 + 20);
  // The inner right edge of the frame is at 1024 - m.
  const PanelGrid wide = LayOutGrid02(10, 35);
  EXPECT_GE(wide.Edge(), 256);
}

TEST(LayOutWordList02, OneColumnIsCentredAndManyShortWordsSpreadOverTwo) {
  const std::vector<std::string> few{"TO", "ARC", "EGG"};
  const WordListLayout one = LayOutWordList02(200, 2, few, few);
  EXPECT_EQ(one.x[0], 100 + 200 / 2 - 5 * 2 + 1);
  EXPECT_EQ(one.y[1] - one.y[0], 2 * one.lineHeight);  // an empty line before the 3-letter group
  std::vector<std::string> many(80, "ABCD");
  for (int i = 0; i < 20; ++i) many.push_back("ABCDEFGH");
  const WordListLayout two = LayOutWordList02(200, 4, many, many);
  EXPECT_EQ(two.lineHeight, 15);
  EXPECT_NE(two.x.front(), two.x.back());  // the second group went to another column
}

// 022PLNET: rows PLANET / A#R#G# / S#C#G# / TO####; list TO ARC EGG PAST PLANET.
class PlanetRules : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ParseFitIn(playrd_test::Sample("022PLNET.PUZ"), false, p)); }
  void Type(int cell, const std::string& text) {
    for (char c : text) last = EnterCharacter02(p, cell++, c);
  }
  int Status(const std::string& word) const {
    for (int n = 0; n < p.WordCount(); ++n) {
      if (p.listed[static_cast<std::size_t>(n)] == word) return p.status[static_cast<std::size_t>(n)];
    }
    return -1;
  }
  FitInPuzzle p;
  EntryOutcome last;
};

TEST_F(PlanetRules, ParsedModel) {
  EXPECT_EQ(p.grid.rows, 4);
  EXPECT_EQ(p.grid.cols, 6);
  EXPECT_EQ(p.listed, (std::vector<std::string>{"TO", "ARC", "EGG", "PAST", "PLANET"}));
  EXPECT_EQ(p.title, "OUT IN SPACE");
  EXPECT_EQ(p.Runs(8).acrossStart, 0);
  EXPECT_EQ(p.Runs(3).downStart, 3);
  EXPECT_EQ(p.Runs(3).downLength, 3);
}

TEST_F(PlanetRules, CompletingAWordPlacesItAndChangingALetterUnplacesIt) {
  Type(1, "PLANET");
  EXPECT_EQ(last.across, WordCheck::kAccepted);
  EXPECT_EQ(Status("PLANET"), kWordPlaced);
  last = EnterCharacter02(p, 2, 'X');
  EXPECT_TRUE(last.erased);
  EXPECT_EQ(last.across, WordCheck::kNotInList);
  EXPECT_EQ(Status("PLANET"), kWordOpen);
  last = EnterCharacter02(p, 2, 'L');
  EXPECT_EQ(last.across, WordCheck::kAccepted);
  last = EnterCharacter02(p, 2, ' ');  // Space un-places the word through the box
  EXPECT_EQ(Status("PLANET"), kWordOpen);
  EXPECT_EQ(last.across, WordCheck::kNone);
}

TEST_F(PlanetRules, AWordTypedTwiceIsRepeatedAndRetypingALetterPlacesItAgain) {
  for (int cell : {3, 9, 15}) last = EnterCharacter02(p, cell, "ARC"[(cell - 3) / 6]);
  EXPECT_EQ(last.down, WordCheck::kAccepted);
  for (int cell : {5, 11, 17}) last = EnterCharacter02(p, cell, "ARC"[(cell - 5) / 6]);
  EXPECT_EQ(last.down, WordCheck::kRepeated);  // stays in the grid as typed
  EXPECT_EQ(p.Player(17), 'C');
  last = EnterCharacter02(p, 15, 'C');  // the same letter again: un-placed, placed, no message
  EXPECT_EQ(last.down, WordCheck::kAccepted);
  EXPECT_EQ(Status("ARC"), kWordPlaced);
}

TEST_F(PlanetRules, WordMatchesMarkAcrossDownAndBoth) {
  EnterCharacter02(p, 1, 'P');
  bool matchMode = false;
  AskWordMatches02(p, 1, matchMode);  // across P?????, down P???
  EXPECT_TRUE(matchMode);
  EXPECT_EQ(Status("PLANET"), kWordMatchAcross);
  EXPECT_EQ(Status("PAST"), kWordMatchDown);
  EXPECT_EQ(Status("ARC"), kWordOpen);
  AskWordMatches02(p, 1, matchMode);
  EXPECT_FALSE(matchMode);
  EXPECT_TRUE(NoneMarked02(p));
}

TEST_F(PlanetRules, GiveAnswerGivesBothWordsThroughACrossing) {
  EnterCharacter02(p, 7, 'Z');  // a wrong A of PAST
  bool found = false;
  const auto boxes = GiveAnswer02(p, 1, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(boxes.size(), 6u + 4u);
  EXPECT_EQ(Status("PLANET"), kWordPlaced);
  EXPECT_EQ(Status("PAST"), kWordPlaced);
  EXPECT_TRUE(boxes[7].erased);  // PAST's A, written over the Z
  EXPECT_EQ(p.Player(7), 'A');
}

// Cells: PLANET 1..6, A#R#G# 7..12, S#C#G# 13..18, TO#### 19..24. Word starts: PLANET and
// PAST at 1, ARC at 3, EGG at 5, TO at 19.
TEST_F(PlanetRules, CursorKeysMoveByBoxThenByWordAndHandOnTheKeyThatFollows) {
  for (int n = 0; n < p.WordCount(); ++n) {
    const std::size_t i = static_cast<std::size_t>(n);
    if (p.listed[i] == "ARC") p.status[i] = kWordPlaced;
  }
  struct Case {
    int key;
    int from;
    int to;
    int follows;
  };
  const Case cases[] = {
      {lib::kKeyReturn, 1, 5, lib::kKeyReturn},         // ARC is placed: EGG is next
      {lib::kKeyReturn, 5, 19, lib::kKeyReturn},
      {lib::kKeyCtrlRight, 1, 19, lib::kKeyCtrlRight},  // across words only
      {lib::kKeyCtrlDown, 5, 1, lib::kKeyCtrlDown},     // wraps to PAST
      {lib::kKeyAltRight, 1, 2, lib::kKeyAltRight},     // the next empty box
      {lib::kKeyUp, 1, 19, lib::kKeyUp},
      {lib::kKeyCtrlHome, 9, 1, lib::kKeyRight},
      {lib::kKeyCtrlEnd, 9, 24, lib::kKeyLeft},
      {lib::kKeyHome, 3, 3, lib::kKeyHome},             // no jumps in these types
      {lib::kKeyF8, 3, 3, lib::kKeyF8},
  };
  for (const Case& c : cases) {
    int cell = c.from;
    EXPECT_EQ(MoveCursor02(p, c.key, cell), c.follows) << c.key << " from " << c.from;
    EXPECT_EQ(cell, c.to) << c.key << " from " << c.from;
  }
}

// A Fit-In Words record of a 3 x 2 grid, AB / CD / AB, listing AB twice, CD, ACA and BDB.
std::string TwiceListedRecord() {
  std::string r(11072, ' ');
  r.replace(0, 2, "AB");
  r.replace(40, 2, "CD");
  r.replace(80, 2, "AB");
  r.replace(960, 50, "AB        AB        CD        ACA       BDB       ");
  // length, start cell, row, column, direction
  r.replace(2240, 45, "2  1 1 11" "2  5 3 11" "2  3 2 11" "3  1 1 12" "3  2 1 22");
  // across start, down start, across length, down length
  r.replace(3392, 48, "  1  123" "  1  223" "  3  123" "  3  223" "  5  123" "  5  223");
  return r;
}

// One step of play: a character typed into a box (a blank erases) or Give ('!') on a box; what
// the across and down checks say, the words then placed, and whether every word is.
struct Step {
  int cell;
  char key;
  WordCheck across;
  WordCheck down;
  std::string placed;  // the placed words in list order, each followed by a blank
  bool solved;
};

// The steps in order; after each, a save reads back as it was written, and a solved grid holds
// no empty box.
void PlaySteps(const std::string& what, const std::string& record, const std::vector<Step>& steps) {
  FitInPuzzle p;
  ASSERT_TRUE(ParseFitIn(record, false, p)) << what;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Step& step = steps[k];
    SCOPED_TRACE(what + ", step " + std::to_string(k + 1));
    if (step.key == '!') {
      bool found = false;
      GiveAnswer02(p, step.cell, found);
      EXPECT_TRUE(found);
    } else {
      const EntryOutcome out = EnterCharacter02(p, step.cell, step.key);
      EXPECT_EQ(out.across, step.across);
      EXPECT_EQ(out.down, step.down);
    }
    std::string placed;
    for (int n = 0; n < p.WordCount(); ++n) {
      if (p.status[static_cast<std::size_t>(n)] == kWordPlaced) placed += p.listed[static_cast<std::size_t>(n)] + " ";
    }
    EXPECT_EQ(placed, step.placed);
    EXPECT_EQ(AllPlaced02(p), step.solved);
    if (AllPlaced02(p)) {
      EXPECT_EQ(RowsWithEmptyBox02(p), 0);
    }
    const std::string saved = PackFitInSave(p);
    FitInPuzzle back;
    ASSERT_TRUE(ParseFitIn(record, false, back));
    ApplyFitInSave(saved, back);
    EXPECT_EQ(PackFitInSave(back), saved);
    EXPECT_EQ(back.status, p.status);
  }
}

constexpr WordCheck N = WordCheck::kNone;
constexpr WordCheck A = WordCheck::kAccepted;

// A word is placed exactly while a complete run of its own spells it. In 022PLNET, EGG typed
// into ARC's column and then ARC given there leaves EGG without a run: the game stays open
// until EGG is typed into its own column.
TEST(FitInPlay, AWordIsPlacedOnlyWhileARunOfItsOwnSpellsIt) {
  PlaySteps("022PLNET", playrd_test::Sample("022PLNET.PUZ"),
            {{3, 'E', N, N, "", false},
             {9, 'G', N, N, "", false},
             {15, 'G', N, A, "EGG ", false},
             {9, '!', N, N, "ARC ", false},
             {1, 'P', N, N, "ARC ", false},
             {2, 'L', N, N, "ARC ", false},
             {4, 'N', N, N, "ARC ", false},
             {5, 'E', N, N, "ARC ", false},
             {6, 'T', A, N, "ARC PLANET ", false},
             {7, 'A', N, N, "ARC PLANET ", false},
             {13, 'S', N, N, "ARC PLANET ", false},
             {19, 'T', N, A, "ARC PAST PLANET ", false},
             {20, 'O', A, N, "TO ARC PAST PLANET ", false},
             {11, 'G', N, N, "TO ARC PAST PLANET ", false},
             {17, 'G', N, A, "TO ARC EGG PAST PLANET ", true}});
}

// A word listed twice needs two runs, down, across or one of each, typed in either order; the
// second copy typed is placed, not "previously entered", and the full grid ends the game.
TEST(FitInPlay, EachCopyOfAWordListedTwiceTakesARunOfItsOwn) {
  // A#A / BCB: AB down twice, BCB across.
  const std::string down = RecordOf({"A#A", "BCB"}, {{"AB", 1, 1, kDown}, {"AB", 1, 3, kDown}, {"BCB", 2, 1, kAcross}});
  PlaySteps("down, the first copy's run first", down,
            {{1, 'A', N, N, "", false},
             {4, 'B', N, A, "AB ", false},
             {3, 'A', N, N, "AB ", false},
             {6, 'B', N, A, "AB AB ", false},
             {5, 'C', A, N, "AB AB BCB ", true}});
  PlaySteps("down, the second copy's run first", down,
            {{5, 'C', N, N, "", false},
             {3, 'A', N, N, "", false},
             {6, 'B', N, A, "AB ", false},
             {1, 'A', N, N, "AB ", false},
             {4, 'B', A, A, "AB AB BCB ", true}});
  // AB / CD / AB: AB across twice, CD, ACA and BDB.
  PlaySteps("across, the second copy's run first", TwiceListedRecord(),
            {{5, 'A', N, N, "", false},
             {6, 'B', A, N, "AB ", false},
             {1, 'A', N, N, "AB ", false},
             {2, 'B', A, N, "AB AB ", false},
             {3, 'C', N, A, "AB AB ACA ", false},
             {4, 'D', A, A, "AB AB CD ACA BDB ", true}});
  // AB / B#: AB across and AB down from the same box.
  const std::string both = RecordOf({"AB", "B#"}, {{"AB", 1, 1, kAcross}, {"AB", 1, 1, kDown}});
  PlaySteps("across then down", both,
            {{1, 'A', N, N, "", false}, {2, 'B', A, N, "AB ", false}, {3, 'B', N, A, "AB AB ", true}});
  PlaySteps("down then across", both,
            {{1, 'A', N, N, "", false}, {3, 'B', N, A, "AB ", false}, {2, 'B', A, N, "AB AB ", true}});
  PlaySteps("both by one letter", both,
            {{2, 'B', N, N, "", false}, {3, 'B', N, N, "", false}, {1, 'A', A, A, "AB AB ", true}});
  // Erasing a letter of one copy leaves the other placed.
  PlaySteps("one copy erased", both,
            {{1, 'A', N, N, "", false},
             {2, 'B', A, N, "AB ", false},
             {3, 'B', N, A, "AB AB ", true},
             {2, ' ', N, N, "AB ", false}});
}

// "Previously entered" only when every copy of the word already stands in a run of its own.
TEST(FitInPlay, AWordIsRepeatedOnlyWhenEveryCopyHasItsRun) {
  constexpr WordCheck R = WordCheck::kRepeated;
  PlaySteps("ARC in its own column, then in EGG's", playrd_test::Sample("022PLNET.PUZ"),
            {{3, 'A', N, N, "", false},
             {9, 'R', N, N, "", false},
             {15, 'C', N, A, "ARC ", false},
             {5, 'A', N, N, "ARC ", false},
             {11, 'R', N, N, "ARC ", false},
             {17, 'C', N, R, "ARC ", false},
             {15, 'C', N, A, "ARC ", false},  // retyped in its own run: placed there, no message
             {15, ' ', N, N, "ARC ", false}});  // erased: the copy in EGG's column stands
  // The other order: placed in EGG's column first, ARC typed into its own column is a repeat
  // too (decided from what stood before the key), though it then stands in its own run.
  PlaySteps("ARC in EGG's column, then in its own", playrd_test::Sample("022PLNET.PUZ"),
            {{5, 'A', N, N, "", false},
             {11, 'R', N, N, "", false},
             {17, 'C', N, A, "ARC ", false},
             {3, 'A', N, N, "ARC ", false},
             {9, 'R', N, N, "ARC ", false},
             {15, 'C', N, R, "ARC ", false},
             {17, ' ', N, N, "ARC ", false}});  // EGG's column erased: ARC keeps its own run
}

TEST(FitInSave, RoundTripAndWhatABoxCanHold) {
  FitInPuzzle p;
  ASSERT_TRUE(ParseFitIn(playrd_test::Sample("022PLNET.PUZ"), false, p));
  std::string save(11072, ' ');
  save.replace(0, 6, "PLANET");
  save.replace(40, 3, "AXR");                      // nothing in a blocked cell
  save.replace(80, 1, std::string(1, '\0'));       // NUL reads as blank
  save.replace(120, 2, "T9");                      // a digit is no letter of 02
  save.replace(2240, 10, " 6994213 6");            // 99 and 42 are no status; 13 reads as open
  ApplyFitInSave(save, p);
  EXPECT_EQ(p.player[0], "PLANET");
  EXPECT_EQ(p.player[1], "A R   ");
  EXPECT_EQ(p.player[2], "      ");
  EXPECT_EQ(p.player[3], "T     ");
  // TO is saved as placed, but its run is not whole: only PLANET stays placed.
  EXPECT_EQ(p.status, (std::vector<int>{15, 15, 15, 15, 6}));
  const std::string packed = PackFitInSave(p);
  EXPECT_EQ(packed.substr(0, 6), "PLANET");
  EXPECT_EQ(packed.substr(2240, 12), "15151515 6  ");
  EXPECT_EQ(packed.size(), 11072u);
}

// A word is placed where a whole across or down run of the saved grid spells it, one run to a
// word, whatever the saved statuses say.
TEST(FitInSave, APlacedWordNeedsAWholeRunOfItsOwn) {
  const struct {
    const char* what;
    std::string record;
    std::vector<std::string> rows;
    std::string statuses;
    std::vector<int> placed;
  } cases[] = {
      {"an empty grid", playrd_test::Sample("022PLNET.PUZ"), {}, " 6 6 6 6 6", {15, 15, 15, 15, 15}},
      {"PLANET and PAST typed", playrd_test::Sample("022PLNET.PUZ"), {"PLANET", "A", "S", "T"},
       " 6 6 6 6 6", {15, 15, 15, 6, 6}},
      {"PLANET typed, saved open", playrd_test::Sample("022PLNET.PUZ"), {"PLANET"}, "1515151515",
       {15, 15, 15, 15, 6}},
      {"AB twice in the grid", TwiceListedRecord(), {"AB", "CD", "AB"}, " 6 6 6 6 6", {6, 6, 6, 6, 6}},
      {"AB once in the grid", TwiceListedRecord(), {"AB", "CD"}, " 6 6 6 6 6", {6, 15, 6, 15, 15}},
      {"AB once, its second copy saved placed", TwiceListedRecord(), {"", "", "AB"}, "15 6151515",
       {15, 6, 15, 15, 15}},
      {"AB in the first copy's run, the second copy saved placed", TwiceListedRecord(), {"AB"},
       "15 6151515", {6, 15, 15, 15, 15}},
  };
  for (const auto& c : cases) {
    FitInPuzzle p;
    ASSERT_TRUE(ParseFitIn(c.record, false, p)) << c.what;
    std::string save(11072, ' ');
    for (std::size_t r = 0; r < c.rows.size(); ++r) save.replace(40 * r, c.rows[r].size(), c.rows[r]);
    save.replace(2240, c.statuses.size(), c.statuses);
    ApplyFitInSave(save, p);
    EXPECT_EQ(p.status, c.placed) << c.what;
  }
}

TEST(FitInRecord, RefusesWhatCannotBePlayedAndKeepsRunsInsideTheGrid) {
  const std::string good = playrd_test::Sample("022PLNET.PUZ");
  FitInPuzzle p;
  std::string noGrid = good;
  noGrid.replace(0, 960, std::string(960, ' '));
  EXPECT_FALSE(ParseFitIn(noGrid, false, p));
  std::string noWord = good;
  noWord.replace(960, 10, std::string(10, ' '));
  EXPECT_FALSE(ParseFitIn(noWord, false, p));
  std::string farRun = good;
  // A blocked cell naming runs beyond the grid loads with no run there. (On a box of a word,
  // a run other than the word's own is refused: AWordRecordAgreesWithItsRunAndItsCells.)
  farRun.replace(3392 + 8 * 7, 8, "999999" "99");  // cell 8, blocked
  ASSERT_TRUE(ParseFitIn(farRun, false, p));
  EXPECT_EQ(p.Runs(8).acrossStart, 0);
  EXPECT_EQ(p.Runs(8).downStart, 0);
  p.records[0].start = 0;
  EXPECT_TRUE(PlaceWord02(p, 0).empty());  // a record outside the grid places nothing
}

// A listed word's grid form is what must appear in the grid: the record is refused when the
// reduced grid does not hold it along the word's run, for then no entry could ever place it.
TEST(FitInRecord, AListedWordIsWhatTheGridHoldsAlongItsRun) {
  const struct {
    const char* what;
    const char* sample;
    int at;            // the edit: these bytes at this offset
    const char* put;
    bool playable;
  } cases[] = {
      {"as shipped", "022PLNET.PUZ", 0, "", true},
      {"a listed word with a changed letter", "022PLNET.PUZ", 980, "EGT", false},
      {"a listed word with a blank: its grid form is unchanged", "022PLNET.PUZ", 990, "PA ST", true},
      {"a word record at row 0", "022PLNET.PUZ", 2240 + 4, "00", false},
      {"a word record one column off", "022PLNET.PUZ", 2249 + 6, "04", false},
      {"a row's first box made blank: the reduced grid shifts", "022PLNET.PUZ", 0, " ", false},
      {"a listed word without a letter", "022PLNET.PUZ", 980, "123", false},
      {"as shipped", "043COUNT.PUZ", 0, "", true},
      {"a Fit-In Digits word holding a letter", "043COUNT.PUZ", 961, "A", false},
      {"a Fit-In Digits word with a changed digit", "043COUNT.PUZ", 990, "6729", false},
  };
  for (const auto& c : cases) {
    std::string record = playrd_test::Sample(c.sample);
    record.replace(static_cast<std::size_t>(c.at), std::string(c.put).size(), c.put);
    FitInPuzzle p;
    EXPECT_EQ(ParseFitIn(record, std::string(c.sample).substr(0, 2) == "04", p), c.playable)
        << c.sample << ": " << c.what;
  }
}

// A word record, the cell records of its boxes and the grid say one thing: the word's start cell
// is its row and column, its grid form fills its whole run, and every box of the run names that
// run. Otherwise typing could never place it (a word is read over the run its box names) or Give
// Answer would write another word.
TEST(FitInRecord, AWordRecordAgreesWithItsRunAndItsCells) {
  using namespace std::string_literals;
  const struct {
    const char* what;
    const char* sample;
    int at;  // the edit: these bytes at this offset
    std::string put;
  } cases[] = {
      {"PLANET listed as PLANE and a blank", "022PLNET.PUZ", 1005, " "},
      {"PLANET listed as PLANE and a NUL", "022PLNET.PUZ", 1005, "\0"s},
      {"PLANET's start cell moved by one", "022PLNET.PUZ", 2276 + 3, "2"},
      {"a box of PLANET naming TO's across run", "022PLNET.PUZ", 3392 + 8 * 2, "019"},
      {"a box of ARC naming EGG's down run", "022PLNET.PUZ", 3392 + 8 * 8 + 3, "005"},
      {"156 listed as 15", "043COUNT.PUZ", 962, " "},
      {"1234's start cell moved by one", "043COUNT.PUZ", 2258 + 3, "2"},
      {"408's start cell moved by one", "043COUNT.PUZ", 2249 + 3, "5"},
      {"a box of 1234 naming 6728's across run", "043COUNT.PUZ", 3392 + 8 * 1, "009"},
  };
  for (const auto& c : cases) {
    const bool digits = std::string(c.sample).substr(0, 2) == "04";
    std::string record = playrd_test::Sample(c.sample);
    FitInPuzzle p;
    ASSERT_TRUE(ParseFitIn(record, digits, p)) << c.sample << " as shipped";
    record.replace(static_cast<std::size_t>(c.at), c.put.size(), c.put);
    EXPECT_FALSE(ParseFitIn(record, digits, p)) << c.sample << ": " << c.what;
  }
}

// Every word needs a run of its own and every box a word through it: otherwise the list could
// never be placed whole, or a grid with every word placed would still have an empty box.
TEST(FitInRecord, EveryWordHasARunOfItsOwnAndEveryBoxAWord) {
  const struct {
    const char* what;
    std::string record;
    bool playable;
  } cases[] = {
      {"AB across and AB down", RecordOf({"AB", "B#"}, {{"AB", 1, 1, kAcross}, {"AB", 1, 1, kDown}}), true},
      {"AB twice in one run", RecordOf({"AB", "B#"}, {{"AB", 1, 1, kAcross}, {"AB", 1, 1, kAcross}}), false},
      {"a box only an unlisted run covers", RecordOf({"AB", "B#"}, {{"AB", 1, 1, kAcross}}), false},
      {"a box in no run", RecordOf({"AB#", "##C"}, {{"AB", 1, 1, kAcross}}), false},
      // A run of the cell records that no word names: its right answer would read as a word
      // not in the list, and a listed word typed there must place nothing.
      {"column 2 unlisted", RecordOf({"AB#", "#BC"}, {{"AB", 1, 1, kAcross}, {"BC", 2, 2, kAcross}}), false},
      {"column 5 unlisted",
       RecordOf({"AB#CA", "###DB"}, {{"AB", 1, 1, kAcross}, {"CA", 1, 4, kAcross}, {"DB", 2, 4, kAcross}}), false},
      {"only the across words", RecordOf({"AB", "CD"}, {{"AB", 1, 1, kAcross}, {"CD", 2, 1, kAcross}}), false},
      {"AB down twice, BCB unlisted", RecordOf({"A#A", "BCB"}, {{"AB", 1, 1, kDown}, {"AB", 1, 3, kDown}}), false},
      {"every run listed", RecordOf({"AB", "CD"}, {{"AB", 1, 1, kAcross}, {"CD", 2, 1, kAcross},
                                                   {"AC", 1, 1, kDown}, {"BD", 1, 2, kDown}}), true},
  };
  for (const auto& c : cases) {
    FitInPuzzle p;
    EXPECT_EQ(ParseFitIn(c.record, false, p), c.playable) << c.what;
  }
}

// Every sample of 02 and 04 loads and Complete (every word given) solves it.
TEST(FitInSamples, EverySampleParsesAndIsSolvedByGivingEveryWord) {
  for (const char* type : {"02", "04"}) {
    const auto samples = playra_test::SamplePuzzlesOf(type);
    EXPECT_GE(samples.size(), 2u);
    for (const auto& s : samples) {
      EXPECT_EQ(s.record.size(), static_cast<std::size_t>(kRecordSize02)) << s.name;
      FitInPuzzle p;
      ASSERT_TRUE(ParseFitIn(s.record, std::string(type) == "04", p)) << s.name;
      for (int n = 0; n < p.WordCount(); ++n) PlaceWord02(p, n);
      EXPECT_TRUE(AllPlaced02(p)) << s.name;
      EXPECT_TRUE(WrongBoxes02(p).empty()) << s.name;
      EXPECT_EQ(RowsWithEmptyBox02(p), 0) << s.name;
    }
  }
}

}  // namespace
