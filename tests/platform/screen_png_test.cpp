#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <span>
#include <string>

#include "platform/console_font.h"
#include "platform/machine.h"
#include "platform/png_writer.h"
#include "png_decode.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

class ScreenPng : public testing::Test {
 protected:
  void SetUp() override {
    path_ = (scratch_.path() / "screen.png").string();
    machine().BootInProcess("");
  }

  platform_test::DecodedPng WriteAndDecode() {
    EXPECT_TRUE(machine().WriteScreenPng(path_));
    std::string why;
    auto png = platform_test::DecodePngFile(path_, &why);
    EXPECT_TRUE(png.has_value()) << why;
    return png.value_or(platform_test::DecodedPng{});
  }

  testsupport::ScratchDir scratch_;
  std::string path_;
};

TEST_F(ScreenPng, GraphicsModeHoldsThePaletteIndicesAndTheirCurrentColours) {
  Machine& m = machine();
  m.SetVideoMode(kModeSvga16);
  for (int y = 0; y < kScreenHeight; y += 3) {
    for (int x = 0; x < kScreenWidth; x += 7) m.Pixels()[y * kScreenWidth + x] = static_cast<std::uint8_t>((x + y) % 16);
  }
  m.SetPaletteRegister(0, 0x01);  // the programs' blue background
  m.SetPaletteRegister(6, 0x00);
  const auto png = WriteAndDecode();
  ASSERT_EQ(png.width, kScreenWidth);
  ASSERT_EQ(png.height, kScreenHeight);
  ASSERT_EQ(png.palette.size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(png.palette[i], EgaToRgb(m.PaletteRegister(i))) << i;
  EXPECT_EQ(png.palette[0], 0x0000AAu);
  EXPECT_EQ(png.palette[6], 0x000000u);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(png.At(x, y), m.Pixel(x, y)) << x << "," << y;
  }
}

// The text screen drawn cell by cell with the BIOS 8 x 16 font: glyph pixels in the
// attribute's foreground, the rest in its background.
TEST_F(ScreenPng, TextModeIsTheTextSurfaceInTheRomFont) {
  Machine& m = machine();
  m.SetVideoMode(kModeText);
  m.Text(2, 3) = {'A', 0x1E};
  m.Text(0, 0) = {0xDB, 0x4F};   // full block
  m.Text(24, 79) = {0x01, 0x9C};  // blinking attribute: background stays dark
  m.Text(10, 40) = {' ', 0x70};
  m.SetPaletteRegister(14, 0x3F);
  const auto png = WriteAndDecode();
  ASSERT_EQ(png.width, 640);
  ASSERT_EQ(png.height, 400);
  EXPECT_EQ(png.palette[14], 0xFFFFFFu);
  const std::span<const std::uint8_t> font = RomFont(16);
  ASSERT_EQ(font.size(), 256u * 16);
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < kTextCols; ++col) {
      const TextCell cell = m.Text(row, col);
      const int fg = cell.attr & 15, bg = (cell.attr >> 4) & 7;
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
          const int want = (font[cell.ch * 16u + y] & (0x80 >> x)) ? fg : bg;
          ASSERT_EQ(png.At(col * 8 + x, row * 16 + y), want) << "cell " << row << "," << col;
        }
      }
    }
  }
  // With the font present, the full block fills its cell and 'A' shows.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) ASSERT_EQ(png.At(x, y), 15) << "install console-setup-linux";
  }
  int lit = 0;
  for (int y = 32; y < 48; ++y) {
    for (int x = 24; x < 32; ++x) lit += png.At(x, y) == 14;
  }
  EXPECT_GT(lit, 10);
}

TEST_F(ScreenPng, BlinkOffGivesBrightBackgrounds) {
  Machine& m = machine();
  m.SetBlink(false);
  m.Text(0, 0) = {' ', 0x9C};
  const auto png = WriteAndDecode();
  EXPECT_EQ(png.At(0, 0), 9);
}

TEST_F(ScreenPng, UnwritablePathIsReported) {
  EXPECT_FALSE(machine().WriteScreenPng(testing::TempDir() + "no-such-dir/x/screen.png"));
  EXPECT_FALSE(machine().WriteScreenPng(""));
}

// Every byte of code page 437 that shows a symbol finds one in the 16-row console fonts.
TEST(ConsoleFontTest, EveryVisibleByteHasAGlyph) {
  const std::span<const std::uint8_t> font = RomFont(16);
  ASSERT_EQ(font.size(), 256u * 16);
  for (int ch = 0; ch < 256; ++ch) {
    int bits = 0;
    for (std::uint8_t row : font.subspan(ch * 16u, 16)) bits += row != 0;
    const bool blank = ch == 0 || ch == ' ' || ch == 0xFF;
    if (blank) {
      EXPECT_EQ(bits, 0) << ch;
    } else {
      EXPECT_GT(bits, 0) << ch;
    }
  }
  // Box drawing lines meet the cell edges: the double vertical line 0xBA runs top to bottom.
  EXPECT_NE(font[0xBA * 16 + 0], 0);
  EXPECT_NE(font[0xBA * 16 + 15], 0);
}

