/*
 * Drives lib::EditField, a one-line field editor, through scripted keystrokes on a booted machine.
 * Each test checks the text, end key, length and cursor cell it returns, and what it painted. Each
 * run boots a fresh machine with a key script, paints the screen with dots in the background
 * attribute, and sets the cursor shape; EditField reads that shape to choose insert or overtype. A
 * call with mode 0 starts an edit, and the mode that comes back is the key that ended it. Passing
 * kEditResume or kEditResumeAtColumn in mode continues the previous field from what the screen
 * shows, not from the text passed in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/field_editor.h"
#include "lib/text_screen.h"
#include "platform/machine.h"

namespace {

constexpr int kRow = 5;
constexpr int kCol = 10;
// The field's attributes during and after the edit. Both differ from kBackground, so each cell
// shows which one was written last.
constexpr int kAfter = 0x1E;
constexpr int kDuring = 0x70;
constexpr int kBackground = 0x07;

class FieldEditor : public ::testing::Test {
 protected:
  // A fresh machine with the key script, the screen painted with dots, the cursor in the
  // insert (tall) or overtype (low) shape.
  static void Boot(const std::string& script, bool insert = false) {
    platform::machine().BootInProcess(script);
    for (auto& cell : platform::machine().TextSurface()) cell = {'.', kBackground};
    insert ? lib::CursorSetShape(3, 7) : lib::CursorSetShape(6, 7);
  }
  // Takes a 1-based row and column like EditField does, while the machine's text grid counts from
  // 0.
  static platform::TextCell At(int row, int col) { return platform::machine().Text(row - 1, col - 1); }
  static std::string Cells(int row, int from, int n) {
    std::string s;
    for (int c = from; c < from + n; ++c) s += static_cast<char>(At(row, c).ch);
    return s;
  }
  // The cursor's cell within the field (1 = first cell).
  static int CursorCell() { return platform::machine().CursorCol() - (kCol - 1) + 1; }
};

// One scripted edit. The script uses key names such as Right or Bksp, A-x for an Alt key, and #n
// for a byte by value. wantKey is the end key: a character is positive and an extended key is its
// negated scan code. wantLength runs up to the last non-blank character, and wantCell is the
// cursor's cell in the field.
struct KeyCase {
  const char* what;
  const char* script;
  const char* text;
  bool insert;
  int numeric, upper;
  const char* wantText;
  int wantKey, wantLength, wantCell;
};

TEST_F(FieldEditor, KeysInBothModes) {
  // Typing into the last cell ends the edit at once and returns the typed character, so in the
  // first case D is both the last letter and the end key. Left on the first cell, Right on the
  // last cell and keys such as F1 return minus their scan codes, for example -75 for Left. Alt-R
  // restores the given text but leaves the cursor where it was, which is why x y A-R ends on cell
  // 3.
  const std::vector<KeyCase> cases = {
      {"upper-case typing fills the field", "a b c d", "    ", false, 0, 1, "ABCD", 'D', 4, 4},
      {"typing stops on the last cell", "a b c Enter", "    ", false, 0, 1, "ABC ", 13, 3, 4},
      {"numeric takes only number characters", "x E e 5 - + . q z Enter", "        ", false, 1, 0, "Ee5-+.  ", 13, 6, 7},
      {"Return keeps trailing blanks", "Enter", "ab  cd  ", false, 0, 0, "ab  cd  ", 13, 6, 1},
      {"Backspace on the first cell ends", "Bksp", "abc", false, 0, 0, "abc", 8, 3, 1},
      {"Backspace deletes left of the cursor", "Right Right Bksp Enter", "abcd", false, 0, 0, "acd ", 13, 3, 2},
      {"overtype replaces", "x Enter", "abcd", false, 0, 0, "xbcd", 13, 4, 2},
      {"insert on a full field loses the last", "x Enter", "abcd", true, 0, 0, "xabc", 13, 4, 2},
      {"insert in the last cell ends with it", "End x", "abc ", true, 0, 0, "abcx", 'x', 4, 4},
      {"Del pulls the rest left", "Right Del Enter", "abcd", false, 0, 0, "acd ", 13, 3, 2},
      {"Home goes to the first cell", "Right Right Home x Enter", "abcd", false, 0, 0, "xbcd", 13, 4, 2},
      {"End goes after the last character", "End Enter", "ab  ", false, 0, 0, "ab  ", 13, 2, 3},
      {"End stays on a full last cell", "End Enter", "abcd", false, 0, 0, "abcd", 13, 4, 4},
      {"End on a blank field", "Right End Enter", "    ", false, 0, 0, "    ", 13, 0, 1},
      {"Alt-C blanks the field", "Right A-C Enter", "abcd", false, 0, 0, "    ", 13, 0, 1},
      {"Alt-R brings the text back", "x y A-R Enter", "abcd", false, 0, 0, "abcd", 13, 4, 3},
      {"Alt-R folds to upper case", "x A-R Enter", "ab", false, 0, 1, "AB", 13, 2, 2},
      {"Ins switches overtype to insert", "Ins x Enter", "abcd", false, 0, 0, "xabc", 13, 4, 2},
      {"Ins switches insert to overtype", "Ins x Enter", "abcd", true, 0, 0, "xbcd", 13, 4, 2},
      {"Left on the first cell ends", "Left", "abcd", false, 0, 0, "abcd", -75, 4, 1},
      {"Right on the last cell ends", "End Right", "abcd", false, 0, 0, "abcd", -77, 4, 4},
      {"F1 ends", "F1", "ab", false, 0, 0, "ab", -59, 2, 1},
      {"Up ends", "Right Up", "ab", false, 0, 0, "ab", -72, 2, 2},
      {"Esc ends", "Esc", "ab", false, 0, 0, "ab", 27, 2, 1},
      {"Tab ends", "Tab", "ab", false, 0, 0, "ab", 9, 2, 1},
      {"a control character ends", "#1", "ab", false, 0, 0, "ab", 1, 2, 1},
      {"an Alt key ends", "A-X", "ab", false, 0, 0, "ab", -45, 2, 1},
      {"a byte above 127 is typed", "#176 Enter", "ab", false, 0, 0, "\xB0" "b", 13, 2, 2},
  };
  for (const KeyCase& c : cases) {
    Boot(c.script, c.insert);
    std::string text = c.text;
    // length starts at -1, so every case proves that EditField sets it.
    int length = -1, mode = 0;
    lib::EditField(text, length, mode, c.numeric, c.upper, kAfter, kDuring, kRow, kCol);
    EXPECT_EQ(text, c.wantText) << c.what;
    EXPECT_EQ(mode, c.wantKey) << c.what;
    EXPECT_EQ(length, c.wantLength) << c.what;
    EXPECT_EQ(CursorCell(), c.wantCell) << c.what;
    // The painted cells must match the returned text, because the text is copied back from the
    // screen.
    EXPECT_EQ(Cells(kRow, kCol, static_cast<int>(text.size())), c.wantText) << c.what;
  }
}

TEST_F(FieldEditor, FieldTakesTheAfterAttributeAndLeavesItsSurroundings) {
  Boot("a Enter");
  std::string text = "xyz";
  int length = 0, mode = 0;
  lib::EditField(text, length, mode, 0, 0, kAfter, kDuring, kRow, kCol);
  // After the edit, each field cell carries kAfter, while the cells on either side keep their dots
  // and background.
  for (int c = kCol; c < kCol + 3; ++c) EXPECT_EQ(At(kRow, c).attr, kAfter) << c;
  EXPECT_EQ(At(kRow, kCol - 1).ch, '.');
  EXPECT_EQ(At(kRow, kCol + 3).ch, '.');
  EXPECT_EQ(At(kRow, kCol + 3).attr, kBackground);
}

TEST_F(FieldEditor, CursorShapeComesBackAfterTheEdit) {
  Boot("Ins Enter");
  // Bit 0x20 on the start line hides the cursor. Ins flips the mode during the edit and so changes
  // the shape, yet the hidden shape with start 6 and end 7 must be what remains afterwards.
  lib::CursorSetShape(6 | 0x20, 7);  // hidden
  std::string text = "ab";
  int length = 0, mode = 0;
  lib::EditField(text, length, mode, 0, 0, kAfter, kDuring, kRow, kCol);
  const platform::Machine& m = platform::machine();
  EXPECT_FALSE(m.CursorVisible());
  EXPECT_EQ(m.CursorStart(), 6);
  EXPECT_EQ(m.CursorEnd(), 7);
}

TEST_F(FieldEditor, ResumeGoesOnWithTheScreenNotTheText) {
  Boot("a b Esc c Enter");
  std::string text = "    ";
  int length = 0, mode = 0;
  lib::EditField(text, length, mode, 0, 0, kAfter, kDuring, kRow, kCol);
  // Esc ended the first call after a and b, with the cursor left on the third cell.
  ASSERT_EQ(mode, 27);
  EXPECT_EQ(text, "ab  ");
  // The new text is ignored on resume. The edit goes on from the screen's cells and the cursor's
  // place, and the screen is then copied over the text.
  text = "zzzz";
  mode = lib::kEditResume;
  lib::EditField(text, length, mode, 0, 0, kAfter, kDuring, kRow, kCol);
  EXPECT_EQ(mode, 13);
  EXPECT_EQ(text, "abc ");  // typed on at the third cell, over what the screen showed
  EXPECT_EQ(length, 3);
  EXPECT_EQ(At(kRow, kCol).attr, kAfter);
}

TEST_F(FieldEditor, ResumeAtAColumnIsKeptInsideTheField) {
  const struct {
    int column;
    const char* want;
  } cases[] = {{kCol + 2, "abZd"}, {kCol + 50, "abcZ"}, {1, "Zbcd"}};
  for (const auto& c : cases) {
    Boot("Esc Z Enter");
    std::string text = "abcd";
    int length = 0, mode = 0;
    lib::EditField(text, length, mode, 0, 0, kAfter, kDuring, kRow, kCol);
    mode = lib::kEditResumeAtColumn;
    // The field's start is kept from the first call; only the cursor column comes from this last
    // argument.
    lib::EditField(text, length, mode, 0, 0, kAfter, kDuring, kRow, c.column);
    EXPECT_EQ(text, c.want) << c.column;
  }
}

TEST_F(FieldEditor, EmptyTextStartsNothingAndReadsNoKey) {
  Boot("q");
  std::string text;
  int length = 7, mode = 0;
  lib::EditField(text, length, mode, 0, 0, kAfter, kDuring, kRow, kCol);
  // An empty text opens no field, so length and mode keep their values and no key is taken from
  // the queue.
  EXPECT_EQ(length, 7);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(At(kRow, kCol).ch, '.');
  EXPECT_EQ(platform::machine().KbdRead().ch, 'q');  // the key is still there
}

// A field longer than the rest of its row ends with the row, and only the cells it has go back
// into the text.
TEST_F(FieldEditor, FieldIsClippedToItsRow) {
  // The field starts at column 76, so 80 - 76 + 1 = 5 of its 10 characters get cells. Home then Z
  // replaces a, End stays on the full last cell, and q typed there ends the edit. Only those five
  // cells go back into the text, so fghij is untouched.
  Boot("Home Z End q");
  std::string text = "abcdefghij";
  int length = 0, mode = 0;
  lib::EditField(text, length, mode, 0, 0, kAfter, kDuring, kRow, 76);
  EXPECT_EQ(mode, 'q');  // typed on the cell in column 80, the field's last
  EXPECT_EQ(text, "Zbcdqfghij");
  EXPECT_EQ(length, 5);
  EXPECT_EQ(Cells(kRow, 76, 5), "Zbcdq");
  // Nothing spilled onto the next row, neither characters nor attributes.
  EXPECT_EQ(Cells(kRow + 1, 1, 5), ".....");
  EXPECT_EQ(At(kRow + 1, 1).attr, kBackground);
}

TEST_F(FieldEditor, FieldOffTheScreenStartsNothing) {
  // Rows and columns count from 1, so row 0 and column 0 are off the screen, as are row 26 and
  // column 81.
  for (const auto& [row, col] : std::vector<std::pair<int, int>>{{0, 5}, {26, 5}, {5, 0}, {5, 81}}) {
    Boot("q");
    std::string text = "abc";
    int length = 0, mode = 0;
    lib::EditField(text, length, mode, 0, 0, kAfter, kDuring, row, col);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(platform::machine().KbdRead().ch, 'q');
  }
}

TEST_F(FieldEditor, ResumeWithAShorterTextCopiesBackOnlyWhatFits) {
  // Esc ends the first call. On resume, Alt-R shows the new, shorter text and Enter ends the edit.
  Boot("Esc A-R Enter");
  std::string text = "abcdef";
  int length = 0, mode = 0;
  lib::EditField(text, length, mode, 0, 0, kAfter, kDuring, kRow, kCol);
  std::string shorter = "xy";
  mode = lib::kEditResume;
  lib::EditField(shorter, length, mode, 0, 0, kAfter, kDuring, kRow, kCol);
  EXPECT_EQ(shorter, "xy");
  EXPECT_EQ(Cells(kRow, kCol, 6), "xy    ");  // Alt-R showed the shorter text, blanks after it
  // The length covers only xy, the non-blank part of what was copied back.
  EXPECT_EQ(length, 2);
}

}  // namespace
