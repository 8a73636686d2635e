#include <string>
#include <vector>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "shell/dialogs/depth_box.h"
#include "shell/fonts/draw_text.h"
#include "shell/dialogs/message_box.h"
#include "shell/fonts/palette.h"
#include "shell/frame/puzzle_header.h"
#include "support/shell_fixture.h"

namespace shell_test {
namespace {

class DrawingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Boot("");
    font_ = SolidFont();
    lib::GfxSetFont(std::span<const std::int16_t>(font_), 0, 14, 16);
  }

  // Shows a message box whose key wait ends the run, leaving the box on the screen.
  void ShowUntilKeyWait(std::vector<std::string> lines) {
    int key = 0;
    EXPECT_THROW(shell::ShowMessageBox(lines, key), platform::ProgramEnd);
  }

  shell::FontArray font_;
};

TEST_F(DrawingTest, DrawTextCenteredWorkedExample) {
  const shell::TextPlacement at = shell::DrawCenteredText("Are you sure ?", 108, 512, 10, 4);
  EXPECT_EQ(at.x, 375);
  EXPECT_EQ(at.spacing, 10);
  EXPECT_EQ(Pixel(375, 108), 4);
  EXPECT_EQ(Pixel(374, 108), 0);
  // The last glyph, "?", at 375 + 13 x 20, 16 pixels wide and 28 high.
  EXPECT_EQ(Pixel(375 + 13 * 20 + 15, 108 + 27), 4);
  EXPECT_EQ(Pixel(375 + 13 * 20 + 16, 108), 0);
  EXPECT_EQ(lib::GfxGetState().advance, 10);
  EXPECT_EQ(lib::GfxForeground(lib::GfxGetState()), 4);
}

TEST_F(DrawingTest, DrawTextCenteredLowersTheSpacingToFit) {
  // 60 characters cannot stand at spacing 10 around x 512: 2 x s x 60 <= 1024 gives s = 8.
  const shell::TextPlacement at = shell::DrawCenteredText(std::string(60, 'A'), 300, 512, 10, 4);
  EXPECT_EQ(at.spacing, 8);
  EXPECT_EQ(at.x, 512 - 8 * 60 + 1 + 2);
  EXPECT_EQ(lib::GfxGetState().advance, 10);
}

TEST_F(DrawingTest, DrawTextCenteredEndsForAnyCentre) {
  // Texts that fit no spacing from 1 up, even around a centre left of the screen.
  const struct {
    int centre, drawnAt;
  } cases[] = {{0, 5}, {5, 8}, {-40, 5}};
  for (const auto& k : cases) {
    const shell::TextPlacement at = shell::DrawCenteredText("ABCDEFGHIJ", 300, k.centre, 10, 4);
    EXPECT_EQ(at.spacing, 0) << k.centre;
    EXPECT_EQ(at.x, k.drawnAt) << k.centre;
  }
}

// The earlier form still hands back the x and the spacing through its arguments.
TEST_F(DrawingTest, CenteredTextTellsWhereAndWithWhatSpacingItDrew) {
  shell::TextPlacement at = shell::DrawCenteredText(std::string(60, 'A'), 300, 512, 10, 4);
  EXPECT_EQ(at.spacing, 8);
  EXPECT_EQ(at.x, 512 - 8 * 60 + 1 + 2);
  at = shell::DrawSmallCenteredText("ABCD", 200, 512, 10, 3);
  EXPECT_EQ(at.spacing, 10);
  EXPECT_EQ(at.x, 512 - 20 + 1 + 1);
}

TEST_F(DrawingTest, DrawSmallTextCentered) {
  const shell::TextPlacement at = shell::DrawSmallCenteredText("ABCD", 200, 512, 10, 3);
  EXPECT_EQ(at.spacing, 10);
  EXPECT_EQ(at.x, 512 - 20 + 1 + 1);
  EXPECT_EQ(Pixel(494, 200), 3);
  EXPECT_EQ(Pixel(493, 200), 0);
}

