// Graphic text: placement, advance, the count of characters that fit, sizes, raster
// operations and the registered font.
#include <array>
#include <set>
#include <span>
#include <vector>

#include "gfx_fixture.h"

namespace gfxtest {
namespace {

// A font whose every glyph is a full 8 x rows block, so cells are easy to see.
std::vector<std::uint8_t> BlockFont(int rows, int bytesPerGlyph) {
  std::vector<std::uint8_t> f(256 * bytesPerGlyph, 0);
  for (int c = 1; c < 256; ++c)
    for (int r = 0; r < rows; ++r) f[c * bytesPerGlyph + r] = 0xFF;
  return f;  // code 0 stays empty
}

class TextTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    font_ = BlockFont(14, 16);
    lib::GfxSetFont(font_, 0, 14, 16);
    lib::GfxSetColor(15);
  }
  std::vector<std::uint8_t> font_;
};


TEST_F(TextTest, CharactersStandAdvanceApart) {
  lib::GfxSetCharAdvance(9);
  EXPECT_EQ(lib::GfxText("AB", 100, 50, 2), 14);
  std::set<Point> expected;
  for (int y = 50; y <= 63; ++y) {
    for (int x = 100; x <= 107; ++x) expected.insert({x, y});
    for (int x = 109; x <= 116; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(Lit(), expected);
}

TEST_F(TextTest, OnlyTheCharactersThatFitAreDrawn) {
  struct Case {
    int x, advance;
    bool large;
    int cells;
  };
  for (const Case c : {Case{1000, 8, false, 3}, Case{1000, 8, true, 1}, Case{1016, 8, false, 1},
                       Case{1017, 8, false, 0}, Case{1024, 8, false, 0}, Case{0, 8, false, 128},
                       Case{992, 16, true, 1}}) {
    Clear();
    lib::GfxSetCharAdvance(c.advance);
    const std::string text(200, 'X');
    if (c.large) {
      lib::GfxTextLarge(text, c.x, 0, 2);
    } else {
      lib::GfxText(text, c.x, 0, 2);
    }
    const int per = c.large ? 16 * 28 : 8 * 14;
    EXPECT_EQ(CountLit(), c.cells * per) << c.x << " adv " << c.advance;
  }
}

TEST_F(TextTest, LargeTextDoublesBothWays) {
  lib::GfxSetCharAdvance(9);
  EXPECT_EQ(lib::GfxTextLarge("AA", 100, 50, 2), 14);
  EXPECT_EQ(At(100, 50), 15);
  EXPECT_EQ(At(115, 77), 15);
  EXPECT_EQ(At(116, 50), 0);
  EXPECT_EQ(At(100, 78), 0);
  EXPECT_EQ(At(117, 60), 0);
  EXPECT_EQ(At(118, 60), 15);  // the second character starts 2 x 9 further
  EXPECT_EQ(CountLit(), 2 * 16 * 28);
}

TEST_F(TextTest, WideTextDoublesWidthOnly) {
  lib::GfxTextWide("A", 10, 10, 2);
  EXPECT_EQ(CountLit(), 16 * 14);
  EXPECT_EQ(At(25, 23), 15);
}

TEST_F(TextTest, RasterOperationsOfText) {
  std::vector<std::uint8_t> f(256 * 16, 0);
  f['L' * 16 + 0] = 0xF0;  // one row: left half set
  lib::GfxSetFont(f, 0, 2, 16);
  lib::GfxSetColor(0x1E);  // foreground 14, background 1
  struct Case {
    int rop;
    std::uint8_t on, off;  // over a screen of 6
  };
  for (const Case c : {Case{0, 6 ^ 14, 6}, Case{1, 14, 1}, Case{2, 14, 6}, Case{5, 14, 6},
                       Case{-1, 1, 14}, Case{-2, 1, 6}, Case{-7, 1, 6}}) {
    for (int x = 0; x < 24; ++x)
      for (int y = 0; y < 2; ++y) Set(x, y, 6);
    lib::GfxText("L", 3, 0, c.rop);
    for (int x = 3; x < 7; ++x) EXPECT_EQ(At(x, 0), c.on) << c.rop << " " << x;
    for (int x = 7; x < 11; ++x) EXPECT_EQ(At(x, 0), c.off) << c.rop << " " << x;
    for (int x = 3; x < 11; ++x) EXPECT_EQ(At(x, 1), c.off) << c.rop << " row 1 " << x;
    EXPECT_EQ(At(2, 0), 6);
    EXPECT_EQ(At(11, 0), 6);
  }
}

TEST_F(TextTest, EmptyGlyphAdvancesWithoutDrawing) {
  lib::GfxSetCharAdvance(9);
  const std::string text("A\0A", 3);  // code 0 of the block font is empty
  lib::GfxText(text, 0, 0, 2);
  EXPECT_EQ(At(9, 0), 0);
  EXPECT_EQ(At(18, 0), 15);
  EXPECT_EQ(CountLit(), 2 * 8 * 14);
}

TEST_F(TextTest, TextBeyondTheBottomOrRightDrawsNothing) {
  lib::GfxText("ABC", 0, 769, 2);
  lib::GfxText("ABC", 0, 768, 2);
  lib::GfxText("ABC", 1025, 0, 2);
  EXPECT_EQ(CountLit(), 0);
  lib::GfxText("A", 0, 760, 2);  // rows below the last screen row are dropped
  EXPECT_EQ(CountLit(), 8 * 8);
  Clear();
  lib::GfxText("AB", -4, -3, 2);  // partly above and left of the screen
  EXPECT_EQ(CountLit(), (4 + 8) * 11);
}

TEST_F(TextTest, RegisteredFontIsACopy) {
  std::vector<std::uint8_t> f = BlockFont(10, 10);
  lib::GfxSetFont(f, 0, 10, 10);
  f.assign(f.size(), 0);
  f.clear();
  f.shrink_to_fit();  // the caller's table is gone
  EXPECT_EQ(lib::GfxText("Z", 0, 0, 2), 10);
  EXPECT_EQ(CountLit(), 8 * 10);
}

TEST_F(TextTest, ShortOrOffsetTablesReadAsEmptyBeyondTheirEnd) {
  std::vector<std::uint8_t> f(4 * 16, 0xFF);  // four glyphs; from offset 16 on, three
  lib::GfxSetFont(f, 16, 14, 16);  // offset: glyph c is at 16 + 16c
  lib::GfxText(std::string("\x02\x03\xFF", 3), 0, 0, 2);
  EXPECT_EQ(CountLit(), 8 * 14);  // glyph 2 whole, glyph 3 cut off, 255 empty
  Clear();
  lib::GfxSetFont(std::span<const std::uint8_t>(), 0, 14, 16);
  lib::GfxText("ABC", 0, 0, 2);
  EXPECT_EQ(CountLit(), 0);
  lib::GfxSetFont(f, 5000, 14, 16);
  lib::GfxText("ABC", 0, 0, 1);  // rop 1: background cells only
  EXPECT_EQ(CountLit(), 0);
}

TEST_F(TextTest, IntegerFontArrayHoldsTwoRowsAnElement) {
  std::vector<std::int16_t> f(2048, 0);
  f[8 * 'T'] = static_cast<std::int16_t>(0x0180);  // row 0 80h, row 1 01h
  lib::GfxSetFont(std::span<const std::int16_t>(f), 0, 12, 16);
  EXPECT_EQ(lib::GfxText("T", 40, 40, 2), 12);
  EXPECT_EQ(Lit(), (std::set<Point>{{40, 40}, {47, 41}}));
}

// The pixels glyph `c` of `font` (rows bytes a glyph) lights at (x, y).
std::set<Point> GlyphPixels(std::span<const std::uint8_t> font, int rows, int c, int x, int y) {
  std::set<Point> out;
  for (int r = 0; r < rows; ++r) {
    const std::uint8_t bits = font[static_cast<std::size_t>(c) * rows + r];
    for (int i = 0; i < 8; ++i)
      if (bits & (0x80 >> i)) out.insert({x + i, y + r});
  }
  return out;
}

TEST_F(GfxTest, RomFontsAreThereFromTheStart) {
  ASSERT_EQ(platform::RomFont(14).size(), 256u * 14);
  ASSERT_EQ(platform::RomFont(16).size(), 256u * 16);
  lib::GfxSetColor(15);
  EXPECT_EQ(lib::GfxText("A", 0, 0, 2), 14);  // the BIOS 8 x 14 font
  EXPECT_GT(CountLit(), 10);
  EXPECT_EQ(Lit(), GlyphPixels(platform::RomFont(14), 14, 'A', 0, 0));
  Clear();
  lib::GfxUseRomFont16();
  EXPECT_EQ(lib::GfxText("A", 0, 0, 2), 16);
  EXPECT_GT(CountLit(), 10);
  EXPECT_EQ(Lit(), GlyphPixels(platform::RomFont(16), 16, 'A', 0, 0));
  EXPECT_EQ(lib::GfxGetState().fontRows, 16);
  Clear();
  lib::GfxText(std::string(1, '\xDB'), 0, 0, 2);  // full block of code page 437
  EXPECT_EQ(CountLit(), 8 * 16);
}

TEST_F(GfxTest, TurnedTextUsesTheEightByEightFontTurned) {
  lib::GfxSetColor(15);
  // Code DFh is the upper half block: rows 0..3 set in the 8 x 8 font.
  const std::string half(1, '\xDF');
  EXPECT_EQ(lib::GfxTextDown(half, 100, 100, 2), 8);
  // Turned clockwise the top of the glyph faces right: columns 104..107.
  EXPECT_EQ(At(104, 100), 15);
  EXPECT_EQ(At(107, 107), 15);
  EXPECT_EQ(At(103, 100), 0);
  EXPECT_EQ(CountLit(), 32);
  Clear();
  lib::GfxTextUp(half, 100, 100, 2);  // placed at y - advance, top facing left
  EXPECT_EQ(At(100, 92), 15);
  EXPECT_EQ(At(103, 99), 15);
  EXPECT_EQ(At(104, 92), 0);
  EXPECT_EQ(CountLit(), 32);
  Clear();
  lib::GfxTextLargeDown(half + half, 100, 100, 2);  // 16 x 16 cells, 2 x advance apart
  EXPECT_EQ(CountLit(), 2 * 128);
  EXPECT_EQ(At(108, 116), 15);
  Clear();
  lib::GfxTextWideUp(half, 100, 100, 2);
  EXPECT_EQ(CountLit(), 64);
}

// Turned text takes its glyphs from the BIOS 8 x 8 set: 'g' turned clockwise, row r of the
// glyph becoming column 7 - r.
TEST_F(GfxTest, TurnedTextGlyphsComeFromTheRomEightByEightSet) {
  lib::GfxSetColor(15);
  const auto rom = platform::RomFont(8);
  ASSERT_EQ(rom.size(), 256u * 8);
  std::set<Point> want;
  for (const auto& [x, y] : GlyphPixels(rom, 8, 'g', 0, 0)) want.insert({200 + 7 - y, 300 + x});
  ASSERT_FALSE(want.empty());
  lib::GfxTextDown("g", 200, 300, 2);
  EXPECT_EQ(Lit(), want);
}

}  // namespace
}  // namespace gfxtest
