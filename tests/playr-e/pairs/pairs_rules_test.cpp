// Like Pairs and Opposite Pairs: every entry rule as tables of small boards. After each rule
// every placed word letter holds exactly one in-use slot of its word's pool, and the squares
// and slots the rule reports are the ones it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "playr-e/pairs/pairs_record.h"
#include "playr-e/pairs/pairs_rules.h"

namespace playre_test {
namespace {

using playre::PairsChanges;
using playre::PairSquare;
using playre::Pairs;
using playre::PoolSlot;

// Builds a 31-character pair line: the first word is right-aligned to end at index 13, the middle
// sits at index 15, and the second word starts at index 17, padded to 14. The first word must be
// at most 14 letters; a longer second word is cut to 14.
std::string Line(const std::string& a, const std::string& b, char middle) {
  std::string first(14 - a.size(), ' ');
  std::string second = b;
  second.resize(14, ' ');
  return first + a + ' ' + middle + ' ' + second;
}

// Two rows of two pairs, 25 squares a row:
//   col  1234567890123456789012345
//   row1  BEE E EEL     TOT O OTT      pools 1 EBE  2 LEE  3 OTT  4 TTO
//   row2  NAN A ANA     SEE E ESS      pools 5 ANN  6 NAA  7 ESE  8 SSE
// The middles are columns 6 and 20, the gap column 12.
std::string TwoRows() {
  // Indices 0 and 1 hold rows 1 and 2 of the left half, and 10 and 11 the same rows of the right
  // half; every other line stays blank.
  std::vector<std::string> sol(20, std::string(31, ' ')), scr(20, std::string(31, ' '));
  sol[0] = Line("BEE", "EEL", 'E');
  scr[0] = Line("EBE", "LEE", ' ');
  sol[1] = Line("NAN", "ANA", 'A');
  scr[1] = Line("ANN", "NAA", ' ');
  sol[10] = Line("TOT", "OTT", 'O');
  scr[10] = Line("OTT", "TTO", ' ');
  sol[11] = Line("SEE", "ESS", 'E');
  scr[11] = Line("ESE", "SSE", ' ');
  // Solution lines then scrambled lines, 1240 bytes in all, in the form ParsePuzzle20 reads.
  std::string record;
  for (const std::string& s : sol) record += s;
  for (const std::string& s : scr) record += s;
  return record;
}

// '.' stands for a blank, in rows and in pool states (an in-use slot).
std::string Blanks(std::string text, std::size_t width) {
  // The text is padded or cut to the width after the swap, so a short expected row stands for a
  // full row of 25 squares.
  std::replace(text.begin(), text.end(), '.', ' ');
  text.resize(width, ' ');
  return text;
}

// Check passes both sides through this so that blanks show as dots in failure messages; pool
// expectations are already written with dots.
std::string Dots(std::string text) {
  std::replace(text.begin(), text.end(), ' ', '.');
  return text;
}

// The board with the given player rows (the pools made to agree, first free slots in
// scrambled order) and the cursor on (row, col).
Pairs Board(const std::vector<std::string>& rows, PairSquare cursor) {
  Pairs g;
  EXPECT_TRUE(playre::ParsePuzzle20(TwoRows(), g));
  for (std::size_t r = 0; r < rows.size(); ++r) g.player[r] = Blanks(rows[r], 25);
  // The rows were written without touching the pools, so the pools are rebuilt before any rule
  // runs; the check after it makes every case start from a board whose pools agree with its
  // letters.
  playre::ReconcilePools20(g);
  EXPECT_EQ(playre::BrokenPools20(g), "");
  // Positions count squares from 1 across the rows: {1, 2} gives 2, and {2, 25} gives 50.
  g.position = (cursor.row - 1) * g.rowWidth + cursor.col;
  return g;
}

// Keeps the order of cols, because Check compares the reported squares as ordered lists.
std::vector<PairSquare> InRow(int row, const std::vector<int>& cols) {
  std::vector<PairSquare> squares;
  for (int c : cols) squares.push_back({row, c});
  return squares;
}

// What every case of every table expects.
struct Expected {
  std::string row;                 // the cursor row after the rule
  std::vector<std::string> pools;  // the four pool states of the cursor row after the rule
  std::vector<int> words;          // word squares of the cursor row reported, in order
  // Each slot is (pool, slot), both counted from 1; pools 1 to 4 belong to row 1 as in the
  // diagram, so {1, 2} is the B of EBE.
  std::vector<PoolSlot> slots;
  std::vector<int> middles;
  PairSquare cursor;               // the cursor after the rule
  // Cases give only the fields they need; both flags default to false when left out.
  bool movesOn = false;
  bool refused = false;
};

// Only the row of the square the rule ran on is compared. Its pools start at 4 × (row − 1) and are
// printed from 1 on failure, and only as many pools as the case lists are checked.
void Check(const Pairs& g, PairSquare at, const PairsChanges& c, const Expected& e) {
  EXPECT_EQ(playre::BrokenPools20(g), "");
  const std::size_t r = static_cast<std::size_t>(at.row - 1);
  EXPECT_EQ(Dots(g.player[r]), Dots(Blanks(e.row, 25)));
  for (std::size_t k = 0; k < e.pools.size(); ++k) {
    EXPECT_EQ(Dots(g.poolState[4 * r + k]), e.pools[k]) << "pool " << 4 * r + k + 1;
  }
  EXPECT_EQ(c.words, InRow(at.row, e.words));
  EXPECT_EQ(c.slots, e.slots);
  EXPECT_EQ(c.middles, InRow(at.row, e.middles));
  EXPECT_EQ(playre::CursorSquare(g), e.cursor);
  EXPECT_EQ(c.movesOn, e.movesOn);
  EXPECT_EQ(c.refused, e.refused);
}

struct LetterCase {
  const char* name;
  std::string before;  // row 1
  PairSquare at;
  char letter;
  Expected after;
};

TEST(PairsRules, LetterEntryTakesTheFirstFreeCopyOrIsRefused) {
  // Board assigns pool slots first-free: in ".E.E" the E at 2 takes slot 1 of EBE and the E at 4
  // takes slot 3. Typing B at 2 then returns slot 1 and takes slot 2, which leaves "E..".
  const LetterCase cases[] = {
      {"a free copy is taken and the cursor moves on", "", {1, 2}, 'B',
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {2}, {{1, 2}}, {}, {1, 3}, true}},
      {"the old letter goes back first", ".E.E", {1, 2}, 'B',
       {".B.E", {"E..", "LEE", "OTT", "TTO"}, {2}, {{1, 1}, {1, 2}}, {}, {1, 3}, true}},
      {"the same letter with a copy free: the copies swap", ".E", {1, 2}, 'E',
       {".E", {"EB.", "LEE", "OTT", "TTO"}, {2}, {{1, 1}, {1, 3}}, {}, {1, 3}, true}},
      {"the same letter with no copy free only moves on", ".EE", {1, 2}, 'E',
       {".EE", {".B.", "LEE", "OTT", "TTO"}, {}, {}, {}, {1, 3}, true}},
      {"the second word has its own pool", "", {1, 8}, 'L',
       {".......L", {"EBE", ".EE", "OTT", "TTO"}, {8}, {{2, 1}}, {}, {1, 9}, true}},
      {"a letter of the other word is refused", "", {1, 2}, 'L',
       {"", {"EBE", "LEE", "OTT", "TTO"}, {}, {}, {}, {1, 2}, false, true}},
      {"every copy placed elsewhere: refused", ".EBE", {1, 3}, 'E',
       {".EBE", {"...", "LEE", "OTT", "TTO"}, {}, {}, {}, {1, 3}, false, true}},
      {"a middle takes any letter of its pair; the cursor stays", "", {1, 6}, 'L',
       {".....L", {"EBE", "LEE", "OTT", "TTO"}, {}, {}, {6}, {1, 6}}},
      {"a middle letter replaces the old one", ".....E", {1, 6}, 'B',
       {".....B", {"EBE", "LEE", "OTT", "TTO"}, {}, {}, {6}, {1, 6}}},
      {"a letter of the other pair is refused on a middle", "", {1, 6}, 'T',
       {"", {"EBE", "LEE", "OTT", "TTO"}, {}, {}, {}, {1, 6}, false, true}},
      {"the right middle takes the right pair's letters", "", {1, 20}, 'T',
       {"...................T", {"EBE", "LEE", "OTT", "TTO"}, {}, {}, {20}, {1, 20}}},
  };
  // Each case gets a fresh board built from row 1 only, with the cursor on the case's square.
  for (const LetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pairs g = Board({c.before}, c.at);
    const PairsChanges changes = playre::EnterLetter(g, c.letter);
    Check(g, c.at, changes, c.after);
  }
}

// The same letter typed over itself while another copy is free: the free copy is chosen first,
// then the square's own copy goes back, so the two swap (pool states given before and after).
TEST(PairsRules, RetypingALetterSwapsItsCopyWithTheFreeOne) {
  struct SwapCase {
    const char* name;
    std::string before;  // row 1
    std::vector<std::string> poolsBefore;  // the four pool states of row 1
    PairSquare at;
    char letter;
    Expected after;
  };
  // The square's returned copy is listed before the copy it takes: in the second case E held slot
  // 3, slot 1 is taken, and {1, 3} comes first.
  const SwapCase cases[] = {
      {"the first copy in use, the second free", ".E", {".BE", "LEE", "OTT", "TTO"}, {1, 2}, 'E',
       {".E", {"EB.", "LEE", "OTT", "TTO"}, {2}, {{1, 1}, {1, 3}}, {}, {1, 3}, true}},
      {"the second copy in use, the first free", ".E", {"EB.", "LEE", "OTT", "TTO"}, {1, 2}, 'E',
       {".E", {".BE", "LEE", "OTT", "TTO"}, {2}, {{1, 3}, {1, 1}}, {}, {1, 3}, true}},
      {"the second word's copies", "........E", {"EBE", "L.E", "OTT", "TTO"}, {1, 9}, 'E',
       {"........E", {"EBE", "LE.", "OTT", "TTO"}, {9}, {{2, 2}, {2, 3}}, {}, {1, 10}, true}},
      {"the right pair's second word", "......................T",
       {"EBE", "LEE", "OTT", ".TO"}, {1, 23}, 'T',
       {"......................T", {"EBE", "LEE", "OTT", "T.O"}, {23}, {{4, 1}, {4, 2}}, {},
        {1, 24}, true}},
      {"the other copy placed too: nothing free, only moves on", ".EE",
       {".B.", "LEE", "OTT", "TTO"}, {1, 2}, 'E',
       {".EE", {".B.", "LEE", "OTT", "TTO"}, {}, {}, {}, {1, 3}, true}},
      {"another letter over it: the copy it held goes back", ".E",
       {"EB.", "LEE", "OTT", "TTO"}, {1, 2}, 'B',
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {2}, {{1, 3}, {1, 2}}, {}, {1, 3}, true}},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pairs g = Board({c.before}, c.at);
    // Overwrites row 1's four pool states after Board's first-free choice, so a case can place the
    // square's copy in a later slot; the assert checks that the chosen states still match the
    // placed letters.
    for (std::size_t k = 0; k < c.poolsBefore.size(); ++k) {
      g.poolState[k] = Blanks(c.poolsBefore[k], 3);
    }
    ASSERT_EQ(playre::BrokenPools20(g), "");
    const PairsChanges changes = playre::EnterLetter(g, c.letter);
    Check(g, c.at, changes, c.after);
  }
}

