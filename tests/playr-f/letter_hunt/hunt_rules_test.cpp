// The Letter Hunt rules without pixels: cursor keys, the shape test of each type and which word
// a marking finds.
#include <gtest/gtest.h>

#include "hunt_records.h"
#include "lib/keyboard.h"
#include "playr-f/letter_hunt/hunt_rules.h"

namespace playrf_test {
namespace {

using namespace playrf;
using shell::board::Grid;

TEST(HuntCursor, EveryKeyMovesAndWrapsAsTheTableSays) {
  const Grid g{5, 6};  // 30 cells
  const struct {
    int key, from, to;
  } cases[] = {
      {lib::kKeyUp, 3, 27},          {lib::kKeyUp, 9, 3},
      {lib::kKeyDown, 27, 3},        {lib::kKeyLeft, 7, 12},
      {lib::kKeyBackspace, 8, 7},    {lib::kKeyRight, 12, 7},
      {lib::kKeyHome, 9, 2},         {lib::kKeyHome, 7, 6},       // column 1: last of row above
      {lib::kKeyHome, 1, 30},        {lib::kKeyHome, 2, 25},      // row 1 goes to the last row
      {lib::kKeyEnd, 9, 14},         {lib::kKeyEnd, 7, 18},       // column 1: last of row below
      {lib::kKeyEnd, 26, 1},         {lib::kKeyPgUp, 9, 4},
      {lib::kKeyPgUp, 12, 1},        {lib::kKeyPgUp, 2, 27},
      {lib::kKeyPgDn, 9, 16},        {lib::kKeyPgDn, 12, 13},     // last column: first of next row
      {lib::kKeyPgDn, 30, 1},        {lib::kKeyPgDn, 29, 6},
      {lib::kKeyCtrlHome, 17, 1},    {lib::kKeyCtrlEnd, 2, 30},
      {lib::kKeyCtrlLeft, 9, 7},     {lib::kKeyCtrlLeft, 7, 1},   {lib::kKeyCtrlLeft, 1, 25},
      {lib::kKeyCtrlRight, 9, 12},   {lib::kKeyCtrlRight, 12, 18}, {lib::kKeyCtrlRight, 30, 6},
      {lib::kKeyCtrlUp, 22, 4},      {lib::kKeyCtrlDown, 4, 28},
      {'X', 9, 9},                   {lib::kKeyF7, 9, 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MoveCursorHunt(g, c.key, c.from), c.to) << "key " << c.key << " from " << c.from;
  }
}

TEST(HuntMarks, FreedSlotIsTakenByTheNextCellAndTwentyFillTheList) {
  MarkList m;
  m.Add(5);
  m.Add(6);
  m.Add(7);
  m.Remove(5);
  m.Add(9);
  EXPECT_EQ(m.slots[0], 9);
  EXPECT_EQ(CheckOrder(HuntShape::kWrap, m), (std::vector<int>{9, 6, 7}));
  EXPECT_EQ(CheckOrder(HuntShape::kStraight, m), (std::vector<int>{6, 7, 9}));
  for (int c = 10; c < 27; ++c) m.Add(c);
  EXPECT_TRUE(m.Full());
  m.Add(40);
  EXPECT_FALSE(m.Holds(40));
  EXPECT_EQ(m.Count(), 20);
}

TEST(HuntShape, EachTypeAcceptsItsShapesOnly) {
  const Grid g{5, 6};
  const Grid thin{4, 3};
  const struct {
    HuntShape shape;
    Grid grid;
    std::vector<int> cells;  // in check order
    bool holds;
  } cases[] = {
      {HuntShape::kStraight, g, {1, 2, 3}, true},        // a row
      {HuntShape::kStraight, g, {1, 7, 13}, true},       // a column
      {HuntShape::kStraight, g, {1, 8, 15}, true},       // down to the right
      {HuntShape::kStraight, g, {3, 8, 13}, true},       // down to the left
      {HuntShape::kStraight, g, {4}, true},              // one letter
      {HuntShape::kStraight, g, {1, 3}, false},          // a gap
      {HuntShape::kStraight, g, {1, 6}, false},          // Ctrl-Right: not touching
      {HuntShape::kStraight, g, {1, 2, 8}, false},       // bent
      // Off one edge and on at the other: the step fits, but the cells do not touch.
      {HuntShape::kStraight, thin, {2, 4, 6, 8, 10}, false},
      {HuntShape::kStraight, g, {}, false},
      {HuntShape::kWrap, g, {6, 1, 2}, true},            // across the right edge
      {HuntShape::kWrap, g, {1, 25}, true},              // across the bottom edge
      {HuntShape::kWrap, g, {30, 1}, true},              // corner to corner
      {HuntShape::kWrap, g, {1, 2, 8, 9}, true},         // any chain
      {HuntShape::kWrap, g, {1, 3}, false},
      {HuntShape::kBent, g, {1, 2, 8, 14}, true},
      {HuntShape::kBent, g, {1, 2, 3, 9, 15}, true},
      {HuntShape::kBent, g, {6, 1}, false},              // no wrap
      {HuntShape::kBent, g, {1, 13}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShapeHolds(c.shape, c.grid, c.cells), c.holds)
        << "shape " << static_cast<int>(c.shape) << " first " << (c.cells.empty() ? 0 : c.cells[0]);
  }
}

TEST(HuntWordCheck, MarkedLettersFindTheirWordForwardsOrBackwards) {
  const HuntPuzzle p14 = ParsedHunt(SmallHunt("14"));
  const HuntPuzzle p25 = ParsedHunt(SmallHunt("25"));
  const std::vector<int> open(5, kStatusOpen);
  EXPECT_EQ(CheckMarking(p14, open, {1, 2, 3}, false), 1);      // CAT
  EXPECT_EQ(CheckMarking(p14, open, {1, 7, 13}, false), 2);     // COW
  EXPECT_EQ(CheckMarking(p14, open, {5, 11, 17}, false), 3);    // DOG
  EXPECT_EQ(CheckMarking(p25, open, {3, 2, 1}, false), 1);      // TAC, in slot order: CAT
  EXPECT_EQ(CheckMarking(p14, open, {22, 21, 20, 19}, false), 0) << "straight types sort first";
  EXPECT_EQ(CheckMarking(p14, open, {19, 20, 21, 22}, false), 5);
  EXPECT_EQ(CheckMarking(p14, open, {1, 2}, false), 0);         // CA is no word
  EXPECT_EQ(CheckMarking(p14, open, {1, 2, 3}, true), 0) << "Esc finds nothing";
  EXPECT_EQ(CheckMarking(p14, open, {}, false), 0);
}

TEST(HuntWordCheck, EqualOrReversedWordsAreCreditedOneAfterTheOther) {
  HuntDraft s = SmallHunt();
  s.words = {"CAT", "TAC", "CAT", "LION", "FISH"};
  const HuntPuzzle p = ParsedHunt(s);
  std::vector<int> status(5, kStatusOpen);
  for (int expected : {1, 2, 3}) {
    const int found = CheckMarking(p, status, {1, 2, 3}, false);
    EXPECT_EQ(found, expected);
    status[found - 1] = kStatusFound;
  }
  EXPECT_EQ(CheckMarking(p, status, {1, 2, 3}, false), 1) << "found again: no change";
}

TEST(HuntWordCheck, OnlyTheLettersOfAListedWordCountAndType27ComparesRealWords) {
  HuntDraft s = SmallHunt();
  s.words = {"C-A T", "LI'ON", "DOG"};
  s.starts = {{1, 1}, {4, 1}, {1, 1}};
  HuntPuzzle p = ParsedHunt(s);
  p.shown[2] = p.real[2] = "123";  // refused in a record; the check matches no marking to it
  const std::vector<int> open(3, kStatusOpen);
  EXPECT_EQ(CheckMarking(p, open, {1, 2, 3}, false), 1);
  EXPECT_EQ(CheckMarking(p, open, {19, 20, 21, 22}, false), 2);

  HuntDraft s27 = SmallHunt("27");
  s27.shown = {"TCA", "WCO", "GDO", "SHIF", "NOIL"};
  const HuntPuzzle p27 = ParsedHunt(s27);
  EXPECT_EQ(CheckMarking(p27, std::vector<int>(5, kStatusOpen), {1, 2, 3}, false), 1);
}

}  // namespace
}  // namespace playrf_test
