/*
 * Tests the text-screen helpers: centred lines, two- and three-part lines coloured part by part, a
 * screen drawn from a list of entries, and the one-key number-of-copies prompt. Rows 2 and 3 use
 * the prompt colours on a band, and other rows use the body colours. Boot paints every cell '.' in
 * kPainted so untouched cells show, and At, Row and Attrs take 1-based rows and columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine.h"
#include "shell/textmode/prompts.h"
#include "shell/textmode/text_lines.h"

namespace {

constexpr int kBand = 0x55;          // magenta on magenta
constexpr int kPromptCyan = 0x5B;
constexpr int kPromptRed = 0x5C;
constexpr int kBodyBlue = 0xF1;
constexpr int kBodyGreen = 0xF2;
// Attribute of the painted background; a cell that still has it was not written.
constexpr int kPainted = 0x17;

class TextLines : public ::testing::Test {
 protected:
  static void Boot(const std::string& script = "") {
    platform::machine().BootInProcess(script);
    for (auto& cell : platform::machine().TextSurface()) cell = {'.', kPainted};
  }
  static platform::TextCell At(int row, int col) { return platform::machine().Text(row - 1, col - 1); }
  static std::string Row(int row, int from = 1, int to = 80) {
    std::string s;
    for (int c = from; c <= to; ++c) s += static_cast<char>(At(row, c).ch);
    return s;
  }
  static std::vector<int> Attrs(int row, int from, int to) {
    std::vector<int> a;
    for (int c = from; c <= to; ++c) a.push_back(At(row, c).attr);
    return a;
  }
};

// 32 characters centred in 80 columns leave 24 blanks on each side, and the whole row takes
// attribute 12.
TEST_F(TextLines, CenteredLineFillsTheRow) {
  Boot();
  shell::PrintCenteredLine("The file X.DAT cannot be located", 12, 12);
  const std::string line = "The file X.DAT cannot be located";
  EXPECT_EQ(Row(12), std::string(24, ' ') + line + std::string(24, ' '));
  EXPECT_EQ(Attrs(12, 1, 80), std::vector<int>(80, 12));
  Boot();
  shell::PrintCenteredLine(std::string(90, 'x'), 3, 7);  // cut to the row
  EXPECT_EQ(Row(3), std::string(80, 'x'));
  EXPECT_EQ(Row(4, 1, 1), ".");
}

// A line starts at column 41 minus half its length: 41 - 6 = 35 for 12 characters and 41 - 2 = 39
// for 5. On a prompt row the whole row gets the band first, while on a body row the cells outside
// the text keep their attributes.
TEST_F(TextLines, TwoPartLineOnAPromptRowAndOnABodyRow) {
  Boot();
  shell::PrintTwoPartLine("Press ", "Return", 2);  // 12 characters from column 35
  EXPECT_EQ(Row(2, 35, 46), "Press Return");
  EXPECT_EQ(Row(2, 34, 34), " ");
  EXPECT_EQ(Attrs(2, 1, 1), std::vector<int>{kBand});
  EXPECT_EQ(Attrs(2, 35, 40), std::vector<int>(6, kPromptCyan));
  EXPECT_EQ(Attrs(2, 41, 46), std::vector<int>(6, kPromptRed));
  shell::PrintTwoPartLine("ab", "cde", 10);  // 5 characters from column 39
  EXPECT_EQ(Row(10, 38, 44), " abcde ");
  EXPECT_EQ(Attrs(10, 1, 1), std::vector<int>{kPainted});  // only the characters were blanked
  EXPECT_EQ(Attrs(10, 39, 43), (std::vector<int>{kBodyBlue, kBodyBlue, kBodyGreen, kBodyGreen, kBodyGreen}));
}

// On prompt row 3 the outer parts are red and the middle is cyan; on body row 20 the outer parts
// are green and the middle is blue.
TEST_F(TextLines, ThreePartLineHighlightsItsMiddle) {
  Boot();
  shell::PrintThreePartLine(3, "Number of Copies (", "Escape", " to Abort)");  // 34 from column 24
  EXPECT_EQ(Row(3, 24, 57), "Number of Copies (Escape to Abort)");
  EXPECT_EQ(At(3, 24).attr, kPromptRed);
  EXPECT_EQ(Attrs(3, 42, 47), std::vector<int>(6, kPromptCyan));
  EXPECT_EQ(At(3, 48).attr, kPromptRed);
  shell::PrintThreePartLine(20, "a", "b", "c");
  EXPECT_EQ(Row(20, 40, 42), "abc");
  EXPECT_EQ(Attrs(20, 40, 42), (std::vector<int>{kBodyGreen, kBodyBlue, kBodyGreen}));
}

TEST_F(TextLines, ScreenFromAListOfEntries) {
  Boot();
  // Each entry is a three-digit attribute, a two-digit row, a two-digit column, then text, so
  // Hello goes to row 5, column 10, in attribute 30. The entry for row 11 has no text and writes
  // nothing there.
  const std::vector<std::string> entries = {"0300510Hello", "2552301Keep", "0071101", "short"};
  shell::PrintScreenFromList(entries);
  EXPECT_EQ(Row(5, 10, 14), "Hello");
  EXPECT_EQ(Attrs(5, 10, 14), std::vector<int>(5, 30));
  EXPECT_EQ(Row(23, 1, 4), "Keep");
  EXPECT_EQ(At(23, 1).attr, kPainted);  // attribute 255 keeps the colours
  EXPECT_EQ(Row(11, 1, 2), "..");
}

TEST_F(TextLines, NumberOfCopiesFromOneKey) {
  // Esc and 0 give 0, a digit gives its value, and any other key gives 1.
  const std::vector<std::pair<const char*, int>> cases = {{"Esc", 0}, {"0", 0}, {"3", 3}, {"9", 9}, {"x", 1}, {"F1", 1}};
  for (const auto& [key, want] : cases) {
    Boot(key);
    EXPECT_EQ(shell::AskNumberOfCopies(), want) << key;
    EXPECT_EQ(Row(3), std::string(80, ' ')) << key;  // the prompt is gone again
    EXPECT_EQ(Attrs(4, 80, 80), std::vector<int>{kBand});
    EXPECT_EQ(Row(5, 1, 1), ".");
  }
}

}  // namespace