struct SquareCase {
  const char* name;
  std::string before;  // row 1
  PairSquare at;
  Expected after;      // the cursor as the rule leaves it
};

TEST(PairsRules, EraseEmptiesTheSquareAndSpaceMovesOn) {
  // In ".BEE" the E at 4 holds slot 3, yet erasing it frees slot 1, the first in-use E, which
  // gives "E..". An empty word square is still reported as a word square.
  const SquareCase cases[] = {
      {"a word letter goes back to its slot", ".BE", {1, 2},
       {"..E", {".BE", "LEE", "OTT", "TTO"}, {2}, {{1, 2}}, {}, {1, 2}}},
      {"the first in-use copy of a doubled letter goes back", ".BEE", {1, 4},
       {".BE.", {"E..", "LEE", "OTT", "TTO"}, {4}, {{1, 1}}, {}, {1, 4}}},
      {"an empty word square is only drawn again", "", {1, 3},
       {"", {"EBE", "LEE", "OTT", "TTO"}, {3}, {}, {}, {1, 3}}},
      {"a middle letter is emptied", ".B...E", {1, 6},
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {}, {}, {6}, {1, 6}}},
      {"a square without a letter is left alone", ".B", {1, 5},
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {}, {}, {}, {1, 5}}},
  };
  // Each case runs twice on separate boards; the Space run expects the same row, pools and
  // reports, with the cursor one column further on and movesOn set.
  for (const SquareCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pairs g = Board({c.before}, c.at);
    Check(g, c.at, playre::EraseSquare(g), c.after);

    SCOPED_TRACE("typed Space");
    Pairs h = Board({c.before}, c.at);
    Expected moved = c.after;
    moved.cursor.col += 1;
    moved.movesOn = true;
    Check(h, c.at, playre::EraseAndMoveOn(h), moved);
  }
}

