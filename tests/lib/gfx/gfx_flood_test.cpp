// Flood fill: bounds, seeds, the pattern order and the searches that must end.
#include "gfx_fixture.h"

namespace gfxtest {
namespace {

TEST_F(GfxTest, FillStaysInsideABox) {
  lib::GfxSetColor(15);
  lib::GfxFrameBox(100, 100, 200, 150, 2);
  lib::GfxSetColor(4);
  lib::GfxFloodFill(150, 120, 0);
  EXPECT_EQ(At(101, 101), 4);
  EXPECT_EQ(At(199, 149), 4);
  EXPECT_EQ(At(100, 120), 15);
  EXPECT_EQ(At(99, 120), 0);
  EXPECT_EQ(At(150, 151), 0);
  EXPECT_EQ(CountLit(), 101 * 51);
}

TEST_F(GfxTest, FillSeedsThatDrawNothing) {
  lib::GfxSetColor(3);
  Set(10, 10, 5);
  lib::GfxFloodFill(10, 10);  // a non-zero pixel
  lib::GfxFloodFill(-1, 10);
  lib::GfxFloodFill(10, 768);
  lib::GfxFloodFill(1024, 0);
  EXPECT_EQ(CountLit(), 1);
}

TEST_F(GfxTest, FillSeededOnTheBottomRowFillsUpwardsOnly) {
  lib::GfxSetColor(15);
  lib::GfxLine(0, 700, 1023, 700, 2);
  lib::GfxSetColor(2);
  lib::GfxFloodFill(500, 767);
  EXPECT_EQ(At(0, 767), 2);
  EXPECT_EQ(At(1023, 701), 2);
  EXPECT_EQ(At(10, 699), 0);
  EXPECT_EQ(CountLit(), 1024 * 68);
}

TEST_F(GfxTest, FillOfTheWholeEmptyScreen) {
  lib::GfxSetColor(6);
  lib::GfxFloodFill(512, 384);
  EXPECT_EQ(CountLit(), 1024 * 768);
}

TEST_F(GfxTest, FillPatternRunsOnAcrossTheSeedRow) {
  lib::GfxSetColor(15);
  lib::GfxFrameBox(0, 0, 17, 9, 2);
  lib::GfxSetColor(1);
  // Rows take 01h, 02h, 04h, 08h from the row below the seed; above it the reverse.
  lib::GfxSetFillPattern(std::string("\x01\x02\x04\x08", 4));
  lib::GfxFloodFill(8, 5);
  auto rowByte = [](int y) {
    int b = 0;
    for (int x = 8; x < 16; ++x)
      if (At(x, y) == 1) b |= 0x80 >> (x - 8);
    return b;
  };
  EXPECT_EQ(rowByte(5), 0x08);  // seed row: the last byte
  EXPECT_EQ(rowByte(4), 0x04);
  EXPECT_EQ(rowByte(3), 0x02);
  EXPECT_EQ(rowByte(2), 0x01);
  EXPECT_EQ(rowByte(1), 0x08);
  EXPECT_EQ(rowByte(6), 0x01);  // below: the first byte
  EXPECT_EQ(rowByte(7), 0x02);
  EXPECT_EQ(rowByte(8), 0x04);
  EXPECT_EQ(lib::GfxGetState().fillPatternLength, 0);
  EXPECT_EQ(lib::GfxGetState().spanPattern, 0xFF);
}

TEST_F(GfxTest, RightwardSearchForTheLeftEndStopsAtTheEdge) {
  // Going up, the span reaches column 0 of row 200; row 199 is a wall up to the right edge,
  // so the search for that row's left end finds nothing and the upward pass ends there.
  lib::GfxSetColor(15);
  lib::GfxLine(0, 199, 1023, 199, 2);
  lib::GfxLine(1, 200, 1023, 200, 2);
  lib::GfxLine(2, 201, 2, 300, 2);
  lib::GfxSetColor(3);
  lib::GfxFloodFill(1, 250);
  EXPECT_EQ(At(1, 201), 3);
  EXPECT_EQ(At(0, 200), 3);
  EXPECT_EQ(At(0, 199), 15);
  EXPECT_EQ(At(0, 198), 0);
  EXPECT_EQ(At(5, 250), 0);    // right of the wall: another run of those rows
  EXPECT_EQ(At(500, 400), 3);  // below the wall the rows are open to the right edge
}

}  // namespace
}  // namespace gfxtest
