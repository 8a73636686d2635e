/*
 * Checks the text screen routines against the headless machine's 80-by-25 surface of character and
 * attribute cells. Every test boots the machine again and paints the surface with '.' so that
 * untouched cells can be told apart. The library's one-based rows and columns are turned into the
 * machine's zero-based ones by At. The tests cover printing and clearing with clipping, the cursor
 * shape, blink mode, adapter detection, and access to the video page by byte offset.
 */
#include <gtest/gtest.h>

#include <string>

#include "lib/text_screen.h"
#include "platform/machine.h"

namespace {

class TextScreen : public ::testing::Test {
 protected:
  void SetUp() override { platform::machine().BootInProcess(""); }
  // Subtracts 1 from both the row and the column to reach the machine's zero-based cell.
  static platform::TextCell At(int row, int col) { return platform::machine().Text(row - 1, col - 1); }
  static std::string RowText(int row, int from, int to) {
    std::string s;
    for (int c = from; c <= to; ++c) s += static_cast<char>(At(row, c).ch);
    return s;
  }
  static void Paint(std::uint8_t attr) {
    for (auto& cell : platform::machine().TextSurface()) cell = {'.', attr};
  }
};

TEST_F(TextScreen, PrintAtWritesFromRowAndColumn) {
  Paint(0x07);
  const std::string line = "The main program module, CPU.EXE, cannot be located";
  // The line is 51 characters long, so it covers columns 16 to 66 of row 12 in attribute 12, while
  // columns 15 and 67 keep '.' and 0x07.
  lib::ScrPrintAt(line, 12, 16, 12);
  EXPECT_EQ(RowText(12, 16, 66), line);
  for (int c = 16; c <= 66; ++c) EXPECT_EQ(At(12, c).attr, 12) << c;
  EXPECT_EQ(At(12, 15).ch, '.');
  EXPECT_EQ(At(12, 67).ch, '.');
  EXPECT_EQ(At(12, 67).attr, 0x07);
}

TEST_F(TextScreen, LongTextGoesOnInTheNextRow) {
  Paint(0x07);
  // All 80 columns of row 1 are filled, and the other 20 characters go on from column 1 of row 2.
  lib::ScrPrintAt(std::string(100, 'X'), 1, 1, 0x1E);
  EXPECT_EQ(RowText(1, 1, 80), std::string(80, 'X'));
  EXPECT_EQ(RowText(2, 1, 20), std::string(20, 'X'));
  EXPECT_EQ(At(2, 21).ch, '.');
}

TEST_F(TextScreen, AttributeKeepLeavesTheColours) {
  Paint(0x4F);
  // With kAttrKeep only the characters are written, and the NUL is stored as a character like any
  // other. ScrClearBox with kAttrKeep blanks the cells but keeps attribute 0x4F.
  lib::ScrPrintAt(std::string("ab\0c", 4), 3, 5, lib::kAttrKeep);
  EXPECT_EQ(RowText(3, 5, 8), std::string("ab\0c", 4));
  for (int c = 5; c <= 8; ++c) EXPECT_EQ(At(3, c).attr, 0x4F);
  lib::ScrClearBox(1, 1, 2, 2, lib::kAttrKeep);
  EXPECT_EQ(At(1, 1).ch, ' ');
  EXPECT_EQ(At(1, 1).attr, 0x4F);
}

TEST_F(TextScreen, CellsOffTheScreenAreDropped) {
  Paint(0x07);
  // From column 75 of row 25 only six cells (75 to 80) remain, so the other four characters are
  // dropped.
  lib::ScrPrintAt(std::string(10, 'E'), 25, 75, 7);  // runs past the last cell
  EXPECT_EQ(RowText(25, 75, 80), "EEEEEE");
  EXPECT_EQ(RowText(1, 1, 4), "....");  // nothing wraps to the top
  // Row 0, column 79 lies two cells before the first cell, so 'A' and 'B' are dropped and 'C'
  // lands at row 1, column 1.
  lib::ScrPrintAt("ABC", 0, 79, 7);  // starts before the first cell
  EXPECT_EQ(RowText(1, 1, 2), "C.");
  lib::ScrPrintAt("Z", 26, 1, 7);
  lib::ScrPrintAt("Z", -3000, 1, 7);
  lib::ScrPrintAt("", 5, 5, 7);
  // The box is cut to rows 24-25 and columns 78-80, so (25,80) takes 0x70 while (24,77), just left
  // of it, keeps 0x07.
  lib::ScrClearBox(24, 78, 40, 200, 0x70);  // clipped to the screen
  EXPECT_EQ(At(25, 80).attr, 0x70);
  EXPECT_EQ(At(24, 77).attr, 0x07);
  // Every cell of this box lies before row 1, column 1, so clipping leaves nothing to fill.
  lib::ScrClearBox(-5, -5, 0, 0, 0x70);
  EXPECT_EQ(At(1, 1).attr, 0x07);
}

TEST_F(TextScreen, ClearBoxFillsTheRectangle) {
  Paint(0x07);
  // Fills rows 2 to 4 and columns 3 to 6 inclusive; the loop also checks a one-cell ring around
  // the box, which must stay untouched.
  lib::ScrClearBox(2, 3, 4, 6, 0x1F);
  for (int r = 1; r <= 5; ++r)
    for (int c = 2; c <= 7; ++c) {
      const bool inside = r >= 2 && r <= 4 && c >= 3 && c <= 6;
      EXPECT_EQ(At(r, c).ch, inside ? ' ' : '.') << r << "," << c;
      EXPECT_EQ(At(r, c).attr, inside ? 0x1F : 0x07) << r << "," << c;
    }
  lib::ScrClearBox(4, 3, 2, 6, 0x1F);  // bottom above top: nothing
  lib::ScrClearBox(2, 6, 4, 3, 0x1F);  // right left of left: nothing
  EXPECT_EQ(At(1, 1).ch, '.');
}

TEST_F(TextScreen, CursorKeepsItsLinesWhenHiddenAndShown) {
  platform::Machine& m = platform::machine();
  // Start and end scan lines; hiding and then showing the cursor must bring back exactly this
  // shape.
  lib::CursorSetShape(0x0B, 0x0C);
  lib::CursorHide();
  EXPECT_FALSE(m.CursorVisible());
  lib::CursorShow();
  EXPECT_TRUE(m.CursorVisible());
  EXPECT_EQ(m.CursorStart(), 0x0B);
  EXPECT_EQ(m.CursorEnd(), 0x0C);
  // The end line keeps only the low byte 0x07, and a later CursorShow makes the cursor visible
  // again.
  lib::CursorSetShape(0x120, 0x107);  // low bytes; bit 5 of the start hides
  EXPECT_FALSE(m.CursorVisible());
  EXPECT_EQ(m.CursorEnd(), 0x07);
  lib::CursorShow();
  EXPECT_TRUE(m.CursorVisible());
}

TEST_F(TextScreen, BlinkModeFollowsTheLowBit) {
  // Only bit 0 of the argument counts: 3 has it set, so blink is on.
  lib::SetBlinkMode(0);
  EXPECT_FALSE(platform::machine().Blink());
  lib::SetBlinkMode(3);
  EXPECT_TRUE(platform::machine().Blink());
}

TEST_F(TextScreen, AdapterIsDetectedOnce) {
  // On this machine the page is at segment 0xB800 with retrace port 0. A second detection leaves
  // the adapter code unchanged.
  lib::DetectVideoAdapter();
  const lib::VideoAdapterState first = lib::VideoAdapter();
  EXPECT_EQ(first.segment, 0xB800);
  EXPECT_EQ(first.retracePort, 0);
  EXPECT_NE(first.adapterCode, 0);
  lib::DetectVideoAdapter();
  EXPECT_EQ(lib::VideoAdapter().adapterCode, first.adapterCode);
}

TEST_F(TextScreen, VideoMemoryPrimitives) {
  Paint(0x07);
  // The high byte of the word is the attribute and the low byte the character (0x41, 'A'). Offsets
  // are in bytes: offset 1 is cell 0's attribute, offset 2 is cell 1's character, and offset 160
  // starts row 2, since each row is 80 two-byte cells.
  lib::VidPutWord(0, 0x1E41);  // 'A' in yellow on blue
  EXPECT_EQ(At(1, 1).ch, 'A');
  EXPECT_EQ(At(1, 1).attr, 0x1E);
  EXPECT_EQ(lib::VidReadWord(0), 0x1E41);
  EXPECT_EQ(lib::VidReadByte(1), 0x1E);
  lib::VidPutByte(2, 'B');
  EXPECT_EQ(At(1, 2).ch, 'B');
  // Three words from offset 160 colour columns 1 to 3 of row 2, so column 4 keeps 0x07. A count of
  // 0 writes nothing.
  lib::VidFillWords(160, 0x2F20, 3);
  EXPECT_EQ(At(2, 3).attr, 0x2F);
  EXPECT_EQ(At(2, 4).attr, 0x07);
  lib::VidFillWords(0, 0x2F20, 0);
  EXPECT_EQ(At(1, 1).ch, 'A');
  // Copying 3 words from offset 0 to offset 2 from the end first moves 'A', 'B', '.' one cell
  // right intact, giving "AAB.". The forward copy back from offset 2 to offset 0 then gives
  // "AB..".
  lib::VidCopyWords(0, 2, 3, true);  // overlapping, copied from the end
  EXPECT_EQ(RowText(1, 1, 4), "AAB.");
  lib::VidCopyWords(2, 0, 3, false);
  EXPECT_EQ(RowText(1, 1, 4), "AB..");
  // Outside the page: reads give 0, writes do nothing.
  EXPECT_EQ(lib::VidReadWord(lib::kVideoBytes), 0);
  lib::VidPutWord(lib::kVideoBytes, 0x4141);
  lib::VidPutWord(-2, 0x4141);
  // The fill starts at the last cell, so 'A' lands there and the four words past the end are
  // dropped.
  lib::VidFillWords(lib::kVideoBytes - 2, 0x0741, 5);
  EXPECT_EQ(At(25, 80).ch, 'A');
}

}  // namespace