// {2, 25} is the board's last square, position 50; Space wraps the cursor to position 1.
TEST(PairsRules, TheLastSquareOfTheBoardMovesOnToTheFirst) {
  Pairs g = Board({}, {2, 25});
  const PairsChanges changes = playre::EraseAndMoveOn(g);
  EXPECT_TRUE(changes.movesOn);
  EXPECT_EQ(g.position, 1);
}

TEST(PairsRules, InsertPushesTheWordRightAndDropsItsLastLetter) {
  // The square the last letter drops from is reported first, then the pushed squares. In ".BEE" at
  // 2, the E at 4 falls off, slot 1 is freed as the first in-use E, and B and E move to 3 and 4.
  const SquareCase cases[] = {
      {"a blank pushed in before the letters", ".BE", {1, 2},
       {"..BE", {"..E", "LEE", "OTT", "TTO"}, {2, 3, 4}, {}, {}, {1, 2}}},
      {"a letter in the word's last square goes back", ".BEE", {1, 2},
       {"..BE", {"E..", "LEE", "OTT", "TTO"}, {4, 2, 3}, {{1, 1}}, {}, {1, 2}}},
      {"only the squares up to the last letter move", ".B.E", {1, 2},
       {"..B.", {"E.E", "LEE", "OTT", "TTO"}, {4, 2, 3}, {{1, 1}}, {}, {1, 2}}},
      {"the second word", ".......EL", {1, 8},
       {"........EL", {"EBE", "..E", "OTT", "TTO"}, {8, 9, 10}, {}, {}, {1, 8}}},
      {"no letter from the cursor on: nothing", ".B", {1, 3},
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {}, {}, {}, {1, 3}}},
      {"on a middle square: emptied", ".....E", {1, 6},
       {"", {"EBE", "LEE", "OTT", "TTO"}, {}, {}, {6}, {1, 6}}},
  };
  for (const SquareCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pairs g = Board({c.before}, c.at);
    Check(g, c.at, playre::InsertBlank(g), c.after);
  }
}

