// The help grid and answer row of the digit puzzles, without pixels: cell states, choices and
// their removal, the problem kept in step, the cursor, the letter and command keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "playr-a/digits/answer_row.h"
#include "playr-a/digits/digit_help_grid.h"
#include "playr-a/digits/letter_arithmetic_rules.h"

namespace playra {
namespace {

// Five letters A to E for the digits 1 to 5; the solution: 1 = C, 2 = A, 3 = E, 4 = B, 5 = D.
DigitGrid Five() { return MakeDigitGrid("ABCDE", "CAEBD", 1); }

std::vector<std::string> StatesOf(const DigitGrid& g) { return g.states; }

TEST(DigitGrid, AChoiceMarksItsCellChosenAndItsRowAndColumnExcluded) {
  DigitGrid g = Five();
  g.answer = "  A  ";  // A chosen for digit 3
  Recompute(g);
  EXPECT_EQ(StatesOf(g), (std::vector<std::string>{"44344", "00400", "00400", "00400",
                                                    "00400"}));
  EXPECT_EQ(ColourOfState(g.State(1, 3)), 10);
  EXPECT_EQ(ColourOfState(g.State(1, 1)), 8);
  EXPECT_EQ(ColourOfState(g.State(2, 1)), 7);
}

TEST(DigitGrid, RemovingAChoiceClearsItsRowAndColumnButKeepsOtherMarks) {
  DigitGrid g = Five();
  g.State(2, 1) = kCellCannot;  // B cannot be 1: outside A's row and digit 3's column
  g.State(4, 3) = kCellCould;   // D could be 3: in the chosen column
  g.answer = "  A  ";
  Recompute(g);
  EXPECT_EQ(g.State(2, 1), kCellCannot) << "marks outside the choice survive a recompute";
  EXPECT_EQ(g.State(4, 3), kCellExcluded);

  RemoveChoice(g, 3);
  EXPECT_EQ(g.answer, "     ");
  EXPECT_EQ(StatesOf(g), (std::vector<std::string>{"00000", "20000", "00000", "00000",
                                                    "00000"}));
}

TEST(DigitGrid, ReturnAndSpaceToggleMarksButNeverAChoice) {
  DigitGrid g = Five();
  g.answer = "  A  ";
  Recompute(g);
  const struct {
    int row, col, key;
    char before, after;
  } cases[] = {
      {2, 1, lib::kKeyReturn, kCellOpen, kCellCould},
      {2, 1, lib::kKeyReturn, kCellCould, kCellOpen},
      {2, 1, lib::kKeyReturn, kCellCannot, kCellCould},
      {2, 1, lib::kKeySpace, kCellOpen, kCellCannot},
      {2, 1, lib::kKeySpace, kCellCannot, kCellOpen},
      {2, 1, lib::kKeySpace, kCellCould, kCellCannot},
      {1, 3, lib::kKeyReturn, kCellChosen, kCellChosen},
      {1, 3, lib::kKeySpace, kCellChosen, kCellChosen},
      {1, 1, lib::kKeyReturn, kCellExcluded, kCellExcluded},
      {2, 3, lib::kKeySpace, kCellExcluded, kCellExcluded},
  };
  for (const auto& c : cases) {
    g.State(c.row, c.col) = c.before;
    ToggleMark(g, c.row, c.col, c.key);
    EXPECT_EQ(g.State(c.row, c.col), c.after)
        << "row " << c.row << " col " << c.col << " key " << c.key << " from " << c.before;
  }
}

TEST(DigitGrid, AskForPossibilityMarksTheCellAndMovesOn) {
  DigitGrid g = Five();
  int cursor = 3;  // row A, digit 3: A is 2, so no
  AskPossibility(g, cursor);
  EXPECT_EQ(g.State(1, 3), kCellCannot);
  EXPECT_EQ(cursor, 4);
  cursor = 2;  // row A, digit 2: yes
  AskPossibility(g, cursor);
  EXPECT_EQ(g.State(1, 2), kCellCould);
  EXPECT_EQ(g.answer, "     ") << "never chooses";

  cursor = 25;  // the last grid cell: onto the first cell of the answer row
  AskPossibility(g, cursor);
  EXPECT_EQ(cursor, 26);
  const DigitGrid before = g;
  AskPossibility(g, cursor);  // on the answer row: nothing
  EXPECT_EQ(cursor, 26);
  EXPECT_EQ(g.states, before.states);
}

TEST(DigitGrid, CursorKeysWrapAroundTheGridAndTheAnswerRow) {
  const DigitGrid g = Five();  // 6 rows of 5: positions 1 to 30, the answer row 26 to 30
  const struct {
    int from, key, to;
  } cases[] = {
      {3, lib::kKeyUp, 28},        // row 1 up onto the answer row
      {28, lib::kKeyDown, 3},      // the answer row down onto row 1
      {8, lib::kKeyUp, 3},
      {1, lib::kKeyLeft, 30},
      {30, lib::kKeyRight, 1},
      {26, lib::kKeyLeft, 25},
      {17, lib::kKeyCtrlHome, 1},
      {17, lib::kKeyCtrlEnd, 30},
      {28, lib::kKeyHome, 26},     // within the cursor's row
      {28, lib::kKeyEnd, 30},
      {7, lib::kKeyHome, 6},
      {7, lib::kKeyEnd, 10},
      {7, 'A', 7},
      {7, lib::kKeyPgDn, 7},
  };
  for (const auto& c : cases) {
    int cursor = c.from;
    MoveCursorDigits(g, c.key, cursor);
    EXPECT_EQ(cursor, c.to) << "from " << c.from << " key " << c.key;
  }
}

TEST(AnswerRow, ALetterOnAGridCellIsWrittenIntoThatColumnAndTheCursorGoesDown) {
  DigitGrid g = Five();
  int cursor = 9;  // row 2, digit 4
  EXPECT_TRUE(ChooseLetter(g, 'B', cursor, AnswerWrap::kFirstAnswerCell));
  EXPECT_EQ(g.answer, "   B ");
  EXPECT_EQ(cursor, 29);  // the answer row, same column
  EXPECT_EQ(g.State(2, 4), kCellChosen);
}

TEST(AnswerRow, ALetterOnTheAnswerRowIsWrittenUnderTheCursorThenTheCursorMovesRight) {
  DigitGrid g = Five();
  int cursor = 27;  // the answer row, digit 2
  EXPECT_TRUE(ChooseLetter(g, 'A', cursor, AnswerWrap::kFirstAnswerCell));
  EXPECT_EQ(g.answer, " A   ") << "into the highlighted column, not the next one";
  EXPECT_EQ(cursor, 28);
}

TEST(AnswerRow, ChoosingALetterAgainMovesIt) {
  DigitGrid g = Five();
  g.State(3, 1) = kCellCould;
  g.answer = "C    ";
  Recompute(g);
  int cursor = 28;
  ChooseLetter(g, 'C', cursor, AnswerWrap::kFirstAnswerCell);
  EXPECT_EQ(g.answer, "  C  ");
  EXPECT_EQ(g.State(3, 3), kCellChosen);
  EXPECT_EQ(g.State(3, 1), kCellExcluded);
  EXPECT_EQ(g.State(2, 1), kCellOpen) << "the old column is free again";
}

TEST(AnswerRow, ALetterReplacesTheChoiceOfItsColumn) {
  DigitGrid g = Five();
  g.answer = "D    ";
  Recompute(g);
  int cursor = 26;
  ChooseLetter(g, 'C', cursor, AnswerWrap::kFirstAnswerCell);
  EXPECT_EQ(g.answer, "C    ");
  EXPECT_EQ(g.states[3], "40000") << "D's row is free again but for the chosen column";
}

TEST(AnswerRow, LettersThatAreNotThePuzzlesAreIgnored) {
  DigitGrid g = Five();
  int cursor = 26;
  EXPECT_FALSE(ChooseLetter(g, 'F', cursor, AnswerWrap::kFirstAnswerCell));
  EXPECT_EQ(g.answer, "     ");
  EXPECT_EQ(cursor, 26);
}

TEST(AnswerRow, PastTheLastCellEachFamilyWrapsItsOwnWay) {
  const struct {
    AnswerWrap wrap;
    int to;
  } cases[] = {{AnswerWrap::kFirstGridCell, 1}, {AnswerWrap::kFirstAnswerCell, 26}};
  for (const auto& c : cases) {
    DigitGrid g = Five();
    int cursor = 30;
    ChooseLetter(g, 'E', cursor, c.wrap);
    EXPECT_EQ(g.answer, "    E");
    EXPECT_EQ(cursor, c.to);
  }
}

TEST(AnswerRow, GiveAnswerWritesTheCursorColumnsSolution) {
  DigitGrid g = Five();
  g.answer = "A  C ";  // A wrongly above 1, C wrongly above 4
  Recompute(g);
  int cursor = 26;  // the answer row, digit 1, whose solution is C
  GiveAnswer(g, cursor);
  EXPECT_EQ(g.answer, "C    ");
  EXPECT_EQ(cursor, 27);

  cursor = 30;  // digit 5: D; past the last cell the cursor goes to position 1
  GiveAnswer(g, cursor);
  EXPECT_EQ(g.answer, "C   D");
  EXPECT_EQ(cursor, 1);

  cursor = 8;  // row 2, digit 3: E, then the cursor goes down to the answer row
  GiveAnswer(g, cursor);
  EXPECT_EQ(g.answer, "C E D");
  EXPECT_EQ(cursor, 28);
}

TEST(AnswerRow, SolvedOnlyWhenEveryDigitHasItsLetter) {
  DigitGrid g = Five();
  EXPECT_EQ(EvaluateDigits(g), shell::SolvedState::kOpen);
  g.answer = "CAEB ";
  EXPECT_EQ(EvaluateDigits(g), shell::SolvedState::kOpen);
  g.answer = "CAEDB";
  EXPECT_EQ(EvaluateDigits(g), shell::SolvedState::kWrong);
  EXPECT_EQ(WrongColumns(g), (std::vector<int>{4, 5}));
  CompleteAnswers(g);
  EXPECT_EQ(g.answer, "CAEBD");
  EXPECT_EQ(EvaluateDigits(g), shell::SolvedState::kSolved);
  EXPECT_TRUE(WrongColumns(g).empty());
  EXPECT_EQ(g.State(3, 1), kCellChosen);
}

TEST(AnswerRow, ClearingTheAnswerCellRemovesItsChoice) {
  DigitGrid g = Five();
  g.answer = " A   ";
  Recompute(g);
  ClearAnswer(g, 2);
  EXPECT_EQ(g.answer, "     ");
  EXPECT_EQ(g.states[0], "00000");
  ClearAnswer(g, 2);  // a blank cell: nothing to remove
  EXPECT_EQ(g.answer, "     ");
}

TEST(AnswerRow, ASavedAnswerRowKeepsOnlyThePuzzlesLetters) {
  DigitGrid g = Five();
  ApplySavedAnswer(g, std::string("A\0z7E", 5));
  EXPECT_EQ(g.answer, "A   E");
  EXPECT_EQ(g.State(1, 1), kCellChosen);
  EXPECT_EQ(g.State(5, 5), kCellChosen);
  ApplySavedAnswer(g, "B");  // short: the rest stands for no choice
  EXPECT_EQ(g.answer, "B    ");
}

// A damaged save that names a letter twice: the letter stands above its first digit only, so
// no letter is doubled and Complete still finishes the puzzle.
TEST(AnswerRow, ASavedLetterTwiceStandsAboveItsFirstDigitOnly) {
  const struct {
    std::string saved, answer;
  } cases[] = {
      {"BCBDB", "BC D "},
      {"AAAAA", "A    "},
      {"EDCBA", "EDCBA"},
  };
  for (const auto& c : cases) {
    DigitGrid g = Five();
    ApplySavedAnswer(g, c.saved);
    EXPECT_EQ(g.answer, c.answer) << c.saved;
    for (int col = 1; col <= 5; ++col) {
      if (g.Answer(col) != ' ') {
        EXPECT_EQ(ColumnOfChoice(g, g.Answer(col)), col) << c.saved;
      }
    }
    CompleteAnswers(g);
    EXPECT_EQ(EvaluateDigits(g), shell::SolvedState::kSolved) << c.saved;
  }
}

// Letter arithmetic keeps its problem in step: a chosen letter stands as its digit everywhere.
TEST(DigitGrid, TheProblemShowsChosenLettersAsTheirDigits) {
  DigitGrid g = MakeDigitGrid("ABCDEFGHIJ", "JIHGFEDCBA", 0);
  const std::vector<std::string> lines = {" ABA", " CA7", "J  B"};
  int cursor = 101;  // the answer row above digit 0
  ChooseLetter(g, 'A', cursor, AnswerWrap::kFirstGridCell);
  EXPECT_EQ(ShowChoices(lines, g), (std::vector<std::string>{" 0B0", " C07", "J  B"}));
  ChooseLetter(g, 'B', cursor, AnswerWrap::kFirstGridCell);  // now above digit 1
  ChooseLetter(g, 'C', cursor, AnswerWrap::kFirstGridCell);  // digit 2
  EXPECT_EQ(ShowChoices(lines, g), (std::vector<std::string>{" 010", " 207", "J  1"}));

  cursor = 101;
  ChooseLetter(g, 'J', cursor, AnswerWrap::kFirstGridCell);  // replaces A above digit 0
  EXPECT_EQ(ShowChoices(lines, g), (std::vector<std::string>{" A1A", " 2A7", "0  1"}))
      << "the 7 that stands in the problem stays, and A is a letter again";
  RemoveChoice(g, 2);
  EXPECT_EQ(ShowChoices(lines, g), (std::vector<std::string>{" ABA", " 2A7", "0  B"}));
}

}  // namespace
}  // namespace playra
