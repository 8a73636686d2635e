// Letter arithmetic records without pixels: the problem lines each type lays out, their place
// on the panel, the records that cannot be played, the colours and the saved answer row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digit_records.h"
#include "playr-a/digits/letter_arithmetic_rules.h"

namespace playra {
namespace {

using playra_test::ProductRecord;
using playra_test::QuotientRecord;
using playra_test::RawRecord11;
using playra_test::SumRecord;

const std::string kKey = "PATHFINDER";  // P 0, A 1, T 2, H 3, F 4, I 5, N 6, D 7, E 8, R 9

// Parses a record that must load without fault. The check is an EXPECT, so a failing parse still
// returns whatever `p` holds, and the caller's own checks then report what went wrong.
ArithmeticProblem Parse(const std::string& record, ArithmeticKind kind) {
  ArithmeticProblem p;
  EXPECT_EQ(ParsePuzzle11(record, kind, p), RecordFault11::kNone);
  return p;
}

// Letters follow the key's positions. 98765 reads R E D N I, 43 reads F H, and 2296 reads T T R N,
// so the quotient's four letters sit over the dividend's last four columns.
TEST(LetterArithmeticRecord, QuotientStandsOverTheDividendRightAligned) {
  // 98765 / 43 = 2296 remainder 37: a 2-letter divisor and a 5-letter dividend.
  const ArithmeticProblem p = Parse(QuotientRecord(kKey, 98765, 43), ArithmeticKind::kQuotient);
  EXPECT_EQ(p.divisorLength, 2);
  EXPECT_EQ(p.workWidth, 5);
  // The divisor's 2 letters, one blank, then the 5-letter dividend.
  EXPECT_EQ(p.lineWidth, 8);
  EXPECT_EQ(p.lineCount, 10);  // 8 working lines + 2
  EXPECT_EQ(p.lines, (std::vector<std::string>{
                         "    TTRN",  // 2296 over the last four digits of the dividend
                         "FH REDNI",  // 43 98765
                         "   EN   ",  // 86
                         "   ATD  ",  // 127
                         "    EN  ",  // 86
                         "    FAN ",  // 416
                         "    HED ",  // 387
                         "     TRI",  // 295
                         "     TIE",  // 258
                         "      HD",  // 37
                     }));
}

// 123 is A T H and 45 is F I. The partials 615 (N A I) and 492 (F R T) follow, the second ending
// one column left, then 5535 (I I H I): two operands, two partials and the result.
TEST(LetterArithmeticRecord, ProductWithTwoPartialProductsHasFiveLines) {
  // 123 x 45 = 5535: partial products 615 and 492 (shifted one column left).
  const ArithmeticProblem p = Parse(ProductRecord(kKey, 123, 45), ArithmeticKind::kProduct);
  EXPECT_EQ(p.lineWidth, 11);
  EXPECT_EQ(p.lineCount, 5);
  EXPECT_EQ(p.lines, (std::vector<std::string>{"        ATH", "         FI", "        NAI",
                                               "       FRT ", "       IIHI"}));
}

TEST(LetterArithmeticRecord, SumsAndDifferencesShowElevenLinesInThreeProblems) {
  for (const ArithmeticKind kind : {ArithmeticKind::kSum, ArithmeticKind::kDifference}) {
    const ArithmeticProblem p =
        Parse(SumRecord(kKey, {51, 30, 462, 40, 9087, 321}, kind == ArithmeticKind::kDifference),
              kind);
    EXPECT_EQ(p.lineCount, 11);
    ASSERT_EQ(p.lines.size(), 11u);
    // `Line` counts from 1, so `Line(1)` is `lines[0]`.
    EXPECT_EQ(p.Line(1), "         IA") << "a blank, then the 10 stored characters";
    EXPECT_EQ(p.Line(2), "         HP");
    EXPECT_EQ(p.Line(4), std::string(11, ' '));
    EXPECT_EQ(p.Line(5), "        FNT");
    EXPECT_EQ(p.Line(8), std::string(11, ' '));
    EXPECT_EQ(p.Line(9), "       RPED");
    EXPECT_EQ(p.Line(10), "        HTA");
  }
}

// The product keeps its one-letter working line as ten blanks, and it still counts. Two operands,
// three working lines and the result make 6.
TEST(LetterArithmeticRecord, OneLetterWorkingLinesAreBlankExceptInLongDivision) {
  std::vector<std::string> working = {"     AT", "      H", "    TFI"};
  ArithmeticProblem product = Parse(RawRecord11(kKey, "AT", "TH", "FIR", working),
                                    ArithmeticKind::kProduct);
  EXPECT_EQ(product.working[1], std::string(10, ' '));
  EXPECT_EQ(product.lineCount, 6);

  working = {"AT", "  H"};
  ArithmeticProblem quotient = Parse(RawRecord11(kKey, "A", "TT", "ATH", working),
                                     ArithmeticKind::kQuotient);
  // In long division the one-letter line stays as written. Two working lines plus the quotient and
  // divisor lines make 4.
  EXPECT_EQ(quotient.working[1], "  H");
  EXPECT_EQ(quotient.lineCount, 4);
}

// The first line's y is 417 less half the block's height. For 15 lines: 15 x 46 = 690, and 417 -
// 345 = 72. The last line is 14 x 46 further down, at 716.
TEST(LetterArithmeticRecord, LinesStandCentredOnThePanel) {
  const struct {
    int lineCount, lineHeight, firstY, lastY;
  } cases[] = {
      {11, 48, 153, 633},  // the sums: 417 - 11 x 48 / 2
      {14, 48, 81, 705},
      {15, 46, 72, 716},
      {5, 48, 297, 489},
  };
  for (const auto& c : cases) {
    ArithmeticProblem p;
    p.lineCount = c.lineCount;
    p.lines.assign(c.lineCount, std::string(11, ' '));
    const ArithmeticLayout l = ComputeLayout11(p);
    EXPECT_EQ(l.lineHeight, c.lineHeight) << c.lineCount;
    EXPECT_EQ(l.Y(1), c.firstY) << c.lineCount;
    EXPECT_EQ(l.Y(c.lineCount), c.lastY) << c.lineCount;
    // An 11-column line at half-width 18 is centred on x 768: 768 - 198 = 570.
    EXPECT_EQ(l.lineX, 768 - 18 * 11);
  }
  // A product with all twelve working lines has 15 lines.
  std::vector<std::string> working(12, "     AT");
  // Three fixed lines plus twelve working lines give 15, the count whose step drops to 46.
  const ArithmeticProblem full =
      Parse(RawRecord11(kKey, "AT", "TH", "FIR", working), ArithmeticKind::kProduct);
  EXPECT_EQ(full.lineCount, 15);
  EXPECT_EQ(ComputeLayout11(full).lineHeight, 46);
}

TEST(LetterArithmeticRecord, RecordsThatCannotBePlayedAreRefused) {
  const std::string sum = SumRecord(kKey, {51, 30, 462, 40, 9087, 321}, false);
  // The first 10 bytes of the record hold the key letters. Each variant breaks them once: a
  // repeated P, a lower-case letter, a digit, a blank or a NUL.
  auto withLetters = [&](const std::string& letters) {
    std::string r = sum;
    r.replace(0, 10, letters);
    return r;
  };
  auto withoutLine = [&](int k) {
    std::string r = sum;
    r.replace(static_cast<std::size_t>(32 + 10 * (k - 1)), 10, std::string(10, ' '));
    return r;
  };
  const struct {
    std::string record;
    ArithmeticKind kind;
    RecordFault11 fault;
  } cases[] = {
      {sum, ArithmeticKind::kSum, RecordFault11::kNone},
      {withLetters("PATHFINDEP"), ArithmeticKind::kSum, RecordFault11::kBadLetters},
      {withLetters("PATHFINDEr"), ArithmeticKind::kSum, RecordFault11::kBadLetters},
      {withLetters("PATHFINDE7"), ArithmeticKind::kSum, RecordFault11::kBadLetters},
      {withLetters("PATHFINDE "), ArithmeticKind::kSum, RecordFault11::kBadLetters},
      {withLetters(std::string("PATHF\0NDER", 10)), ArithmeticKind::kSum,
       RecordFault11::kBadLetters},
      {RawRecord11(kKey, "", "", "", {}), ArithmeticKind::kSum, RecordFault11::kNoWorkingLine},
      {RawRecord11(kKey, "A", "T", "H", {}), ArithmeticKind::kProduct,
       RecordFault11::kNoWorkingLine},
      {RawRecord11(kKey, "A", "T", "", {"AT"}), ArithmeticKind::kQuotient,
       RecordFault11::kNoWorkingLine},  // no dividend: the working lines have no room
      {withoutLine(9), ArithmeticKind::kSum, RecordFault11::kMissingProblem},
      {withoutLine(6), ArithmeticKind::kDifference, RecordFault11::kMissingProblem},
      {withoutLine(3), ArithmeticKind::kSum, RecordFault11::kMissingProblem},
      {withoutLine(1), ArithmeticKind::kSum, RecordFault11::kNone},
      {sum.substr(0, 100), ArithmeticKind::kSum, RecordFault11::kMissingProblem},
      {std::string(), ArithmeticKind::kQuotient, RecordFault11::kBadLetters},
  };
  // Cases are indexed so a failure names which record was refused wrongly.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ArithmeticProblem p;
    EXPECT_EQ(ParsePuzzle11(cases[i].record, cases[i].kind, p), cases[i].fault) << "case " << i;
  }
}

TEST(LetterArithmeticRecord, OperandLettersAreBlueOtherLettersRedDigitsGreen) {
  ArithmeticProblem p;
  const struct {
    ArithmeticKind kind;
    int line;
    char ch;
    int colour;
  } cases[] = {
      {ArithmeticKind::kQuotient, 2, 'A', 1},   {ArithmeticKind::kQuotient, 1, 'A', 4},
      {ArithmeticKind::kQuotient, 3, 'A', 4},   {ArithmeticKind::kProduct, 1, 'A', 1},
      {ArithmeticKind::kProduct, 2, 'A', 1},    {ArithmeticKind::kProduct, 5, 'A', 4},
      {ArithmeticKind::kSum, 3, 'A', 1},        {ArithmeticKind::kSum, 7, 'A', 1},
      {ArithmeticKind::kDifference, 11, 'A', 1}, {ArithmeticKind::kDifference, 1, 'Z', 4},
      {ArithmeticKind::kSum, 3, '7', 2},        {ArithmeticKind::kQuotient, 5, '0', 2},
  };
  for (const auto& c : cases) {
    p.kind = c.kind;
    EXPECT_EQ(CharColour11(p, c.line, c.ch), c.colour) << c.line << " " << c.ch;
  }
}

TEST(LetterArithmeticRecord, GridRowsAreTheLettersSortedAndTheSaveKeepsTheRestOfRecordTwo) {
  const ArithmeticProblem p = Parse(SumRecord(kKey, {51, 30, 462, 40, 9087, 321}, false),
                                    ArithmeticKind::kSum);
  // The grid's rows are the key's letters in alphabetical order. `solution` keeps them in digit
  // order, and with an empty answer `ShowChoices` leaves the lines as they were.
  DigitGrid g = MakeGrid11(p);
  EXPECT_EQ(g.letters, "ADEFHINPRT");
  EXPECT_EQ(g.solution, kKey);
  EXPECT_EQ(g.firstDigit, 0);
  EXPECT_EQ(ShowChoices(p.lines, g), p.lines);

  // Each position of the answer is a digit, so P stands above 0 and H above 3.
  g.answer = "P  H      ";
  std::string record2(kRecordSize11, '\0');
  record2[151] = 'x';
  // Only the first 10 bytes are written. The `x` at byte 151 of the 152-byte record shows the rest
  // is kept.
  PackSave11(g, record2);
  EXPECT_EQ(record2, "P  H      " + std::string(141, '\0') + "x");
}

TEST(LetterArithmeticRecord, FirstColumnAndTrimmedLengthMeasureTheWrittenPart) {
  // The first column counts from 1. The trimmed length runs from the first to the last written
  // character, so "AB C" measures 4. An all-blank line gives column 0.
  EXPECT_EQ(FirstColumn("   AB C "), 4);
  EXPECT_EQ(TrimmedLength("   AB C "), 4);
  EXPECT_EQ(FirstColumn("    "), 0);
  EXPECT_EQ(TrimmedLength(""), 0);
}

}  // namespace
}  // namespace playra