TEST(PairsRules, DeleteGivesTheLetterBackAndPullsTheRestLeft) {
  // In the right pair case, the T at 16 held slot 2 of OTT and the O at 18 held slot 1; deleting
  // the T frees slot 2 and pulls the O to column 17, which gives ".TT".
  const SquareCase cases[] = {
      {"the letters after it move left", ".BEE", {1, 2},
       {".EE.", {".B.", "LEE", "OTT", "TTO"}, {2, 3, 4}, {{1, 2}}, {}, {1, 2}}},
      {"an empty square closes up", ".B.E", {1, 3},
       {".BE.", {"..E", "LEE", "OTT", "TTO"}, {3, 4}, {}, {}, {1, 3}}},
      {"the last letter is only taken away", ".BE", {1, 3},
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {3}, {{1, 1}}, {}, {1, 3}}},
      {"nothing from the cursor on: nothing", ".B", {1, 3},
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {}, {}, {}, {1, 3}}},
      {"the right pair's first word", "...............T.O", {1, 16},
       {"................O", {"EBE", "LEE", ".TT", "TTO"}, {16, 17, 18}, {{3, 2}}, {}, {1, 16}}},
      {"on a middle square: emptied", "...................O", {1, 20},
       {"", {"EBE", "LEE", "OTT", "TTO"}, {}, {}, {20}, {1, 20}}},
  };
  for (const SquareCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pairs g = Board({c.before}, c.at);
    Check(g, c.at, playre::DeleteLetter(g), c.after);
  }
}

