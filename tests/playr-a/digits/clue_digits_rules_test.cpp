// Clue Digits records without pixels: the letters and solution they give, the records that
// cannot be played, the layout of grid and clues, and the saved answer row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digit_records.h"
#include "playr-a/digits/clue_digits_rules.h"

namespace playra {
namespace {

using playra_test::Record18;

std::vector<std::string> Clues(int count, int length) {
  std::vector<std::string> clues;
  for (int k = 0; k < count; ++k) clues.push_back(std::string(static_cast<std::size_t>(length), 'A'));
  return clues;
}

CluePuzzle Parse(const std::string& record) {
  CluePuzzle p;
  EXPECT_EQ(ParsePuzzle18(record, p), RecordFault18::kNone);
  return p;
}

TEST(ClueDigitsRecord, SolutionLettersAreFormedByDigit) {
  // A = 3, B = 1, C = 4, D = 5, E = 2.
  const CluePuzzle p = Parse(Record18(5, "  31452", {"  A + B = 4 ", "C IS EVEN", "", "D = 9"}));
  EXPECT_EQ(p.letterCount, 5);
  EXPECT_EQ(p.solution, "BEACD");
  ASSERT_EQ(p.clues.size(), 2u) << "the list ends at the first blank clue";
  EXPECT_EQ(p.clueWidth, 9);
  EXPECT_EQ(p.clues[0], "A + B = 4");
  EXPECT_EQ(p.clues[1], "C IS EVEN");

  const DigitGrid g = MakeGrid18(p);
  EXPECT_EQ(g.letters, "ABCDE");
  EXPECT_EQ(g.solution, "BEACD");
  EXPECT_EQ(g.firstDigit, 1);
  EXPECT_EQ(g.Digit(1), '1');
}

TEST(ClueDigitsRecord, RecordsThatCannotBePlayedAreRefused) {
  auto withCount = [](int lo, int hi) {
    std::string r = Record18(3, "213", {"A = 2"});
    r[0] = static_cast<char>(lo);
    r[1] = static_cast<char>(hi);
    return r;
  };
  const struct {
    std::string record;
    RecordFault18 fault;
  } cases[] = {
      {Record18(3, "213", {"A = 2"}), RecordFault18::kNone},
      {Record18(9, "987654321", {}), RecordFault18::kNone},
      {Record18(3, "2134", {}), RecordFault18::kNone},  // characters past N are not read
      {withCount(0, 0), RecordFault18::kBadLetterCount},
      {withCount(10, 0), RecordFault18::kBadLetterCount},
      {withCount(3, 1), RecordFault18::kBadLetterCount},   // 259
      {withCount(0xFF, 0xFF), RecordFault18::kBadLetterCount},  // -1
      {Record18(3, "211", {}), RecordFault18::kBadDigits},
      {Record18(3, "204", {}), RecordFault18::kBadDigits},
      {Record18(3, "214", {}), RecordFault18::kBadDigits},
      {Record18(3, "21", {}), RecordFault18::kBadDigits},
      {Record18(3, "2 13", {}), RecordFault18::kBadDigits},
      {Record18(3, "", {}), RecordFault18::kBadDigits},
      {std::string("\x02\x00", 2), RecordFault18::kBadDigits},  // short: zero bytes follow
      {std::string(), RecordFault18::kBadLetterCount},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    CluePuzzle p;
    EXPECT_EQ(ParsePuzzle18(cases[i].record, p), cases[i].fault) << "case " << i;
  }
}

TEST(ClueDigitsLayout, LongCluesShrinkTheSpacingAndTheCells) {
  const struct {
    int n, clueLength, spacing, cellWidth;
  } cases[] = {
      {9, 40, 16, 30},  // 42 x 18 + 9 x 32 + 30 = 1074; then 972 fits
      {9, 20, 18, 32},
      {5, 40, 18, 32},  // 42 x 18 + 5 x 32 + 30 = 946
      {1, 1, 18, 32},
  };
  for (const auto& c : cases) {
    const CluePuzzle p = Parse(Record18(c.n, std::string("123456789").substr(0, c.n),
                                        Clues(3, c.clueLength)));
    const ClueLayout l = ComputeLayout18(p);
    EXPECT_EQ(l.clueSpacing, c.spacing) << c.n << " " << c.clueLength;
    EXPECT_EQ(l.cellWidth, c.cellWidth) << c.n << " " << c.clueLength;
  }
}

TEST(ClueDigitsLayout, GridAndPanelStandByTheMargin) {
  // N 9, clues of 40: spacing 16, cells 30: margin (1024 - 640 - 270) \ 4 = 28.
  CluePuzzle p = Parse(Record18(9, "123456789", Clues(3, 40)));
  ClueLayout l = ComputeLayout18(p);
  EXPECT_EQ(l.margin, 28);
  EXPECT_EQ(l.x0, 28);
  EXPECT_EQ(l.y0, 415 + 135);
  EXPECT_EQ(l.panelX, 42 + 270);
  EXPECT_EQ(l.clueX, 1024 - (1023 - 312) / 2);

  // Halves of the panel's x go to the even neighbour: N 5 and clues of 26 give margin 99,
  // 1.5 x 99 + 160 = 308.5 -> 308; clues of 30 give margin 81, 121.5 + 160 = 281.5 -> 282.
  p = Parse(Record18(5, "12345", Clues(1, 26)));
  l = ComputeLayout18(p);
  EXPECT_EQ(l.margin, 99);
  EXPECT_EQ(l.panelX, 308);
  p = Parse(Record18(5, "12345", Clues(1, 30)));
  l = ComputeLayout18(p);
  EXPECT_EQ(l.margin, 81);
  EXPECT_EQ(l.panelX, 282);
}

TEST(ClueDigitsLayout, ClueLinesKeepTheirHeightWhileTheLastOneFits) {
  const struct {
    int count, lineHeight, firstY;
  } cases[] = {
      {1, 48, 392},
      {10, 48, 176},   // 767 \ 11 = 69
      {15, 47, 64},
      {20, 36, 56},    // the last at 740: its 24 rows end at 763
      {25, 29, 40},    // the formula would put the last at 750, below the screen
      {32, 22, 47},    // the formula would give 23 and put the last at 761
  };
  for (const auto& c : cases) {
    const CluePuzzle p = Parse(Record18(3, "123", Clues(c.count, 10)));
    const ClueLayout l = ComputeLayout18(p);
    EXPECT_EQ(l.lineHeight, c.lineHeight) << c.count;
    EXPECT_EQ(l.firstY, c.firstY) << c.count;
    EXPECT_GE(l.ClueY(1), 33) << c.count;
    EXPECT_LE(l.ClueY(c.count) + kClueTextHeight18 - 1, 767) << c.count;
  }
}

TEST(ClueDigitsRecord, TheSaveWritesTheAnswerRowPaddedToTwentyFive) {
  const CluePuzzle p = Parse(Record18(5, "31452", {"A = 3"}));
  DigitGrid g = MakeGrid18(p);
  g.answer = "B  C ";
  std::string record2(kRecordSize18, '\0');
  record2[0] = 'k';
  record2[1306] = 'z';
  PackSave18(g, record2);
  EXPECT_EQ(record2.size(), 1307u);
  EXPECT_EQ(record2.substr(0, 2), std::string("k\0", 2));
  EXPECT_EQ(record2.substr(2, 25), "B  C" + std::string(21, ' '));
  EXPECT_EQ(record2.substr(27), std::string(1279, '\0') + "z");
  EXPECT_EQ(SavedAnswer18(record2), "B  C" + std::string(21, ' '));
}

}  // namespace
}  // namespace playra
