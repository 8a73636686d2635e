// The BIOS character sets built from the console fonts, and the text screen drawn in the
// 16-row one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/console_font.h"
#include "platform/machine.h"
#include "platform/screen_image.h"

namespace platform {
namespace {

bool Blank(std::span<const std::uint8_t> glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t b) { return b == 0; });
}

class RomFontTest : public testing::TestWithParam<int> {};

TEST_P(RomFontTest, LettersAndBoxDrawingShowNulAndSpaceDoNot) {
  const int height = GetParam();
  const std::span<const std::uint8_t> font = RomFont(height);
  ASSERT_EQ(font.size(), 256u * height);
  auto glyph = [&](int ch) { return font.subspan(static_cast<std::size_t>(ch) * height, height); };
  for (int ch : {int{'A'}, int{'g'}, 0xC9}) EXPECT_FALSE(Blank(glyph(ch))) << "byte " << ch << ", install console-setup-linux";
  for (int ch : {0, int{' '}}) EXPECT_TRUE(Blank(glyph(ch))) << "byte " << ch;
  // 0xC9 (double top-left corner) reaches the bottom edge of its cell to join the line below.
  EXPECT_NE(glyph(0xC9)[height - 1], 0);
  // Built once: the same bytes on every call.
  EXPECT_EQ(RomFont(height).data(), font.data());
}

INSTANTIATE_TEST_SUITE_P(Heights, RomFontTest, testing::Values(8, 14, 16));

TEST(RomFontOther, HeightsTheBiosLacksAreEmpty) {
  for (int height : {0, -1, 1, 9, 15, 32}) EXPECT_TRUE(RomFont(height).empty()) << height;
}

// Without any readable font every glyph is blank, in the full size.
TEST(RomFontOther, NoFontGivesBlankGlyphs) {
  const Cp437Font font = BuildCp437Font({}, 14);
  EXPECT_FALSE(font.loaded);
  ASSERT_EQ(font.bytes.size(), 256u * 14);
  EXPECT_TRUE(Blank(font.bytes));
  EXPECT_FALSE(LoadPsfFile("/nonexistent/font.psf.gz").has_value());
}

// A font whose cell for a character is empty gives way to a later font that draws it.
TEST(RomFontOther, BlankGlyphFallsBackToTheNextFont) {
  auto font = [](std::uint8_t fill) {
    PsfFont f;
    f.width = 8;
    f.height = 8;
    f.rowBytes = 1;
    f.count = 2;
    f.bitmaps.assign(16, 0);
    std::fill(f.bitmaps.begin() + 8, f.bitmaps.end(), fill);
    f.glyphOf = {{U'\u00B6', 0}, {U'A', 1}};
    return f;
  };
  const std::vector<PsfFont> fonts = {font(0x11), font(0x22)};
  const Cp437Font cp = BuildCp437Font(fonts, 8);
  EXPECT_EQ(cp.bytes[0x14 * 8], 0);     // pilcrow: blank in both
  EXPECT_EQ(cp.bytes['A' * 8], 0x11);   // the first font wins when it draws the glyph
  std::vector<PsfFont> second = fonts;
  second[1].bitmaps[3] = 0x7E;          // now only the second draws the pilcrow
  EXPECT_EQ(BuildCp437Font(second, 8).bytes[0x14 * 8 + 3], 0x7E);
}

// The text screen draws every byte with exactly the 16-row set.
TEST(RomFontOther, TextScreenDrawsTheSixteenRowSet) {
  Machine& m = machine();
  m.BootInProcess("");
  m.SetVideoMode(kModeText);
  for (int ch = 0; ch < 256; ++ch) m.Text(ch / kTextCols, ch % kTextCols) = {static_cast<std::uint8_t>(ch), 0x0F};
  const IndexedImage img = RenderScreen(m, false);
  ASSERT_EQ(img.width, kTextPixelWidth);
  const std::span<const std::uint8_t> font = RomFont(16);
  for (int ch = 0; ch < 256; ++ch) {
    const int x0 = (ch % kTextCols) * 8, y0 = (ch / kTextCols) * 16;
    for (int r = 0; r < 16; ++r) {
      std::uint8_t drawn = 0;
      for (int i = 0; i < 8; ++i) {
        if (img.pixels[static_cast<std::size_t>(y0 + r) * img.width + x0 + i] == 15) drawn |= 0x80 >> i;
      }
      ASSERT_EQ(drawn, font[ch * 16u + r]) << "byte " << ch << " row " << r;
    }
  }
}

}  // namespace
}  // namespace platform
