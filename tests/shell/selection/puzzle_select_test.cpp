#include <string>
#include <vector>

#include "lib/gfx/gfx_state.h"
#include "shell/selection/puzzle_select.h"
#include "support/shell_fixture.h"

namespace shell_test {
namespace {

class PuzzleSelectTest : public SelectionListTest {
 protected:
  // Runs the selection with the script; the chosen name, or "" for none.
  std::string Select(std::string_view script, std::string_view typeCode = "07") {
    Boot(script);
    lib::GfxSetFont(std::span<const std::int16_t>(font_), 0, 14, 16);
    std::string name = "unchanged";
    label_ = "old label";
    shell::SelectPuzzleFile(typeCode, name, font_, config_, label_);
    return name;
  }

  // The highlight (colour 11 XOR over the colour-1 row) stands on window row r.
  static bool HighlightOnRow(int x, int r) { return Pixel(x, 124 + 36 * r) == (1 ^ 11); }

  std::string label_;
};

TEST_F(PuzzleSelectTest, SavedGameHidesItsPuzzleAndComesFirst) {
  Touch({"07112345.PUZ", "07112345.SAV", "07999999.PUZ"});
  Boot("");
  const std::vector<shell::PuzzleEntry> entries = shell::ListPuzzles("07");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].baseName, "07112345");
  EXPECT_EQ(entries[0].line, "  Easy  12345  (saved)");
  EXPECT_EQ(entries[1].baseName, "07999999");
  EXPECT_EQ(entries[1].line, "  Hard  99999         ");

  EXPECT_EQ(Select("Enter"), "07112345");
  EXPECT_EQ(label_, "  Easy  12345");
  EXPECT_EQ(Select("Down Enter"), "07999999");
  EXPECT_EQ(label_, "  Hard  99999");
}

TEST_F(PuzzleSelectTest, OrderAndHiddenNames) {
  Touch({"07900001.SAV", "07100002.PUZ", "07100001.PUZ", "07600003.PUZ", "07X00004.PUZ",
         "07200005.PUZ", "07200005.TXT",   // a later extension hides the puzzle
         "07300006.SAV", "07300006.TXT",   // and a saved game
         "07400007.BAK", "07400007.PUZ",   // an earlier one does not
         "07500008.TXT", "08100009.PUZ"});
  Boot("");
  const std::vector<shell::PuzzleEntry> entries = shell::ListPuzzles("07");
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.baseName);
  EXPECT_EQ(names, (std::vector<std::string>{"07900001", "07100001", "07100002", "07400007",
                                             "07600003", "07X00004"}));
  EXPECT_EQ(entries[0].line, "  Hard  00001  (saved)");
  EXPECT_EQ(entries[4].line.substr(0, 6), "Medium");
  EXPECT_EQ(entries[5].line.substr(0, 6), "  Easy");  // not a digit
}

TEST_F(PuzzleSelectTest, SingleEntryIsChosenWithoutTheList) {
  Touch({"07600042.PUZ", "07600042.TXT", "07100001.SAV"});
  EXPECT_EQ(Select(""), "07100001");
  EXPECT_EQ(label_, "  Easy  00001");
  for (int y = 0; y < 768; y += 31)
    for (int x = 0; x < 1024; x += 29) ASSERT_EQ(Pixel(x, y), 0);
}

TEST_F(PuzzleSelectTest, EmptyCases) {
  // No file at all: the message, a key, no name, the label kept.
  Boot("");
  lib::GfxSetFont(std::span<const std::int16_t>(font_), 0, 14, 16);
  std::string name = "x";
  std::string label = "old";
  EXPECT_THROW(shell::SelectPuzzleFile("07", name, font_, config_, label), platform::ProgramEnd);
  // "No Drop Lines Puzzles Found": 27 characters around 512 at spacing 10, y 325.
  EXPECT_EQ(Pixel(512 - 270 + 3, 325), 15);
  EXPECT_EQ(Select("Space"), "");
  EXPECT_EQ(label_, "old label");
  EXPECT_EQ(lib::GfxGetState().advance, 10);

  // Files of the type but none a puzzle or saved game: no message and no key.
  Touch({"07100001.TXT"});
  EXPECT_EQ(Select(""), "");
  EXPECT_EQ(label_, "old label");

  // Esc leaves the list without a name.
  Touch({"07300003.PUZ", "07400004.PUZ"});
  EXPECT_EQ(Select("Down Esc"), "");
  EXPECT_EQ(label_, "old label");
}

