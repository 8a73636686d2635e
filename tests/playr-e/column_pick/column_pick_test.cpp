// Column Pick: the cutting of the quotation and the save without pixels; the engine run on the
// headless machine for the save bytes, the entry rule, Show Errors, the solved test and the
// cursor's start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "playr-e/column_pick/column_pick_draw.h"
#include "playr-e/column_pick/column_pick_record.h"
#include "playr-e/program_e.h"
#include "support/play_dir.h"
#include "support/screen_probe.h"

namespace playre_test {
namespace {

using playra_test::CountColour;
using playra_test::PlayDir;
using playra_test::TailFor;
using playre::ColumnPick;

std::string Record22(const std::vector<std::string>& fields) {
  std::string record;
  for (std::size_t k = 0; k < 6; ++k) {
    std::string f = k < fields.size() ? fields[k] : "";
    f.resize(250, ' ');
    record += f;
  }
  return record;
}

// HI, YOU. with three candidates a column; the right ones all in line 1.
std::string HiYou() { return Record22({"HI, YOU.", "HI, YOU.", "AB, CDE.", "FG, HJK."}); }

TEST(ColumnPickLayout, TheQuotationIsCutIntoDisplayRows) {
  const struct {
    std::string quotation;
    std::vector<std::string> rows;
  } cases[] = {
      {"HI, YOU.", {"HI,", "YOU."}},
      {"GO NOW", {"GO NOW"}},  // a one-row quotation keeps its first character
      {"A", {"A"}},
      {"ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN ELEVEN TWELVE THIRTEEN FOURTEEN",
       {"ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT", "NINE TEN ELEVEN TWELVE THIRTEEN FOURTEEN"}},
      {"ABCDEFGHIJ", {}},  // no blank to cut at
  };
  for (const auto& c : cases) EXPECT_EQ(playre::CutQuotation22(c.quotation), c.rows) << c.quotation;
}

TEST(ColumnPickLayout, RecordsWithoutRowsOrLettersAreRefused) {
  ColumnPick g;
  EXPECT_FALSE(playre::ParsePuzzle22(Record22({""}), g));
  EXPECT_FALSE(playre::ParsePuzzle22(Record22({"ABCDEFGHIJ", "ABCDEFGHIJ"}), g));
  EXPECT_FALSE(playre::ParsePuzzle22(Record22({"1, 2."}), g));
  ASSERT_TRUE(playre::ParsePuzzle22(Record22({"A", "A", "B", "C", "D"}), g));
  EXPECT_EQ(g.rowWidth, 1);
  EXPECT_EQ(g.candidateCount, 4);
  ASSERT_TRUE(playre::ParsePuzzle22(HiYou(), g));
  EXPECT_EQ(g.rowCount, 2);
  EXPECT_EQ(g.rowWidth, 4);
  EXPECT_EQ(g.candidateCount, 3);
  EXPECT_EQ(g.solution, (std::vector<std::string>{"HI, ", "YOU."}));
  EXPECT_EQ(g.player, (std::vector<std::string>{"  , ", "   ."}));
  EXPECT_EQ(g.CandidatesAt(2, 2), "ODJ  ");
}

TEST(ColumnPickSave, OnlyLettersInLetterSquaresComeBackAndTheCursorFindsABlank) {
  ColumnPick g;
  ASSERT_TRUE(playre::ParsePuzzle22(HiYou(), g));
  std::string save(1500, ' ');
  save.replace(250, 4, std::string("H\0;Q", 4));
  save.replace(500, 4, "Y1U!");
  playre::ApplySave22(save, g);
  EXPECT_EQ(g.player, (std::vector<std::string>{"H , ", "Y U."}));
  EXPECT_EQ(g.position, 2) << "the first blank letter square";
  EXPECT_EQ(playre::PackSave22(g).substr(250, 4), "H , ");
  EXPECT_EQ(playre::PackSave22(g).substr(500, 4), "Y U.");
  EXPECT_EQ(playre::PackSave22(g).substr(0, 250), std::string(250, ' '));
  // No blank letter square left: the cursor on the first letter square.
  save.replace(250, 4, "HX,,");
  save.replace(500, 4, "YOU.");
  playre::ApplySave22(save, g);
  EXPECT_EQ(g.position, 1);
}

const std::string kName = "223HIYOU";

class ColumnPickEngine : public ::testing::Test {
 protected:
  void SetUp() override { dir.WritePuzzle(kName, HiYou()); }
  platform::ProgramEnd Run(std::string_view script) {
    return dir.Run(script, TailFor("22"), playre::ProgramE());
  }
  std::string Save() { return PlayDir::ReadFile(dir.play() / (kName + ".SAV")).value_or(""); }
  int Answer(int row, int col, int colour) {
    ColumnPick g;
    playre::ParsePuzzle22(HiYou(), g);
    const playre::Layout22 l = playre::LayoutOf22(g);
    return CountColour(l.X(col), l.Y(row), l.X(col) + 15, l.Y(row) + 27, colour);
  }
  PlayDir dir;
};

TEST_F(ColumnPickEngine, LettersAreCheckedAgainstTheColumnAndSaved) {
  // a is not a candidate of column 2: refused (a key closes the box); g is, and the cursor
  // slides over the comma and the gap to Y.
  EXPECT_EQ(Run("h a Esc g y F2").status, 3);
  std::string expected(1500, ' ');
  expected.replace(250, 4, "HG, ");
  expected.replace(500, 4, "Y  .");
  EXPECT_EQ(Save(), expected);
  EXPECT_GT(Answer(1, 1, 10), 0);
}

TEST_F(ColumnPickEngine, BackspaceClearsTheLetterSquareBeforeTheCursor) {
  const struct {
    const char* script;
    const char* row1;
    const char* row2;
  } cases[] = {
      {"h i Bksp F2", "H , ", "   ."},      // back over the gap and the comma to I
      {"h i y Bksp F2", "HI, ", "   ."},    // from O back to Y
      {"h i y Bksp Bksp F2", "H , ", "   ."},
  };
  for (const auto& c : cases) {
    dir.WritePuzzle(kName, HiYou());
    std::filesystem::remove(dir.play() / (kName + ".SAV"));
    EXPECT_EQ(Run(c.script).status, 3) << c.script;
    EXPECT_EQ(Save().substr(250, 4), c.row1) << c.script;
    EXPECT_EQ(Save().substr(500, 4), c.row2) << c.script;
  }
}

TEST_F(ColumnPickEngine, AFullButWrongBoardShowsItsErrorsAndARightOneIsSolved) {
  EXPECT_EQ(Run("h b y o u").status, 3);
  EXPECT_TRUE(dir.Exists(kName + ".PUZ"));
  EXPECT_GT(Answer(1, 2, 12), 0) << "the wrong B in light red";
  EXPECT_EQ(Answer(2, 2, 12), 0);

  EXPECT_EQ(Run("h b y o u Left Left Left Left i").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  EXPECT_GT(CountColour(0, 725, 1023, 767, 2), 0);
  EXPECT_GT(Answer(1, 1, 10), 0);
}

TEST_F(ColumnPickEngine, GiveCurrentWordAndCompleteFillFromTheSolution) {
  EXPECT_EQ(Run("Right F7 F2").status, 3);
  EXPECT_EQ(Save().substr(250, 4), "HI, ");
  EXPECT_EQ(Save().substr(500, 4), "   .");
  EXPECT_EQ(Run("F6 y").status, 3);
  EXPECT_FALSE(dir.Exists(kName + ".PUZ"));
  EXPECT_FALSE(dir.Exists(kName + ".SAV"));
}

TEST_F(ColumnPickEngine, AQuotationStartingWithPunctuationStartsOnItsFirstLetter) {
  dir.WritePuzzle(kName, Record22({"\"HI,\" YOU.", "\"HI,\" YOU.", "\"AB,\" CDE.", "\"FG,\" HJK."}));
  EXPECT_EQ(Run("h F2").status, 3);
  EXPECT_EQ(Save().substr(250, 5), "\"H ,\"");
}

// Only a capital A to Z is a letter to choose: a small letter, a byte above 127 (an accented
// letter) or a control byte in the quotation is shown as it stands, and the puzzle is finished by
// typing, by Give Current Letter and by Complete.
TEST_F(ColumnPickEngine, AQuotationWithOtherCharactersIsShownAndSolved) {
  const struct {
    const char* what;
    std::string quotation;
    const char* typed;  // the letters of the letter squares, in reading order
  } quotations[] = {
      {"a small letter", "Hi, YOU.", "h y o u"},
      {"a byte above 127", "H\x82, YOU.", "h y o u"},
      {"an accented capital", "HI, Y\x99U.", "h i y u"},
      {"a control byte", "HI, YO\x01.", "h i y o"},
  };
  for (const auto& q : quotations) {
    const std::string record = Record22({q.quotation, "HI, YOU.", "AB, CDE.", "FG, HJK."});
    for (const std::string& script : {std::string(q.typed), std::string("F8 F8 F8 F8"), std::string("F6 y")}) {
      SCOPED_TRACE(std::string(q.what) + ", " + script);
      dir.WritePuzzle(kName, record);
      std::filesystem::remove(dir.play() / (kName + ".SAV"));
      EXPECT_EQ(Run(script).status, 3);
      EXPECT_FALSE(dir.Exists(kName + ".PUZ")) << "solved";
      EXPECT_GT(CountColour(0, 725, 1023, 767, 2), 0) << "the banner";
    }
  }
}

}  // namespace
}  // namespace playre_test