TEST(PairsRules, GiveCurrentLetterFreesAMisplacedCopyOfTheSameWord) {
  // In the second-word case the E at 9 already fits and stays; the E at 10 is moved to 8, and the
  // L there goes back, which leaves pool 2 with only its L free.
  const SquareCase cases[] = {
      {"a free copy is taken", "", {1, 2},
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {2}, {{1, 2}}, {}, {1, 3}, true}},
      {"a wrong letter goes back first", ".E", {1, 2},
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {2}, {{1, 1}, {1, 2}}, {}, {1, 3}, true}},
      {"the right letter already: only moves on", ".B", {1, 2},
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {}, {}, {}, {1, 3}, true}},
      {"no copy free: the misplaced one goes back and is taken", "..B", {1, 2},
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {3, 2}, {{1, 2}}, {}, {1, 3}, true}},
      {"no copy free and a wrong letter here", ".EB", {1, 2},
       {".B", {"E.E", "LEE", "OTT", "TTO"}, {3, 2}, {{1, 2}, {1, 1}}, {}, {1, 3}, true}},
      {"a copy where it belongs stays; one in another word is not looked at", ".E.....LEE",
       {1, 8},
       {".E.....EE", {".BE", "L..", "OTT", "TTO"}, {10, 8}, {{2, 2}, {2, 1}}, {}, {1, 9}, true}},
      {"a middle square gets its letter; the cursor stays", "", {1, 6},
       {".....E", {"EBE", "LEE", "OTT", "TTO"}, {}, {}, {6}, {1, 6}}},
      {"a right middle letter already: nothing, the cursor stays", "...................O", {1, 20},
       {"...................O", {"EBE", "LEE", "OTT", "TTO"}, {}, {}, {}, {1, 20}}},
  };
  for (const SquareCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pairs g = Board({c.before}, c.at);
    Check(g, c.at, playre::GiveCurrentLetter(g), c.after);
  }
}

// Returns every column from `from` to `to` except skip: Columns(1, 12, 6) is the left half without
// its middle, and Columns(12, 25, 20) is the right half including the gap column 12.
std::vector<int> Columns(int from, int to, int skip) {
  std::vector<int> cols;
  for (int c = from; c <= to; ++c) {
    if (c != skip) cols.push_back(c);
  }
  return cols;
}

// The six slots of a half-row: pools firstPool and firstPool + 1, slots 1 to 3 each, since every
// word here has three letters.
std::vector<PoolSlot> AllSlots(int firstPool) {
  std::vector<PoolSlot> slots;
  for (int pool = firstPool; pool < firstPool + 2; ++pool) {
    for (int s = 1; s <= 3; ++s) slots.push_back({pool, s});
  }
  return slots;
}

TEST(PairsRules, GiveWordPairSolvesTheHalfRowAndGoesToTheNextMiddle) {
  const std::vector<std::string> before = {".EB..B.LE......OT..T.T.T", ".A.N.....N.....E"};
  // The cursor moves to the same middle column one row down; from the last row it goes to the
  // first row's other middle, so row 2 left leads to {1, 20} and row 2 right leads to {1, 6}.
  const SquareCase cases[] = {
      {"left half of the first row, then a row down", "", {1, 3},
       {".BEE.E.EEL.....OT..T.T.T", {"...", "...", "..T", "..O"}, Columns(1, 12, 6),
        AllSlots(1), {6}, {2, 6}}},
      {"right half of the first row", "", {1, 16},
       {".EB..B.LE......TOT.O.OTT", {"..E", "..E", "...", "..."}, Columns(12, 25, 20),
        AllSlots(3), {20}, {2, 20}}},
      {"left half of the last row: the right middle of the first row", "", {2, 9},
       {".NAN.A.ANA.....E", {"...", "...", ".SE", "SSE"}, Columns(1, 12, 6), AllSlots(5),
        {6}, {1, 20}}},
      {"right half of the last row: the left middle of the first row", "", {2, 20},
       {".A.N.....N.....SEE.E.ESS", {"..N", ".AA", "...", "..."}, Columns(12, 25, 20),
        AllSlots(7), {20}, {1, 6}}},
  };
  // Each case solves only the cursor's half-row, and Check reads that row's pools, so the row 2
  // cases look at pools 5 to 8.
  for (const SquareCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pairs g = Board(before, c.at);
    Check(g, c.at, playre::GiveWordPair(g), c.after);
  }
}

TEST(PairsRules, BrokenPoolsFindsALetterWithoutItsSlot) {
  Pairs g = Board({".BE"}, {1, 2});
  EXPECT_EQ(playre::BrokenPools20(g), "");
  // Slot 2 of pool 1 is B; marking it free while the B stays on column 2 leaves a placed letter
  // without an in-use slot.
  g.poolState[0][1] = 'B';  // B placed but its slot free
  EXPECT_NE(playre::BrokenPools20(g), "");
  g = Board({}, {1, 2});
  // Index 9 of row 2 is column 10, in the second word ANA, and the letter is placed without
  // touching pool 6.
  g.player[1][9] = 'A';  // a letter in the second row's second word with no slot taken
  EXPECT_NE(playre::BrokenPools20(g), "");
}

}  // namespace
}  // namespace playre_test
