// The grid cursor routines as tables: wraps, jumps, the key they leave, word targets, slides.
#include <gtest/gtest.h>

#include <set>

#include "lib/keyboard.h"
#include "playr-d/grid/box_cursor.h"

namespace {

using playrd::Grid;
using playrd::GridFamily;
using playrd::MoveCursorByBox;
using playrd::MoveCursorByWord;
using playrd::SlideToBox;
using playrd::WordRecord;
using playrd::WordTargets;

// A 4 x 5 grid: cells 1..20.
const Grid kGrid{.rows = 4, .cols = 5};

struct BoxCase {
  GridFamily family;
  int key;
  int from;
  int to;
  int keyAfter;
};

TEST(MoveCursorByBox, StepsWrapAndJumpsLeaveTheKeyThatLeadsOn) {
  const BoxCase cases[] = {
      {GridFamily::kFitIn, lib::kKeyUp, 3, 18, lib::kKeyUp},         // row 1 -> last row
      {GridFamily::kFitIn, lib::kKeyDown, 18, 3, lib::kKeyDown},     // last row -> row 1
      {GridFamily::kFitIn, lib::kKeyLeft, 1, 20, lib::kKeyLeft},     // cell 1 -> last
      {GridFamily::kFitIn, lib::kKeyRight, 20, 1, lib::kKeyRight},   // last -> cell 1
      {GridFamily::kFitIn, lib::kKeyRight, 5, 6, lib::kKeyRight},    // on to the next row
      {GridFamily::kFitIn, lib::kKeyBackspace, 7, 6, lib::kKeyBackspace},
      {GridFamily::kFitIn, lib::kKeyCtrlHome, 13, 1, lib::kKeyRight},
      {GridFamily::kFitIn, lib::kKeyCtrlEnd, 13, 20, lib::kKeyLeft},
      {GridFamily::kFitIn, lib::kKeyHome, 13, 13, lib::kKeyHome},    // no jumps in 02 / 04
      {GridFamily::kFitIn, lib::kKeyPgUp, 13, 13, lib::kKeyPgUp},
      {GridFamily::kFitIn, lib::kKeyCtrlUp, 13, 13, lib::kKeyCtrlUp},
      {GridFamily::kBlockTotals, lib::kKeyHome, 14, 12, lib::kKeyRight},  // column 2
      {GridFamily::kBlockTotals, lib::kKeyEnd, 12, 15, lib::kKeyLeft},
      {GridFamily::kBlockTotals, lib::kKeyPgUp, 18, 8, lib::kKeyDown},    // row 2
      {GridFamily::kBlockTotals, lib::kKeyPgDn, 3, 18, lib::kKeyUp},
      {GridFamily::kBlockTotals, lib::kKeyCtrlUp, 18, 18, lib::kKeyCtrlUp},
      {GridFamily::kFitInLetters, lib::kKeyHome, 14, 11, lib::kKeyRight},  // column 1
      {GridFamily::kFitInLetters, lib::kKeyEnd, 11, 15, lib::kKeyLeft},
      {GridFamily::kFitInLetters, lib::kKeyCtrlUp, 18, 3, lib::kKeyDown},  // row 1
      {GridFamily::kFitInLetters, lib::kKeyCtrlDown, 3, 18, lib::kKeyUp},
      {GridFamily::kFitInLetters, lib::kKeyPgUp, 18, 18, lib::kKeyPgUp},
      {GridFamily::kFitIn, 'A', 7, 7, 'A'},
  };
  for (const BoxCase& c : cases) {
    int cell = c.from;
    EXPECT_EQ(MoveCursorByBox(kGrid, c.family, c.key, cell), c.keyAfter) << c.key << " from " << c.from;
    EXPECT_EQ(cell, c.to) << c.key << " from " << c.from;
  }
}

TEST(MoveCursorByBox, JumpsToRowOrColumnTwoStayInsideANarrowGrid) {
  const Grid narrow{.rows = 1, .cols = 1};
  int cell = 1;
  MoveCursorByBox(narrow, GridFamily::kBlockTotals, lib::kKeyHome, cell);
  EXPECT_EQ(cell, 1);
  MoveCursorByBox(narrow, GridFamily::kBlockTotals, lib::kKeyPgUp, cell);
  EXPECT_EQ(cell, 1);
}

// Boxes: every cell but 1, 2, 9 and 15 (blocked). Words: across at 3 (3..5), across at 11
// (11..14), down at 3 (3, 8, 13, 18), down at 6 (6, 11, 16).
class WordCursor : public ::testing::Test {
 protected:
  bool Box(int c) const { return c != 1 && c != 2 && c != 9 && c != 15; }
  WordTargets Targets() {
    return {.isBox = [this](int c) { return Box(c); },
            .isEmptyBox = [this](int c) { return empty.count(c) > 0; },
            .words = words,
            .status = status};
  }
  std::vector<WordRecord> words{{3, 3, 1, 3, 1}, {4, 11, 3, 1, 1}, {4, 3, 1, 3, 2}, {3, 6, 2, 1, 2}};
  std::vector<int> status{15, 15, 15, 15};
  std::set<int> empty{4, 17};
};

TEST_F(WordCursor, TargetsOfReturnAndTheCtrlKeys) {
  struct Case {
    int key;
    int from;
    int to;
  };
  const Case cases[] = {
      {lib::kKeyReturn, 3, 6},       // either direction, in cell order
      {lib::kKeyReturn, 6, 11},
      {lib::kKeyReturn, 11, 3},      // wraps
      {lib::kKeyCtrlRight, 3, 11},   // across only
      {lib::kKeyCtrlRight, 11, 3},
      {lib::kKeyCtrlLeft, 11, 3},
      {lib::kKeyCtrlDown, 3, 6},     // down only
      {lib::kKeyCtrlDown, 6, 3},
      {lib::kKeyCtrlUp, 3, 6},
      {lib::kKeyAltRight, 4, 17},    // the next empty box
      {lib::kKeyAltRight, 17, 4},
      {lib::kKeyAltLeft, 17, 4},
      {lib::kKeyAltLeft, 4, 17},
  };
  for (const Case& c : cases) {
    int cell = c.from;
    MoveCursorByWord(kGrid, c.key, cell, Targets());
    EXPECT_EQ(cell, c.to) << c.key << " from " << c.from;
  }
}

TEST_F(WordCursor, PlacedWordsAreNoTargetsAndNoTargetLeavesTheCursor) {
  status = {6, 6, 6, 15};
  int cell = 3;
  MoveCursorByWord(kGrid, lib::kKeyReturn, cell, Targets());
  EXPECT_EQ(cell, 6);
  MoveCursorByWord(kGrid, lib::kKeyReturn, cell, Targets());
  EXPECT_EQ(cell, 6);  // the only open word starts here
  status = {6, 6, 6, 6};
  MoveCursorByWord(kGrid, lib::kKeyCtrlDown, cell, Targets());
  EXPECT_EQ(cell, 6);
  empty.clear();  // a full grid: Alt-Right goes round once and stays
  MoveCursorByWord(kGrid, lib::kKeyAltRight, cell, Targets());
  EXPECT_EQ(cell, 6);
}

TEST(SlideToBox, SlidesOnInTheKeysDirectionAndStopsAfterOneCircle) {
  const auto box = [](int c) { return c == 4 || c == 12; };
  struct Case {
    int key;
    int from;
    int to;
  };
  const Case cases[] = {
      {lib::kKeyRight, 1, 4},
      {lib::kKeyLeft, 3, 12},       // back round from cell 1 to the last cells
      {lib::kKeyBackspace, 3, 12},
      {lib::kKeyDown, 2, 12},       // column 2: 2, 7, 12
      {lib::kKeyUp, 5, 12},         // column 5 has no box: slides on to the right instead
      {'A', 5, 12},                 // a key that steps nowhere slides right
  };
  for (const Case& c : cases) {
    int cell = c.from;
    SlideToBox(kGrid, c.key, cell, box);
    EXPECT_EQ(cell, c.to) << c.key << " from " << c.from;
  }
  int cell = 7;
  SlideToBox(kGrid, lib::kKeyRight, cell, [](int) { return false; });
  EXPECT_EQ(cell, 7);  // no box at all: one circle, then it stays
}

TEST(RunFits, RunsLeavingTheGridAreNoRuns) {
  playrd::CellRuns runs{.acrossStart = 4, .downStart = 19, .acrossLength = 3, .downLength = 2};
  playrd::KeepRunsInGrid(kGrid, runs);  // 4..6 crosses the row's end; 19 + 5 is off the grid
  EXPECT_EQ(runs.acrossStart, 0);
  EXPECT_EQ(runs.downStart, 0);
  runs = {.acrossStart = 21, .downStart = 14, .acrossLength = 1, .downLength = 2};
  playrd::KeepRunsInGrid(kGrid, runs);
  EXPECT_EQ(runs.acrossStart, 0);
  EXPECT_EQ(runs.downStart, 14);
  WordRecord w{.length = 10, .start = 1, .row = 1, .col = 1, .dir = 1};
  playrd::KeepWordInGrid(kGrid, w);
  EXPECT_EQ(w.start, 0);
  w = {.length = 2, .start = 1, .row = 1, .col = 1, .dir = 3};
  playrd::KeepWordInGrid(kGrid, w);
  EXPECT_EQ(w.start, 0);
}

}  // namespace