// A small PSF2 file: three 8x16 glyphs; glyph 1 also stands for a sequence, which is no
// single character and must not be taken.
std::vector<std::uint8_t> Psf2Fixture() {
  std::vector<std::uint8_t> d = {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0, 0, 32, 0, 0, 0, 1, 0, 0, 0,
                                 3,    0,    0,    0,    16, 0, 0, 0, 16, 0, 0, 0, 8, 0, 0, 0};
  for (int g = 0; g < 3; ++g) {
    for (int r = 0; r < 16; ++r) d.push_back(static_cast<std::uint8_t>(0x10 * (g + 1) + r));
  }
  const std::vector<std::uint8_t> table = {
      'A', 0xFF,                                          // glyph 0: A
      0xE2, 0x96, 0x91, 0xFE, 'x', 0xCC, 0x81, 0xFF,      // glyph 1: U+2591, sequence x + U+0301
      'B', 0xC3, 0xA5, 0xFF,                              // glyph 2: B and U+00E5
  };
  d.insert(d.end(), table.begin(), table.end());
  return d;
}

TEST(ConsoleFontTest, Psf2GlyphsAndUnicodeTable) {
  const auto d = Psf2Fixture();
  const auto font = ParsePsf(d);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->count, 3);
  EXPECT_EQ(font->height, 16);
  EXPECT_EQ(font->glyphOf.at(U'A'), 0);
  EXPECT_EQ(font->glyphOf.at(U'\u2591'), 1);
  EXPECT_EQ(font->glyphOf.at(U'B'), 2);
  EXPECT_EQ(font->glyphOf.at(U'\u00E5'), 2);
  EXPECT_EQ(font->glyphOf.count(U'x'), 0u);
  EXPECT_EQ(font->Glyph(2)[5], 0x35);

  // Code page 437 takes each glyph through Unicode: 0xB0 is U+2591, 0x86 is U+00E5.
  const PsfFont fonts[] = {*font};
  const Cp437Font cp = BuildCp437Font(fonts, 16);
  EXPECT_TRUE(cp.loaded);
  ASSERT_EQ(cp.bytes.size(), 256u * 16);
  EXPECT_EQ(cp.bytes['A' * 16 + 0], 0x10);
  EXPECT_EQ(cp.bytes[0xB0 * 16 + 3], 0x23);
  EXPECT_EQ(cp.bytes[0x86 * 16 + 15], 0x3F);
  EXPECT_EQ(cp.bytes['C' * 16 + 0], 0);  // not in the font: blank
  // A font of another height gives nothing to a set of this one.
  EXPECT_FALSE(BuildCp437Font(fonts, 14).loaded);
}

TEST(ConsoleFontTest, Psf1WithUnicodeTable) {
  std::vector<std::uint8_t> d = {0x36, 0x04, 0x02, 16};
  for (int g = 0; g < 256; ++g) {
    for (int r = 0; r < 16; ++r) d.push_back(static_cast<std::uint8_t>(g));
  }
  for (int g = 0; g < 256; ++g) {
    if (g == 7) {  // glyph 7: U+25D8 and, after a sequence mark, a pair to be ignored
      for (std::uint16_t v : {0x25D8, 0xFFFE, 0x0041, 0x0301}) {
        d.push_back(static_cast<std::uint8_t>(v));
        d.push_back(static_cast<std::uint8_t>(v >> 8));
      }
    }
    d.push_back(0xFF);
    d.push_back(0xFF);
  }
  const auto font = ParsePsf(d);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->count, 256);
  EXPECT_EQ(font->glyphOf.at(U'\u25D8'), 7);
  EXPECT_EQ(font->glyphOf.count(U'A'), 0u);
}

TEST(ConsoleFontTest, DamagedFilesAreRefused) {
  auto d = Psf2Fixture();
  EXPECT_FALSE(ParsePsf(std::span<const std::uint8_t>(d.data(), 32 + 40)).has_value());  // cut in the glyphs
  EXPECT_FALSE(ParsePsf(std::span<const std::uint8_t>(d.data(), 10)).has_value());
  d[0] = 0;
  EXPECT_FALSE(ParsePsf(d).has_value());
  const std::vector<std::uint8_t> psf1Short = {0x36, 0x04, 0x00, 16, 1, 2, 3};
  EXPECT_FALSE(ParsePsf(psf1Short).has_value());
  // A Unicode table cut inside a character ends the table without reading past the data.
  auto cut = Psf2Fixture();
  cut.resize(cut.size() - 2);
  EXPECT_TRUE(ParsePsf(cut).has_value());
}

}  // namespace
}  // namespace platform
