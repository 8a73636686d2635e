// Raster operations on one pixel, solid and through fill patterns and line styles.
#include "gfx_fixture.h"

namespace gfxtest {
namespace {

// One raster-operation code and the pixel it must leave when the screen pixel is 6 and the colour
// byte is 3Ah.
struct RopCase {
  int rop;
  std::uint8_t expected;  // screen 0b0110 (6), foreground 0b1010 (10), background 0b0011 (3)
};

class RasterTable : public GfxTest, public ::testing::WithParamInterface<RopCase> {};

TEST_P(RasterTable, SolidPixel) {
  const RopCase c = GetParam();
  // 3Ah splits into foreground 10 (low nibble) and background 3 (high nibble).
  lib::GfxSetColor(0x3A);
  Set(100, 100, 6);
  // A line whose ends coincide draws exactly one pixel, so the operation acts on (100,100) alone.
  lib::GfxLine(100, 100, 100, 100, c.rop);
  EXPECT_EQ(At(100, 100), c.expected) << "rop " << c.rop;
}

// Positive codes use the foreground: 0 is XOR, 1 and 2 replace, 3 is OR, and 4 and above are AND;
// negative codes do the same with the background, so 0x1FF reads as -1, 0xFE as -2, 0x102 as 2 and
// 0x80 as -128.
INSTANTIATE_TEST_SUITE_P(
    Values, RasterTable,
    ::testing::Values(RopCase{0, 6 ^ 10}, RopCase{1, 10}, RopCase{2, 10}, RopCase{3, 6 | 10},
                      RopCase{4, 6 & 10}, RopCase{5, 6 & 10}, RopCase{100, 6 & 10},
                      RopCase{-1, 3}, RopCase{-2, 3}, RopCase{-3, 6 | 3}, RopCase{-4, 6 & 3},
                      RopCase{-9, 6 & 3},
                      // only the low 8 bits count, read as signed
                      RopCase{0x100, 6 ^ 10}, RopCase{0x1FF, 3}, RopCase{0xFE, 3},
                      RopCase{0x102, 10}, RopCase{0x80, 6 & 3}));

TEST_F(GfxTest, XorTwiceRestoresTheScreen) {
  lib::GfxSetColor(11);
  Set(20, 20, 5);
  // Each box is XORed twice, with its corners given in either order, so every pixel returns to its
  // old value and only the preset (20,20) stays lit.
  lib::GfxFillBox(20, 10, 10, 5, 0);
  lib::GfxFillBox(10, 5, 20, 20, 0);
  lib::GfxFillBox(20, 10, 10, 5, 0);
  lib::GfxFillBox(10, 5, 20, 20, 0);
  EXPECT_EQ(At(20, 20), 5);
  EXPECT_EQ(CountLit(), 1);
}

// Pattern AAh (pixels at even columns) over a screen of 6, foreground 10, background 3.
struct PatternCase {
  // onBit is expected where the pattern bit is set (even columns) and offBit where it is clear.
  int rop;
  std::uint8_t onBit, offBit;
};

class FillPatternTable : public GfxTest, public ::testing::WithParamInterface<PatternCase> {};

// With rops 1 and -1, zero bits take the other colour, and with 4 and -4 they are ANDed with it;
// the other codes leave zero bits unchanged.
TEST_P(FillPatternTable, ZeroBitsTakeTheOtherColourForOneAndFour) {
  const PatternCase c = GetParam();
  for (int x = 0; x < 16; ++x) Set(x, 0, 6);
  lib::GfxSetColor(0x3A);
  lib::GfxSetFillPattern(std::string("\xAA", 1));
  // The box covers columns 3 to 12; AAh lights even screen columns, so the pattern is aligned to
  // screen x and not to the box's left edge.
  lib::GfxFillBox(3, 0, 12, 0, c.rop);
  for (int x = 3; x <= 12; ++x) {
    EXPECT_EQ(At(x, 0), x % 2 == 0 ? c.onBit : c.offBit) << "rop " << c.rop << " x " << x;
  }
  EXPECT_EQ(At(2, 0), 6);
  EXPECT_EQ(At(13, 0), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FillPatternTable,
    ::testing::Values(PatternCase{0, 6 ^ 10, 6}, PatternCase{1, 10, 3}, PatternCase{2, 10, 6},
                      PatternCase{3, 6 | 10, 6}, PatternCase{4, 6 & 10, 6 & 3},
                      PatternCase{-1, 3, 10}, PatternCase{-2, 3, 6}, PatternCase{-3, 6 | 3, 6},
                      PatternCase{-4, 6 & 3, 6 & 10}));

TEST_F(GfxTest, FillPatternIsFixedToScreenColumnsAndRows) {
  lib::GfxSetColor(15);
  lib::GfxSetFillPattern(std::string("\x80\x01", 2));
  // Rows take pattern byte y mod 2, so even rows use 80h (columns where x mod 8 is 0) and odd rows
  // use 01h (x mod 8 is 7), all clipped to columns 5 to 20.
  lib::GfxFillBox(5, 10, 20, 13, 2);
  // Row 10 (the box's top) takes 80h: column 8 and 16; row 11 takes 01h: 7 and 15.
  EXPECT_EQ(Lit(), (std::set<Point>{{8, 10}, {16, 10}, {7, 11}, {15, 11}, {8, 12}, {16, 12},
                                    {7, 13}, {15, 13}}));
}

TEST_F(GfxTest, LineStyleZeroBitsReplaceWithTheOtherColourForRopOneOnly) {
  lib::GfxSetColor(0x3A);
  // C0h lights the first two pixels; for rop -1 set bits take background 3 and zero bits take
  // foreground 10, while rops 2 and 0 leave zero bits at the screen's 6.
  for (int rop : {1, 2, 0, -1}) {
    Clear();
    for (int x = 0; x < 8; ++x) Set(x, 50, 6);
    lib::GfxSetLineStyle(std::string("\xC0", 1));
    lib::GfxLine(0, 50, 7, 50, rop);
    const std::uint8_t on = rop == 0 ? (6 ^ 10) : rop < 0 ? 3 : 10;
    const std::uint8_t off = rop == 1 ? 3 : rop == -1 ? 10 : 6;
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x, 50), x < 2 ? on : off) << rop << " " << x;
  }
}

TEST_F(GfxTest, PatternWithLeadingZeroByteDrawsSolidAndEnds) {
  lib::GfxSetColor(9);
  // A pattern whose first byte is zero acts as no pattern, so the fill, the line, the XOR box and
  // the flood fill below all draw solid 9.
  lib::GfxSetFillPattern(std::string("\x00\xAA", 2));
  lib::GfxFillBox(0, 0, 7, 3, 2);
  lib::GfxSetLineStyle(std::string("\x00", 1));
  lib::GfxLine(0, 10, 30, 20, 2);
  lib::GfxSetFillPattern(std::string("\x00", 1));
  lib::GfxFillBox(100, 100, 120, 120, 0);  // XOR a box
  lib::GfxCircle(300, 300, 20, 2);
  lib::GfxSetFillPattern(std::string("\x00", 1));
  lib::GfxFloodFill(300, 300);
  EXPECT_EQ(At(3, 2), 9);
  EXPECT_EQ(At(0, 10), 9);
  EXPECT_EQ(At(30, 20), 9);
  EXPECT_EQ(At(110, 110), 9);
  EXPECT_EQ(At(300, 300), 9);
}

}  // namespace
}  // namespace gfxtest
