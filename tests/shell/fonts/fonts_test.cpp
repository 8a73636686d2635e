// FontA and FontB: the fixed glyphs, the 81 codes that draw, the cells they keep to,
// registration and drawing at both sizes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "lib/gfx/gfx.h"
#include "platform/machine.h"
#include "shell/fonts/fonts.h"

namespace {

// The 81 codes with glyphs: eight single codes, 43 to 63 (21 codes) and the 26 ASCII capitals and
// 26 small letters, so 8 + 21 + 26 + 26 = 81. Space (32) is not among them, so its glyph must stay
// blank.
std::set<int> DefinedCodes() {
  std::set<int> codes = {33, 34, 39, 40, 41, 92, 95, 246};
  for (int c = 43; c <= 63; ++c) codes.insert(c);
  for (int c = 65; c <= 90; ++c) codes.insert(c);
  for (int c = 97; c <= 122; ++c) codes.insert(c);
  return codes;
}

// FontArray keeps eight 16-bit entries per glyph, two rows in each: the even row in the low byte,
// the odd row in the high byte. Code 65 row 5 reads entry 65 * 8 + 2 = 522 and takes its high
// byte. The cast to uint16_t keeps a sign bit out of the shift.
std::uint8_t Row(const shell::FontArray& f, int code, int row) {
  const auto e = static_cast<std::uint16_t>(f[static_cast<std::size_t>(code * 8 + row / 2)]);
  return static_cast<std::uint8_t>(row % 2 == 0 ? e & 0xFF : e >> 8);
}

std::vector<std::uint8_t> Glyph(const shell::FontArray& f, int code, int rows) {
  std::vector<std::uint8_t> out;
  for (int r = 0; r < rows; ++r) out.push_back(Row(f, code, r));
  return out;
}

// FontB is loaded before FontA, so FontA is the registered font when each test begins.
// LoadingRegistersFontAndAdvance and the drawing tests rely on that order.
class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::machine().BootInProcess("");
    lib::GfxResetState();
    ASSERT_EQ(lib::GfxSetSvgaMode(1), -1);
    shell::LoadFontB(heightB_, fontB_);
    shell::LoadFontA(heightA_, fontA_);
  }
  int heightA_ = 0, heightB_ = 0;
  shell::FontArray fontA_, fontB_;
};