TEST_F(PuzzleSelectTest, HighlightDoesNotWrapAndShortListsIgnoreJumps) {
  Touch({"07100001.PUZ", "07600002.PUZ", "07900003.PUZ"});
  EXPECT_EQ(Select("Up Enter"), "07100001");
  EXPECT_EQ(Select("Down Down Down Down Enter"), "07900003");
  EXPECT_EQ(Select("H Enter"), "07100001");
  EXPECT_EQ(Select("PgDn Enter"), "07100001");
  EXPECT_EQ(Select("End Enter"), "07900003");
  EXPECT_EQ(Select("End Home Enter"), "07100001");
}

TEST_F(PuzzleSelectTest, ScrollingPastFourteenEntries) {
  // 20 puzzles: 10 Easy, 5 Medium, 5 Hard.
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) {
    const char digit = i < 10 ? '1' : (i < 15 ? '6' : '9');
    names.push_back(std::string("07") + digit + "000" + static_cast<char>('A' + i / 10) +
                    static_cast<char>('0' + i % 10) + ".PUZ");
  }
  Touch(names);
  const auto base = [&](int entry) { return names[static_cast<std::size_t>(entry - 1)].substr(0, 8); };
  EXPECT_EQ(Select("End Enter"), base(20));
  EXPECT_EQ(Select("End PgUp Enter"), base(6));
  EXPECT_EQ(Select("PgDn Enter"), base(15));
  EXPECT_EQ(Select("M Enter"), base(11));
  EXPECT_EQ(Select("h Enter"), base(16));
  EXPECT_EQ(Select("H E Enter"), base(1));
  std::string downs;
  for (int i = 0; i < 16; ++i) downs += "Down ";
  EXPECT_EQ(Select(downs + "Enter"), base(17));
  EXPECT_EQ(Select(downs + "Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Enter"), base(1));

  // 13-character lines: X = 494 - 130 = 364. End shows entries 7 to 20, the highlight on the
  // last row; Page-Up from there highlights entry 6 on the sixth row (entries 1 to 14).
  const int x = 364;
  Boot("End");
  std::string name, label;
  EXPECT_THROW(shell::SelectPuzzleFile("07", name, font_, config_, label), platform::ProgramEnd);
  EXPECT_TRUE(HighlightOnRow(x, 14));
  EXPECT_FALSE(HighlightOnRow(x, 13));
  Boot("End PgUp");
  EXPECT_THROW(shell::SelectPuzzleFile("07", name, font_, config_, label), platform::ProgramEnd);
  EXPECT_TRUE(HighlightOnRow(x, 6));
  EXPECT_FALSE(HighlightOnRow(x, 14));
  EXPECT_FALSE(HighlightOnRow(x, 15));
}

TEST_F(PuzzleSelectTest, MoreThanNinetyNineEntries) {
  std::vector<std::string> names;
  for (int i = 0; i < 120; ++i) {
    names.push_back("071" + std::string(1, static_cast<char>('0' + i / 100)) +
                    static_cast<char>('0' + i / 10 % 10) + static_cast<char>('0' + i % 10) +
                    "00.PUZ");
  }
  Touch(names);
  EXPECT_EQ(Select("End Enter"), "07111900");
  std::string downs;
  for (int i = 0; i < 110; ++i) downs += "Down ";
  EXPECT_EQ(Select(downs + "Enter"), "07111000");
  EXPECT_EQ(Select("End PgUp PgUp Enter"), names[119 - 28].substr(0, 8));
}

TEST_F(PuzzleSelectTest, TitleTakesAnBeforeAVowel) {
  Touch({"21100001.PUZ", "21200002.PUZ", "07100001.PUZ", "07200002.PUZ"});
  std::string name, label;
  // "Select an Opposite Pairs Puzzle", 31 characters at spacing 9 from 512 - 279 + 3.
  Boot("");
  EXPECT_THROW(shell::SelectPuzzleFile("21", name, font_, config_, label), platform::ProgramEnd);
  EXPECT_EQ(Pixel(236, 46), 15);
  // "Select a Drop Lines Puzzle", 26 characters: from 512 - 234 + 3.
  Boot("");
  EXPECT_THROW(shell::SelectPuzzleFile("07", name, font_, config_, label), platform::ProgramEnd);
  EXPECT_EQ(Pixel(281, 46), 15);
  EXPECT_NE(Pixel(279, 46), 15);
}

TEST_F(PuzzleSelectTest, ScreenIsClearedOnReturn) {
  Touch({"07100001.PUZ", "07200002.PUZ"});
  Boot("Enter");
  PaintPattern();
  std::string name, label;
  shell::SelectPuzzleFile("07", name, font_, config_, label);
  EXPECT_EQ(name, "07100001");
  for (int y = 0; y < 768; y += 17)
    for (int x = 0; x < 1024; x += 13) ASSERT_EQ(Pixel(x, y), 0);
  EXPECT_EQ(lib::GfxGetState().advance, 9);
}

}  // namespace
}  // namespace shell_test