// A centred text whose last characters would fall off the right edge of the screen is drawn
// with the largest spacing that shows it whole, centred by the same rule; the graphic text
// routine would leave out every character whose cell ends past the edge.
TEST_F(DrawingTest, CentredTextThatWouldRunOffTheScreenIsDrawnNarrower) {
  const struct {
    bool small;
    int length, centre, maxSpacing;
    int spacing, x;  // as drawn
  } cases[] = {
      {false, 51, 512, 10, 9, 512 - 9 * 51 + 1 + 2},  // fits 2 x 512 at 10, but would end at x 1025
      {false, 50, 512, 10, 10, 15},                    // ends at 1015: as it was
      {false, 22, 852, 9, 7, 852 - 7 * 22 + 1 + 2},    // a column right of the middle
      {true, 30, 900, 10, 8, 900 - 8 * 30 / 2 + 1 + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " characters around " + std::to_string(c.centre));
    lib::GfxSetColor(0);
    lib::GfxFillBox(0, 0, 1023, 767, lib::rop::kReplace);
    const std::string text(static_cast<std::size_t>(c.length), 'A');
    const shell::TextPlacement at = c.small ? shell::DrawSmallCenteredText(text, 300, c.centre, c.maxSpacing, 4)
                                            : shell::DrawCenteredText(text, 300, c.centre, c.maxSpacing, 4);
    EXPECT_EQ(at.spacing, c.spacing);
    EXPECT_EQ(at.x, c.x);
    // The last glyph (8 solid columns, doubled for the large form) is there whole.
    const int scale = c.small ? 1 : 2;
    const int last = at.x + scale * at.spacing * (c.length - 1);
    EXPECT_EQ(Pixel(last, 300), 4);
    EXPECT_EQ(Pixel(last + scale * 8 - 1, 300), 4);
    EXPECT_EQ(lib::GfxGetState().advance, c.maxSpacing);
  }
}

// The shadow of a text narrowed that way is narrowed alike, so it stays under the text.
TEST_F(DrawingTest, ShadowOfANarrowedTextStaysUnderIt) {
  const std::string text(51, 'A');
  const shell::TextPlacement at = shell::DrawShadowedTextCentered(text, 300, 10, 6, 14);
  EXPECT_EQ(at.spacing, 9);
  EXPECT_EQ(at.x, 512 - 9 * 51 + 1 + 2);
  // The shadow's last glyph, 2 pixels left of and 2 below the text's, shows below it.
  const int last = at.x + 18 * 50;
  EXPECT_EQ(Pixel(last - 2, 329), 6);
  EXPECT_EQ(Pixel(last + 13, 329), 6);
  EXPECT_EQ(Pixel(last + 14, 329), 0);
  EXPECT_EQ(Pixel(last + 15, 300), 14);
}

TEST_F(DrawingTest, MessageBoxLayoutAndRestore) {
  PaintPattern();
  const std::vector<std::uint8_t> before = Screen();
  // Two lines, the longest 20 characters: W = 480, H = 124, at (272, 188).
  ShowUntilKeyWait({"", "Twenty characters ok", "\xFE", ""});
  EXPECT_EQ(Pixel(272, 188), 12);
  EXPECT_EQ(Pixel(272 + 480, 188 + 124), 12);
  EXPECT_EQ(Pixel(271, 188), before[188 * 1024 + 271]);
  EXPECT_EQ(Pixel(272 + 481, 188), before[188 * 1024 + 753]);
  EXPECT_EQ(Pixel(272 + 9, 188 + 40), 6);
  EXPECT_EQ(Pixel(272 + 13, 188 + 40), 12);
  EXPECT_EQ(Pixel(272 + 21, 188 + 40), 6);
  EXPECT_EQ(Pixel(272 + 25, 188 + 40), 15);
  // Line 1 drawn at y = top + 30 in colour 4, centred on 512 at spacing 10.
  EXPECT_EQ(Pixel(512 - 200 + 3, 188 + 30), 4);
  EXPECT_EQ(Pixel(512 - 200 + 2, 188 + 30), 15);

  Boot("x");
  lib::GfxSetFont(std::span<const std::int16_t>(font_), 0, 14, 16);
  PaintPattern();
  lib::GfxSetCharAdvance(13);
  lib::GfxSetColor(5);
  std::vector<std::string> lines = {"ignored", "Twenty characters ok", "\xFE", "Press a key"};
  int key = 0;
  shell::ShowMessageBox(lines, key);
  EXPECT_EQ(key, 'x');
  EXPECT_EQ(Screen(), before);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "");
  // The caller's advance and colour come back.
  EXPECT_EQ(lib::GfxGetState().advance, 13);
  EXPECT_EQ(lib::GfxForeground(lib::GfxGetState()), 5);
}

