// Graphics state: mode sync, colours, advance, one-shot patterns, mode setting, banks.
#include "gfx_fixture.h"
#include "lib/gfx/gfx_state.h"

namespace gfxtest {
namespace {

using lib::GfxGetState;

// Before any mode is set, currentMode is FFh, the mode table holds 14 entries, entry 0 is still
// unset, and entry 13 is mode 6Ah.
TEST(GfxStateInitial, ValuesBeforeAnyMode) {
  platform::machine().BootInProcess("");
  lib::GfxResetState();
  const lib::GfxState& s = GfxGetState();
  EXPECT_EQ(s.currentMode, 0xFF);
  EXPECT_EQ(s.desc.largestX, 639);  // mode 10h
  EXPECT_EQ(s.desc.largestY, 349);
  EXPECT_EQ(s.rop, 1);
  EXPECT_EQ(s.colors, 7);
  EXPECT_EQ(s.spanPattern, 0xFF);
  EXPECT_EQ(s.advance, 8);
  EXPECT_EQ(s.aspectNum, 1);
  EXPECT_EQ(s.aspectDen, 1);
  EXPECT_EQ(s.fontRows, 14);
  EXPECT_EQ(s.fontBytesPerGlyph, 14);
  EXPECT_EQ(s.palette[6], 0x14);
  EXPECT_EQ(s.modes[0].mode, 0xFF);
  EXPECT_EQ(s.modes.size(), 14u);
  EXPECT_EQ(s.modes[13].mode, 0x6A);
}

TEST(GfxStateInitial, DrawingWithoutAModeDrawsNothing) {
  platform::machine().BootInProcess("");
  lib::GfxResetState();
  // The mode is set on the machine without the library, so the fill leaves pixel (50,50) at 0 and
  // currentMode stays FFh.
  platform::machine().SetVideoMode(platform::kModeSvga16);  // entry 0 not set up yet
  lib::GfxFillBox(0, 0, 100, 100, 1);
  EXPECT_EQ(platform::machine().Pixel(50, 50), 0);
  EXPECT_EQ(GfxGetState().currentMode, 0xFF);
}

TEST_F(GfxTest, FirstSetColorSyncsTheMode) {
  GfxGetState().colors = 0x0203;  // must be reset by the sync before 15 is set
  lib::GfxSetColor(15);
  const lib::GfxState& s = GfxGetState();
  // The sync copies the 1024 x 768 descriptor with 128 bytes a row and the banked driver, then
  // sets the clip to the whole screen.
  EXPECT_EQ(s.currentMode, platform::kModeSvga16);
  EXPECT_EQ(s.desc.largestX, 1023);
  EXPECT_EQ(s.desc.largestY, 767);
  EXPECT_EQ(s.desc.bytesPerRow, 128);
  EXPECT_EQ(s.desc.driver, lib::kDriverBanked16);
  EXPECT_EQ(s.clip.left, 0);
  EXPECT_EQ(s.clip.top, 0);
  EXPECT_EQ(s.clip.right, 1023);
  EXPECT_EQ(s.clip.bottom, 767);
  EXPECT_EQ(s.colors, 15);
}

TEST_F(GfxTest, ColorByteSplitsForegroundAndBackground) {
  struct Case {
    int arg, fg, bg;
  };
  // The low nibble is the foreground and the next nibble the background: 1Eh gives 14 on 1, 3F1h
  // keeps only F1h and gives 1 on 15, and -1 gives 15 on 15.
  for (const Case c : {Case{0x1E, 14, 1}, Case{15, 15, 0}, Case{0x3F1, 1, 15}, Case{-1, 15, 15}}) {
    lib::GfxSetColor(c.arg);
    EXPECT_EQ(lib::GfxForeground(GfxGetState()), c.fg) << c.arg;
    EXPECT_EQ(lib::GfxBackground(GfxGetState()), c.bg) << c.arg;
  }
}

TEST_F(GfxTest, SyncResetsColourAndClipOnlyWhenTheModeByteChanges) {
  lib::GfxSetColor(12);
  lib::GfxState& s = GfxGetState();
  s.clip = {10, 10, 20, 20};
  lib::GfxFillBox(0, 0, 0, 0, 2);  // same mode byte: nothing is reset
  EXPECT_EQ(s.colors, 12);
  EXPECT_EQ(s.clip.right, 20);

  lib::GfxSetMode(3);  // text: not in the list, the state stays
  lib::GfxFillBox(0, 0, 0, 0, 2);
  EXPECT_EQ(s.colors, 12);
  EXPECT_EQ(s.currentMode, platform::kModeSvga16);

  s.currentMode = 0x12;  // as if another listed mode had been current
  lib::GfxSetSvgaMode(1);
  lib::GfxFillBox(0, 0, 0, 0, 2);
  // The changed mode byte forces a sync, which resets the colours to 7 and the clip to the full
  // screen.
  EXPECT_EQ(s.colors, 7);
  EXPECT_EQ(s.clip.right, 1023);
  EXPECT_EQ(s.clip.bottom, 767);
}

TEST_F(GfxTest, CharAdvanceZeroKeepsThePrevious) {
  lib::GfxSetCharAdvance(11);
  lib::GfxSetCharAdvance(0);
  EXPECT_EQ(GfxGetState().advance, 11);
}

TEST_F(GfxTest, FillPatternIsOneShotAndClearedByALine) {
  lib::GfxSetColor(15);
  lib::GfxSetFillPattern(std::string("\xAA", 1));
  // A line clears the pending fill pattern even though lines draw with the line style, so the next
  // box fills solid.
  lib::GfxLine(0, 700, 10, 700, 2);
  EXPECT_EQ(GfxGetState().fillPatternLength, 0);
  lib::GfxFillBox(0, 0, 15, 3, 2);  // solid now
  for (int x = 0; x <= 15; ++x) EXPECT_EQ(At(x, 2), 15) << x;
}

TEST_F(GfxTest, PatternBytesStopAtAZeroByte) {
  lib::GfxSetLineStyle(std::string("\xF0\x00", 2));
  // The stored length counts the zero byte, but drawing stops at it, so only F0h repeats along the
  // line.
  EXPECT_EQ(GfxGetState().lineStyleLength, 2);
  lib::GfxSetColor(15);
  lib::GfxLine(0, 0, 15, 0, 2);  // F0 repeated: 4 on, 4 off
  for (int x = 0; x < 16; ++x) EXPECT_EQ(At(x, 0), (x % 8) < 4 ? 15 : 0) << x;
  lib::GfxSetFillPattern(std::string(20, '\x81'));
  // At most 16 pattern bytes are kept, and a zero follows them at index 16.
  EXPECT_EQ(GfxGetState().fillPatternLength, 16);
  EXPECT_EQ(GfxGetState().patternBytes[16], 0);
  // An empty string stores length 0, which means solid drawing.
  lib::GfxSetFillPattern("");
  EXPECT_EQ(GfxGetState().fillPatternLength, 0);
}

// Mode 3 switches to text, while 4, 8, 10h, 12h, 13h and 6Ah are refused and the SVGA mode stays.
TEST_F(GfxTest, SetModeTakesOnlyModeNumbers) {
  lib::GfxSetMode(3 + 0x100);  // would be another video service
  EXPECT_EQ(platform::machine().BiosMode(), platform::kModeSvga16);
  lib::GfxSetMode(-1);
  EXPECT_EQ(platform::machine().BiosMode(), platform::kModeSvga16);
  for (int other : {0x04, 0x08, 0x10, 0x12, 0x13, 0x6A}) {  // families this machine lacks
    lib::GfxSetMode(other);
    EXPECT_EQ(platform::machine().BiosMode(), platform::kModeSvga16) << other;
  }
  lib::GfxSetMode(3);
  EXPECT_EQ(platform::machine().BiosMode(), platform::kModeText);
}

TEST_F(GfxTest, SvgaModeResults) {
  lib::GfxSetMode(3);
  // Low bytes 2, FFh, 2 and 0 are all refused with 0 and leave the machine in text mode.
  for (int index : {2, -1, 0x202, 0}) {
    EXPECT_EQ(lib::GfxSetSvgaMode(index), 0) << index;
    EXPECT_EQ(platform::machine().BiosMode(), platform::kModeText) << index;
  }
  EXPECT_EQ(lib::GfxSetSvgaMode(0x101), -1);  // only the low byte counts
  EXPECT_EQ(platform::machine().BiosMode(), platform::kModeSvga16);
  // A successful call fills modes[0] with the SVGA mode, its banked 16-colour driver, 128 bytes a
  // row and segment A000h, and marks the SVGA as detected.
  const lib::GfxModeEntry& e = GfxGetState().modes[0];
  EXPECT_EQ(e.mode, platform::kModeSvga16);
  EXPECT_EQ(e.desc.driver, lib::kDriverBanked16);
  EXPECT_EQ(e.desc.bytesPerRow, 128);
  EXPECT_EQ(e.desc.segment, 0xA000);
  EXPECT_TRUE(GfxGetState().svga.detected);
}

// With 128 bytes a row, rows 0 to 511 fill 64 KiB (512 * 128 = 65536), so row 512 is the first row
// of bank 1.
TEST_F(GfxTest, BankIsSelectedOnlyWhenItChanges) {
  lib::GfxSetColor(15);
  const lib::GfxSvga& b = GfxGetState().svga;
  const auto before = b.bankSelections;
  lib::GfxLine(5, 511, 5, 511, 2);
  EXPECT_EQ(b.currentBank, 0);
  lib::GfxLine(5, 512, 5, 512, 2);
  EXPECT_EQ(b.currentBank, 1);
  // Together the two pixels count two selections, and a third pixel still in bank 1 adds none.
  EXPECT_EQ(b.bankSelections, before + 2);
  lib::GfxLine(6, 512, 6, 512, 2);
  EXPECT_EQ(b.bankSelections, before + 2);

  lib::GfxLine(9, 300, 9, 300, 2);  // back to bank 0
  const auto start = b.bankSelections;
  lib::GfxLine(7, 510, 7, 514, 2);  // vertical span across the bank border
  // The span starts in bank 0 and crosses into bank 1 once.
  EXPECT_EQ(b.bankSelections, start + 1);

  const auto fill = b.bankSelections;
  lib::GfxFillBox(0, 0, 1023, 767, 1);  // from bank 1: to 0 at the top, 1 at row 512
  EXPECT_EQ(b.bankSelections, fill + 2);
}

}  // namespace
}  // namespace gfxtest