TEST_F(FontTest, FixedGlyphsAreExact) {
  using Bytes = std::vector<std::uint8_t>;
  struct Case {
    int code;
    Bytes a, b;
  };
  // Each case lists one glyph's rows, top row first, with bit 0x80 as the leftmost pixel: 14 rows
  // for FontA and 12 for FontB.
  const Case cases[] = {
      {'Q', {0, 0, 0x3C, 0x66, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xCB, 0x66, 0x3D, 0, 0},
       {0, 0, 0x38, 0x6C, 0xC6, 0xC6, 0xD6, 0xCE, 0x6C, 0x3A, 0, 0}},
      {'g', {0, 0, 0, 0, 0, 0x3E, 0x66, 0x66, 0x66, 0x66, 0x66, 0x3E, 0x06, 0x7C},
       {0, 0, 0, 0, 0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0x7C, 0x0C, 0x78}},
      {'0', {0, 0, 0x7C, 0xC6, 0xC6, 0xCE, 0xDE, 0xF6, 0xE6, 0xC6, 0xC6, 0x7C, 0, 0},
       {0, 0, 0x7C, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0x7C, 0, 0}},
      {246, {0, 0, 0, 0, 0x18, 0x18, 0, 0, 0xFF, 0, 0, 0x18, 0x18, 0},
       {0, 0, 0, 0, 0, 0x08, 0, 0x3E, 0, 0x08, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Glyph(fontA_, c.code, 14), c.a) << "FontA " << c.code;
    EXPECT_EQ(Glyph(fontB_, c.code, 12), c.b) << "FontB " << c.code;
  }
}

TEST_F(FontTest, OnlyTheEightyOneCodesDrawAndEachKeepsToItsCell) {
  ASSERT_EQ(fontA_.size(), 2048u);
  ASSERT_EQ(fontB_.size(), 2048u);
  const std::set<int> defined = DefinedCodes();
  ASSERT_EQ(defined.size(), 81u);
  struct Limits {
    const shell::FontArray* font;
    const char* name;
    int firstRow, lastRow;
    std::uint8_t columns;  // columns a glyph may use
  };
  // FontA may draw in rows 2 to 13 and in all eight columns. FontB may draw in rows 2 to 11 and
  // never in its rightmost column (mask 0xFE). All 16 rows of every slot are scanned, so the rows
  // past a font's last row must be zero.
  for (const Limits& l : {Limits{&fontA_, "A", 2, 13, 0xFF}, Limits{&fontB_, "B", 2, 11, 0xFE}}) {
    for (int code = 0; code < 256; ++code) {
      bool any = false;
      for (int r = 0; r < 16; ++r) {
        const std::uint8_t bits = Row(*l.font, code, r);
        any = any || bits != 0;
        if (r < l.firstRow || r > l.lastRow) {
          EXPECT_EQ(bits, 0) << l.name << " code " << code << " row " << r;
        }
        // The underscore alone may use all eight columns in either font.
        const std::uint8_t allowed = (code == '_') ? 0xFF : l.columns;
        EXPECT_EQ(bits & ~allowed, 0) << l.name << " code " << code << " row " << r;
      }
      // A glyph has a set bit exactly when its code is defined, so the other 175 of the 256 codes
      // must be all zero.
      EXPECT_EQ(any, defined.count(code) == 1) << l.name << " code " << code;
    }
  }
}

TEST_F(FontTest, CapitalsAndDigitsStandOnTheBaseline) {
  struct Limits {
    const shell::FontArray* font;
    int capTop, baseline;
  };
  // Capitals and digits must touch row 2 and the baseline row. The rows under the baseline are
  // left for descenders, and capitals other than Q must keep them empty; digits are not checked
  // there.
  for (const Limits& l : {Limits{&fontA_, 2, 11}, Limits{&fontB_, 2, 9}}) {
    for (int code = 'A'; code <= 'Z'; ++code) {
      EXPECT_NE(Row(*l.font, code, l.capTop), 0) << code;
      EXPECT_NE(Row(*l.font, code, l.baseline), 0) << code;
      if (code != 'Q') {
        EXPECT_EQ(Row(*l.font, code, l.baseline + 1), 0) << code;
      }
    }
    for (int code = '0'; code <= '9'; ++code) {
      EXPECT_NE(Row(*l.font, code, l.capTop), 0) << code;
      EXPECT_NE(Row(*l.font, code, l.baseline), 0) << code;
    }
  }
}

// Each loader registers its font: 14 rows and advance 9 for FontA, 12 rows and advance 8 for
// FontB. s is a reference, so after the reload it shows FontB's values, and GfxText then returns
// 12 where the FontA drawing returns 14.
TEST_F(FontTest, LoadingRegistersFontAndAdvance) {
  EXPECT_EQ(heightA_, 14);
  EXPECT_EQ(heightB_, 12);
  const lib::GfxState& s = lib::GfxGetState();
  EXPECT_EQ(s.fontRows, 14);  // FontA loaded last
  EXPECT_EQ(s.fontBytesPerGlyph, 16);
  EXPECT_EQ(s.advance, 9);
  shell::LoadFontB(heightB_, fontB_);
  EXPECT_EQ(s.fontRows, 12);
  EXPECT_EQ(s.advance, 8);
  EXPECT_EQ(lib::GfxText("x", 0, 0, 2), 12);
}

// Each cell is 9 pixels wide, FontA's advance: 8 glyph columns and a blank ninth column. The
// middle cell holds the space, so it stays 0. For xx = x + 20 the pixel is cell 2, column 2, lit
// only if bit 0x20 of that row of g is set.
TEST_F(FontTest, LetterBlankGDrawnInFontA) {
  lib::GfxSetColor(15);
  const int x = 200, y = 100;
  EXPECT_EQ(lib::GfxText("A g", x, y, 2), 14);
  const auto& m = platform::machine();
  for (int yy = y; yy < y + 14; ++yy) {
    for (int xx = x; xx < x + 27; ++xx) {
      const int cell = (xx - x) / 9, col = (xx - x) % 9;
      bool want = false;
      if (col < 8 && cell != 1) {
        const std::uint8_t bits = Row(fontA_, cell == 0 ? 'A' : 'g', yy - y);
        want = (bits & (0x80 >> col)) != 0;
      }
      EXPECT_EQ(m.Pixel(xx, yy), want ? 15 : 0) << xx << "," << yy;
    }
  }
  // x + 19 is cell 2, column 1. Row 13 of g in FontA is 0x7C, and its 0x40 bit is set.
  EXPECT_NE(m.Pixel(x + 18 + 1, y + 13), 0);  // the descender of g reaches row 13
}

// Every code in both strings except A is undefined. The strip is painted 3 first, so any
// background drawing would show. The first 18 pixels keep 3 while A lands at x 18, so each
// undefined code moved the pen one 9-pixel cell and drew nothing.
TEST_F(FontTest, UndefinedCodesAdvanceButLeaveTheScreen) {
  auto& m = platform::machine();
  for (int yy = 0; yy < 14; ++yy)
    for (int xx = 0; xx < 60; ++xx) m.Pixels()[yy * 1024 + xx] = 3;
  lib::GfxSetColor(15);
  lib::GfxText(std::string("\xB0\xB1\xFE \x01", 5), 0, 0, 2);
  lib::GfxText(std::string("\xB0\xB1", 2) + "A", 0, 0, 2);
  for (int yy = 0; yy < 14; ++yy)
    for (int xx = 0; xx < 18; ++xx) EXPECT_EQ(m.Pixel(xx, yy), 3) << xx << "," << yy;
  bool drawnAt18 = false;
  for (int yy = 0; yy < 14; ++yy)
    for (int xx = 18; xx < 26; ++xx) drawnAt18 = drawnAt18 || m.Pixel(xx, yy) == 15;
  EXPECT_TRUE(drawnAt18);
}

// Renders both fonts at both sizes, with the suite's palette, into a picture for people to
// look at, and checks it came out.
TEST_F(FontTest, SampleSheet) {
  lib::GfxSetPalette(0, 1);
  lib::GfxSetPalette(6, 0);
  std::string all;
  for (int c : DefinedCodes()) all.push_back(static_cast<char>(c));
  const std::string lines[] = {
      "The Quick Brown Fox Jumps Over The Lazy Dog!",
      "pack my box with five dozen liquor jugs? (yes)",
      "0123456789 + - / \\ = < > : ; , . ' \" _ \xF6",
  };
  int y = 20;
  for (int which = 0; which < 2; ++which) {
    if (which == 0) {
      shell::LoadFontA(heightA_, fontA_);
    } else {
      shell::LoadFontB(heightB_, fontB_);
    }
    const int h = which == 0 ? 14 : 12;
    lib::GfxSetColor(15);
    lib::GfxText(all, 10, y, 2);
    y += h + 6;
    for (const std::string& line : lines) {
      lib::GfxSetColor(14);
      lib::GfxText(line, 10, y, 2);
      y += h + 4;
    }
    for (const std::string& line : lines) {
      lib::GfxSetColor(10);
      lib::GfxTextLarge(line, 10, y, 2);
      y += 2 * h + 6;
    }
    lib::GfxSetColor(2);
    // The band is 2 * h + 10 rows high. The same line is drawn in colour 6 and then in 14 over it,
    // two pixels right and two up.
    lib::GfxFillBox(0, y, 1023, y + 2 * h + 10, 1);
    lib::GfxSetColor(6);
    lib::GfxTextLarge("Falling Phrase    Medium  A1234  Correctly Solved", 20, y + 7, 2);
    lib::GfxSetColor(14);
    lib::GfxTextLarge("Falling Phrase    Medium  A1234  Correctly Solved", 22, y + 5, 2);
    y += 2 * h + 24;
  }
  const std::string path =
      (std::filesystem::path(::testing::TempDir()) / "font_sample.png").string();
  ASSERT_TRUE(platform::machine().WriteScreenPng(path));
  // The size check only shows that a picture was written.
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