TEST_F(DrawingTest, MessageBoxWithBlankFirstLineIsEmpty) {
  // The blank line's length counts: 80 + 20 x 3 wide, 60 high, at (442, 220).
  ShowUntilKeyWait({"", "   ", "never read"});
  EXPECT_EQ(Pixel(442, 220), 12);
  EXPECT_EQ(Pixel(442 + 140, 220 + 60), 12);
  EXPECT_EQ(Pixel(442 + 141, 220), 0);
  EXPECT_EQ(Pixel(442, 220 + 61), 0);
}

TEST_F(DrawingTest, MessageBoxShowsTenLinesAndNeverReadsTheEleventh) {
  std::vector<std::string> lines(1);
  for (int i = 1; i <= 10; ++i) lines.push_back("Line");
  lines.push_back(std::string(45, 'W'));  // line 11 would widen the box
  // Ten lines of 4 characters: W = 160, H = 380, at (432, 60).
  ShowUntilKeyWait(lines);
  EXPECT_EQ(Pixel(432, 60), 12);
  EXPECT_EQ(Pixel(431, 60), 0);
  EXPECT_EQ(Pixel(432 + 160, 60 + 380), 12);
  EXPECT_EQ(Pixel(432 + 161, 60), 0);
  // The tenth line at y = 60 + 320 - 2.
  EXPECT_EQ(Pixel(512 - 40 + 3, 60 + 318), 4);
}

TEST_F(DrawingTest, OverlongMessageLineKeepsTheBoxOnTheScreen) {
  PaintPattern();
  const std::vector<std::uint8_t> before = Screen();
  Boot("Esc");
  lib::GfxSetFont(std::span<const std::int16_t>(font_), 0, 14, 16);
  PaintPattern();
  std::vector<std::string> lines = {"", std::string(60, 'M')};
  int key = 0;
  shell::ShowMessageBox(lines, key);
  EXPECT_EQ(key, 27);
  EXPECT_EQ(Screen(), before);

  Boot("");
  lib::GfxSetFont(std::span<const std::int16_t>(font_), 0, 14, 16);
  ShowUntilKeyWait({"", std::string(60, 'M')});
  EXPECT_EQ(Pixel(0, 210), 12);
  EXPECT_EQ(Pixel(1023, 210), 12);
}

TEST_F(DrawingTest, DepthBoxPaintsBoxAndSlabOnly) {
  shell::DrawDepthBox(400, 200, 600, 300, 36, 6, 4);
  EXPECT_EQ(Pixel(500, 250), 4);  // the box itself
  EXPECT_EQ(Pixel(400, 200), 4);
  EXPECT_EQ(Pixel(600, 300), 4);
  EXPECT_EQ(Pixel(380, 280), 6);  // the slab along the left side
  EXPECT_EQ(Pixel(500, 320), 6);  // and along the bottom
  EXPECT_EQ(Pixel(601, 250), 0);  // nothing to the right
  EXPECT_EQ(Pixel(500, 199), 0);  // nothing above
  EXPECT_EQ(Pixel(363, 250), 0);  // nothing beyond the slab
  EXPECT_EQ(Pixel(500, 337), 0);
}

TEST_F(DrawingTest, HeaderBar) {
  const shell::ShellConfig config = LoadedConfig();
  PaintPattern();
  shell::DrawPuzzleHeader("07", "  Easy  12345", config, font_);
  // "Drop Lines  Easy  12345": 23 characters at spacing 11 around 512.
  const int left = 512 - 11 * 23 + 1 + 2;
  EXPECT_EQ(Pixel(left, 0), 12);
  EXPECT_EQ(Pixel(left - 1, 0), 6);
  EXPECT_EQ(Pixel(1023, 32), 6);
  EXPECT_EQ(Pixel(1023, 33), 0);
  EXPECT_EQ(Pixel(500, 700), 0);
  EXPECT_EQ(lib::GfxGetState().advance, 11);
  EXPECT_EQ(lib::GfxForeground(lib::GfxGetState()), 12);
}

TEST_F(DrawingTest, StandardPalette) {
  lib::GfxSetMode(3);
  shell::SetStandardPalette();
  const int expected[16] = {0, 1, 2, 3, 4, 5, 38, 7, 56, 9, 18, 27, 36, 45, 54, 63};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(platform::machine().PaletteRegister(i), expected[i]) << i;
  }
}

}  // namespace
}  // namespace shell_test
