// The letter cursor of Column Pick and the pair types as a pure function: every key for both
// kinds, the word jumps with their middle-letter rules, the searches and their one circle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "playr-e/common/letter_cursor.h"

namespace playre_test {
namespace {

using playre::CursorKind;
using playre::LetterGrid;
using playre::MoveCursorLetters;

constexpr int L = lib::kKeyLeft, R = lib::kKeyRight, Sp = lib::kKeySpace;

// Two pair rows: left pair CAT T TOP / OX X AX, right pair GO O OUT / B E E.
// Left middle 6, gap 12, right middle 19, width 24.
const std::vector<std::string> kPairRows = {
    " CAT T TOP     GO O OUT ",
    "  OX X AX       B E E   ",
};

// Quotation rows of the column type, width 8.
const std::vector<std::string> kColumnRows = {
    "AB CD EF",
    "GH  IJ K",
    "LM NO PQ",
};

struct Case {
  int from, key, to, keyAfter;
};

void RunCases(const LetterGrid& g, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const playre::CursorMove m = MoveCursorLetters(g, c.from, c.key);
    EXPECT_EQ(m.position, c.to) << "from " << c.from << " key " << c.key;
    EXPECT_EQ(m.key, c.keyAfter) << "from " << c.from << " key " << c.key;
  }
}

TEST(LetterCursor, PairTypesEveryKey) {
  const std::vector<std::string> player(2, std::string(24, ' '));
  const LetterGrid g{CursorKind::kPairs, 2, 24, kPairRows, player, 6, 12, 19};
  RunCases(g, {
      {1, L, 48, L},  {48, R, 1, R},  {5, L, 4, L},
      // Vertical moves keep the column; first words slide right, second words left, middle
      // columns left.
      {2, lib::kKeyDown, 26, R},  {10, lib::kKeyDown, 34, L},  {19, lib::kKeyUp, 43, L},
      {17, lib::kKeyDown, 41, R}, {22, lib::kKeyUp, 46, L},    {30, lib::kKeyDown, 6, L},
      {3, lib::kKeyCtrlDown, 27, R}, {30, lib::kKeyCtrlUp, 6, L},
      {8, lib::kKeyHome, 1, R},   {8, lib::kKeyEnd, 24, L},
      {30, lib::kKeyCtrlHome, 1, R}, {3, lib::kKeyCtrlEnd, 48, L},
      // Ctrl-Right passes over the middle letter; from the end of a row it reaches the next.
      {2, lib::kKeyCtrlRight, 8, R},  {8, lib::kKeyCtrlRight, 16, R},
      {16, lib::kKeyCtrlRight, 21, R}, {21, lib::kKeyCtrlRight, 27, R},
      {45, lib::kKeyCtrlRight, 2, R},
      // Ctrl-Left: second word to first word, right first word across the gap, first word to
      // the row above (from the first row to the last).
      {8, lib::kKeyCtrlLeft, 2, R},  {16, lib::kKeyCtrlLeft, 8, R},
      {21, lib::kKeyCtrlLeft, 16, R}, {2, lib::kKeyCtrlLeft, 45, R},
      {27, lib::kKeyCtrlLeft, 21, R},
      // Tab and Shift-Tab find blank letter squares; Backspace the previous letter square.
      {0, lib::kKeyTab, 2, lib::kKeyTab}, {2, lib::kKeyAltRight, 3, lib::kKeyAltRight},
      {2, lib::kKeyShiftTab, 45, lib::kKeyShiftTab}, {2, lib::kKeyBackspace, 45, Sp},
      {8, lib::kKeyBackspace, 6, Sp},
      {8, 'A', 8, 'A'}, {8, lib::kKeyF7, 8, lib::kKeyF7},
  });
}

TEST(LetterCursor, ColumnTypeEveryKey) {
  const std::vector<std::string> player(3, std::string(8, ' '));
  const LetterGrid g{CursorKind::kColumn, 3, 8, kColumnRows, player, 0, 0, 0};
  RunCases(g, {
      {1, L, 24, L}, {24, R, 1, R},
      {2, lib::kKeyDown, 10, L}, {18, lib::kKeyDown, 2, L}, {2, lib::kKeyUp, 18, L},
      {3, lib::kKeyCtrlDown, 3, lib::kKeyCtrlDown}, {11, lib::kKeyCtrlUp, 11, lib::kKeyCtrlUp},
      {12, lib::kKeyHome, 9, R}, {12, lib::kKeyEnd, 16, L},
      {12, lib::kKeyCtrlHome, 1, R}, {12, lib::kKeyCtrlEnd, 24, L},
      {1, lib::kKeyCtrlRight, 4, R}, {8, lib::kKeyCtrlRight, 9, R}, {24, lib::kKeyCtrlRight, 1, R},
      // A single blank before the word: the word before; two blanks: the blank left of it.
      {7, lib::kKeyCtrlLeft, 4, R}, {13, lib::kKeyCtrlLeft, 12, R},
      // The one-letter word at the very end of the row above is passed over.
      {17, lib::kKeyCtrlLeft, 13, R},
      {3, lib::kKeyBackspace, 2, Sp}, {1, lib::kKeyBackspace, 24, Sp},
      {5, lib::kKeyTab, 7, lib::kKeyTab}, {6, lib::kKeyShiftTab, 5, lib::kKeyShiftTab},
  });
}

TEST(LetterCursor, SearchesFindTheCurrentSquareLastAndStopAfterOneCircle) {
  std::vector<std::string> player = kColumnRows;
  player[0][4] = ' ';  // only square 5 is blank
  const LetterGrid g{CursorKind::kColumn, 3, 8, kColumnRows, player, 0, 0, 0};
  RunCases(g, {{5, lib::kKeyTab, 5, lib::kKeyTab}, {5, lib::kKeyShiftTab, 5, lib::kKeyShiftTab},
               {9, lib::kKeyTab, 5, lib::kKeyTab}});
  const LetterGrid full{CursorKind::kColumn, 3, 8, kColumnRows, kColumnRows, 0, 0, 0};
  RunCases(full, {{7, lib::kKeyTab, 7, lib::kKeyTab}, {0, lib::kKeyTab, 0, lib::kKeyTab},
                  {7, lib::kKeyAltLeft, 7, lib::kKeyAltLeft}});
}

TEST(LetterCursor, AGridWithoutLettersNeverHangs) {
  const std::vector<std::string> blank(2, std::string(6, ' '));
  for (CursorKind kind : {CursorKind::kColumn, CursorKind::kPairs}) {
    const LetterGrid g{kind, 2, 6, blank, blank, 2, 3, 4};
    for (int key : {lib::kKeyCtrlLeft, lib::kKeyCtrlRight, lib::kKeyBackspace, lib::kKeyTab,
                    lib::kKeyShiftTab}) {
      const playre::CursorMove m = MoveCursorLetters(g, 3, key);
      EXPECT_GE(m.position, 1);
      EXPECT_LE(m.position, 12);
    }
    EXPECT_EQ(playre::SlideToLetter(g, 3, R), 3);
  }
}

TEST(LetterCursor, SlideGoesToTheNearestLetterSquareInItsDirection) {
  const LetterGrid g{CursorKind::kColumn, 3, 8, kColumnRows, kColumnRows, 0, 0, 0};
  EXPECT_EQ(playre::SlideToLetter(g, 3, R), 4);
  EXPECT_EQ(playre::SlideToLetter(g, 3, L), 2);
  EXPECT_EQ(playre::SlideToLetter(g, 3, lib::kKeyTab), 4) << "no direction: to the right";
  EXPECT_EQ(playre::SlideToLetter(g, 0, R), 1);
}

}  // namespace
}  // namespace playre_test
