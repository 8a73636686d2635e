// Give Next Word's search as tables: directions, wrap by modulo over different cells, the bent search's candidate
// order and its tie-breaks, and the words it cannot mark.
#include <gtest/gtest.h>

#include "hunt_records.h"
#include "playr-f/letter_hunt/hunt_search.h"

namespace playrf_test {
namespace {

using namespace playrf;

HuntPuzzle Grid(std::vector<std::string> rows, const std::string& type = "14") {
  HuntDraft s;
  s.type = type;
  s.grid = std::move(rows);
  s.words = {"X"};
  s.starts = {{1, 1}};
  return ParsedHunt(s);
}

TEST(HuntStraightSearch, LowestDirectionThatReadsTheWordWins) {
  const HuntPuzzle small = ParsedHunt(SmallHunt());
  const struct {
    std::string word;
    RowCol start;
    bool wrap;
    int direction;  // 0: no path
  } cases[] = {
      {"CAT", {1, 1}, false, 1},
      {"COW", {1, 1}, false, 2},
      {"DOG", {1, 5}, false, 2},
      {"TAC", {1, 3}, false, 5},
      {"XAT", {1, 1}, false, 1},    // the start letter is never compared
      {"CBR", {1, 1}, false, 3},
      {"TBW", {1, 3}, false, 7},
      {"HKA", {5, 4}, false, 1},
      {"HKAF", {5, 4}, false, 0},   // would pass the right edge
      {"HKAF", {5, 4}, true, 1},    // type 25 wraps to column 1
      {"C", {2, 2}, false, 1},      // one letter: the start cell alone
      {"CAT", {6, 1}, false, 0},    // start cell off the grid
      {"CAT", {0, 0}, false, 0},
  };
  for (const auto& c : cases) {
    const std::optional<HuntPath> path = StraightPath(small, c.word, c.start, c.wrap);
    EXPECT_EQ(path ? path->firstDirection : 0, c.direction) << c.word;
  }
}

TEST(HuntStraightSearch, RightWinsOverDownWhenBothRead) {
  const HuntPuzzle p = Grid({"SAB", "ACC", "BCC"});
  EXPECT_EQ(StraightPath(p, "SAB", {1, 1}, false)->firstDirection, 1);
}

// A hand marks a cell once only: a direction whose path comes round to a cell it has passed is
// passed over for the next one that reads the word.
TEST(HuntWrapSearch, CrossesTheEdgesButComesRoundToNoCellTwice) {
  EXPECT_EQ(StraightPath(Grid({"AB"}, "25"), "ABABA", {1, 1}, true), std::nullopt);

  // T E S      TEST reads right from the corner, back on its T: down column 1 wins.
  // E B E
  // S K T
  // T Q V
  const HuntPuzzle test = Grid({"TES", "EBE", "SKT", "TQV"}, "25");
  EXPECT_EQ(StraightPath(test, "TEST", {1, 1}, true), (HuntPath{2, 4, 0, 0}));
  HuntDraft s;
  s.type = "25";
  s.grid = {"TES", "EBE", "SKT", "TQV"};
  s.words = {"TEST"};
  s.starts = {{1, 1}};
  EXPECT_EQ(GiveWordCells(ParsedHunt(s), 1), (std::vector<int>{1, 4, 7, 10}));

  // A diagonal word leaving at a corner comes back at the opposite corner.
  HuntDraft d;
  d.type = "25";
  d.grid = {"XQQ", "QYQ", "QQZ"};
  d.words = {"ZXY"};
  d.starts = {{3, 3}};
  EXPECT_EQ(GiveWordCells(ParsedHunt(d), 1), (std::vector<int>{9, 1, 5}));
}

// S A B C E E      right from S: A B C (reach 4); down: A B (reach 3)
// A E C E E E
// B C D E E E
// X E E E E E
const std::vector<std::string> kBentGrid = {"SABCEE", "AECEEE", "BCDEEE", "XEEEEE"};

TEST(HuntBentSearch, CandidatesTakeEachDirectionsLongestLegFirst) {
  const HuntPuzzle p = Grid(kBentGrid, "26");
  const std::vector<std::pair<int, int>> expected = {{1, 4}, {2, 3}, {1, 3}, {1, 2}, {2, 2}};
  EXPECT_EQ(BentCandidates(p, "SABCD", {1, 1}), expected);
  // (right, 4) fails; (down, 3) works and wins over (right, 3), which would work too.
  EXPECT_EQ(BentPath(p, "SABCD", {1, 1}), (HuntPath{2, 3, 1, 2}));
}

TEST(HuntBentSearch, StraightReadingWinsAndTheHighestSecondDirectionBreaksTies) {
  const HuntPuzzle p = Grid(kBentGrid, "26");
  EXPECT_EQ(BentPath(p, "SABC", {1, 1}), (HuntPath{1, 4, 0, 0}));

  // From A down to B, then C D both left and right of the corner: left (5) over right (1).
  const HuntPuzzle tie = Grid({"EEAEE", "DCBCD", "EEEEE"}, "26");
  EXPECT_EQ(BentPath(tie, "ABCD", {1, 3}), (HuntPath{2, 2, 5, 2}));

  // A bend of right for 4 letters, then down.
  const HuntPuzzle bend = Grid({"WORDE", "EEESE", "EEEAE"}, "26");
  EXPECT_EQ(BentPath(bend, "WORDSA", {1, 1}), (HuntPath{1, 4, 2, 2}));
}

TEST(HuntBentSearch, ManyCandidatesAreAllTried) {
  // A grid of one letter: every direction reaches far, far more than 50 first legs.
  const HuntPuzzle p = Grid(std::vector<std::string>(20, std::string(20, 'A')), "26");
  const std::string word = std::string(19, 'A') + "B";
  EXPECT_GT(BentCandidates(p, word, {10, 10}).size(), 50u);
  EXPECT_FALSE(BentPath(p, word, {10, 10}).has_value());
}

TEST(HuntGiveCells, WordsThatCannotBeMarkedGiveNothing) {
  HuntDraft s = SmallHunt();
  s.words = {"C-A-T", "CAT", "COW", "DOG"};
  s.starts = {{1, 1}, {1, 1}, {9, 1}, {1, 1}};
  HuntPuzzle p = ParsedHunt(s);
  // The record refuses a word without a letter A to Z; the search gives nothing for one all
  // the same.
  p.shown[1] = p.real[1] = "123";
  EXPECT_EQ(GiveWordCells(p, 1), (std::vector<int>{1, 2, 3})) << "only its letters count";
  EXPECT_FALSE(GiveWordCells(p, 2).has_value()) << "no letter A to Z";
  EXPECT_FALSE(GiveWordCells(p, 3).has_value()) << "start cell off the grid";
  EXPECT_FALSE(GiveWordCells(p, 4).has_value()) << "no path from the start cell";
}

TEST(HuntGiveCells, Type27SearchesTheRealWord) {
  HuntDraft s = SmallHunt("27");
  s.shown = {"TCA", "WCO", "GDO", "SHIF", "NOIL"};
  EXPECT_EQ(GiveWordCells(ParsedHunt(s), 4), (std::vector<int>{25, 26, 27, 28}));
}

}  // namespace
}  // namespace playrf_test
