// Screen images: the byte-exact buffer, get and put with every raster operation, images
// at the screen edges and buffers that are too small.
#include <cstdlib>
#include <vector>

#include "gfx_fixture.h"

namespace gfxtest {
namespace {

// Colour 9 is binary 1001, so of the four plane bytes after the header, plane 3 (first) and plane
// 0 (last) carry bit 0x80.
TEST_F(GfxTest, OnePixelImageBytes) {
  Set(7, 9, 9);
  // The 0xEE fill shows that every byte is written.
  std::vector<std::uint8_t> buf(lib::GfxImageSize(7, 9, 7, 9), 0xEE);
  ASSERT_EQ(buf.size(), 9u);
  lib::GfxGetImage(buf, 7, 9, 7, 9);
  // Header bytes 0, 2 and 4 hold the row count, the bytes per row and the mask of bits used in
  // each row's last byte; bytes 1 and 3 are zero here.
  EXPECT_EQ(buf, (std::vector<std::uint8_t>{1, 0, 1, 0, 0x80, 0x80, 0x00, 0x00, 0x80}));
}

TEST_F(GfxTest, ImageHeaderAndPlaneOrder) {
  // Ten pixels wide: colours 0..9 from x = 3, row 2; row 3 all 15.
  for (int i = 0; i < 10; ++i) {
    Set(3 + i, 2, static_cast<std::uint8_t>(i));
    Set(3 + i, 3, 15);
  }
  std::vector<std::uint8_t> buf(lib::GfxImageSize(12, 3, 3, 2));
  // Ten pixels need two bytes per row, the second using two bits (mask 0xC0); two rows and four
  // planes add 16 bytes to the 5-byte header.
  ASSERT_EQ(buf.size(), 5u + 4 * 2 * 2);
  lib::GfxGetImage(buf, 12, 3, 3, 2);  // corners in any order
  const std::vector<std::uint8_t> expected = {
      2, 0, 2, 0, 0xC0,
      0x00, 0xC0, 0xFF, 0xC0,  // plane 3: 8 and 9 set in row 2
      0x0F, 0x00, 0xFF, 0xC0,  // plane 2: 4..7
      0x33, 0x00, 0xFF, 0xC0,  // plane 1: 2, 3, 6, 7
      0x55, 0x40, 0xFF, 0xC0,  // plane 0: odd values
  };
  EXPECT_EQ(buf, expected);
}

TEST_F(GfxTest, GetAndPutAtAnOddColumnRestoresExactly) {
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) Set(x, y, static_cast<std::uint8_t>((x * 7 + y * 3) % 16));
  std::vector<std::uint8_t> before(platform::machine().Pixels(),
                                   platform::machine().Pixels() + 1024 * 40);
  std::vector<std::int16_t> buf(32767);
  lib::GfxGetImage(std::span<std::int16_t>(buf), 3, 4, 21, 25);
  lib::GfxSetColor(12);
  // Paints over the rectangle so only a faithful put can bring the pattern back.
  lib::GfxFillBox(3, 4, 21, 25, 1);
  // Operation 2 replaces; x = 3 is off a byte boundary.
  lib::GfxPutImage(std::span<const std::int16_t>(buf), 3, 4, 2);
  std::vector<std::uint8_t> after(platform::machine().Pixels(),
                                  platform::machine().Pixels() + 1024 * 40);
  EXPECT_EQ(after, before);
}

// Many rectangles, positions and raster operations against a pixel-by-pixel model.
TEST_F(GfxTest, GetAndPutMatchAPixelModel) {
  std::uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  std::uint8_t* screen = platform::machine().Pixels();
  for (int i = 0; i < 1024 * 768; ++i) screen[i] = static_cast<std::uint8_t>(next(16));
  std::vector<std::uint8_t> buf(70000);
  for (int round = 0; round < 60; ++round) {
    const int w = 1 + next(45), h = 1 + next(6);
    // Positions run from -40 to 1059 and from -20 to 779, so gets and puts cross every screen
    // edge.
    const int gx = next(1100) - 40, gy = next(800) - 20;
    lib::GfxGetImage(buf, gx, gy, gx + w - 1, gy + h - 1);
    std::vector<std::uint8_t> image(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int sx = gx + x, sy = gy + y;
        const bool on = sx >= 0 && sx < 1024 && sy >= 0 && sy < 768;
        // Off-screen source pixels are modelled as 0, which is what get stores.
        image[y * w + x] = on ? screen[sy * 1024 + sx] : 0;
      }
    const int px = next(1100) - 40, py = next(800) - 20, rop = next(11) - 5;
    std::vector<std::uint8_t> want(screen, screen + 1024 * 768);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int sx = px + x, sy = py + y;
        if (sx < 0 || sx >= 1024 || sy < 0 || sy >= 768) continue;
        std::uint8_t v = image[y * w + x];
        // Negative operations invert the image's four bits first; then 0 XORs, 1 and 2 replace, 3
        // ORs, and 4 or more ANDs.
        if (rop < 0) v ^= 15;
        std::uint8_t& d = want[sy * 1024 + sx];
        const int op = std::abs(rop);
        d = op == 0 ? d ^ v : op <= 2 ? v : op == 3 ? d | v : d & v;
      }
    lib::GfxPutImage(buf, px, py, rop);
    ASSERT_EQ(std::vector<std::uint8_t>(screen, screen + 1024 * 768), want)
        << "round " << round << " get " << gx << "," << gy << " " << w << "x" << h << " put "
        << px << "," << py << " rop " << rop;
  }
}

// Replace writes all three image pixels, zeros included, and leaves the rest of the row at 9.
TEST_F(GfxTest, PutChangesOnlyTheImagePixels) {
  Set(0, 0, 5);
  std::vector<std::uint8_t> buf(64);
  lib::GfxGetImage(buf, 0, 0, 2, 0);  // 3 pixels: 5, 0, 0
  for (int x = 0; x < 16; ++x) Set(x, 10, 9);
  lib::GfxPutImage(buf, 5, 10, 1);
  for (int x = 0; x < 16; ++x) {
    const std::uint8_t want = x == 5 ? 5 : (x == 6 || x == 7) ? 0 : 9;
    EXPECT_EQ(At(x, 10), want) << x;
  }
}

// One table row: a raster operation and the expected result when an image pixel of 10 is put over
// a screen pixel of 6.
struct PutCase {
  int rop;
  std::uint8_t result;  // image pixel 10 over screen 6
};

class PutTable : public GfxTest, public ::testing::WithParamInterface<PutCase> {};

TEST_P(PutTable, Combines) {
  const PutCase c = GetParam();
  Set(0, 0, 10);
  std::vector<std::uint8_t> buf(16);
  lib::GfxGetImage(buf, 0, 0, 0, 0);
  Set(50, 50, 6);
  lib::GfxPutImage(buf, 50, 50, c.rop);
  EXPECT_EQ(At(50, 50), c.result) << c.rop;
}

// 10 is binary 1010 and its inversion is 0101, which is 5. The table expects 9 to act as 4, -20 as
// -4 and 0x1FF as -1.
INSTANTIATE_TEST_SUITE_P(Values, PutTable,
                         ::testing::Values(PutCase{0, 6 ^ 10}, PutCase{1, 10}, PutCase{2, 10},
                                           PutCase{3, 6 | 10}, PutCase{4, 6 & 10},
                                           PutCase{9, 6 & 10}, PutCase{-1, 5}, PutCase{-2, 5},
                                           PutCase{-3, 6 | 5}, PutCase{-4, 6 & 5},
                                           PutCase{-20, 6 & 5}, PutCase{0x1FF, 5}));

TEST_F(GfxTest, PutTwiceWithXorRestoresAndInvertedZeroPaintsWhite) {
  std::vector<std::uint8_t> buf(200);
  Set(1, 1, 3);
  // A 10 x 5 image whose only lit pixel is the 3 at (1,1).
  lib::GfxGetImage(buf, 0, 0, 9, 4);
  Set(101, 101, 12);
  lib::GfxPutImage(buf, 100, 100, 0);
  // The second XOR cancels the first, leaving only the two pixels set directly.
  lib::GfxPutImage(buf, 100, 100, 0);
  EXPECT_EQ(At(101, 101), 12);
  EXPECT_EQ(CountLit(), 2);
  // Inverted replace turns each 0 in the image into 15 and the 3 into 12.
  lib::GfxPutImage(buf, 100, 100, -1);
  EXPECT_EQ(At(100, 100), 15);
  EXPECT_EQ(At(101, 101), 12);  // 3 inverted
}

TEST_F(GfxTest, ImagesPartlyOffTheScreen) {
  lib::GfxSetColor(7);
  lib::GfxFillBox(1016, 760, 1023, 767, 1);
  std::vector<std::uint8_t> buf(lib::GfxImageSize(1016, 760, 1031, 775));
  // The 16 x 16 request holds the 8 x 8 block of colour 7 in its top-left quarter.
  lib::GfxGetImage(buf, 1016, 760, 1031, 775);  // off-screen pixels are stored as 0
  // 16 rows of 2 bytes each.
  EXPECT_EQ(buf[0], 16);
  EXPECT_EQ(buf[2], 2);
  const std::size_t plane = 16 * 2;
  for (int row = 0; row < 16; ++row) {
    // Colour 7 has plane 0 set, so the first byte of each on-screen row is full and the second is
    // empty.
    EXPECT_EQ(buf[5 + 3 * plane + row * 2], row < 8 ? 0xFF : 0x00) << row;  // plane 0
    EXPECT_EQ(buf[5 + 3 * plane + row * 2 + 1], 0x00) << row;
  }
  // The quarter that lands is the image's zero part, so replace leaves the corner at 0.
  lib::GfxPutImage(buf, -8, -8, 1);  // only the lower-right quarter lands on the screen
  EXPECT_EQ(At(0, 0), 0);
  EXPECT_EQ(At(7, 7), 0);
  // At -4 the block's lower-right 4 x 4 lands on 0..3, and the zeros after it cover 4..7.
  lib::GfxPutImage(buf, -4, -4, 1);
  EXPECT_EQ(At(0, 0), 7);
  EXPECT_EQ(At(3, 3), 7);
  EXPECT_EQ(At(4, 4), 0);
  // Only the image's top-left 4 x 3 lands, on 1020..1023 and 765..767, all colour 7.
  lib::GfxPutImage(buf, 1020, 765, 1);
  EXPECT_EQ(At(1023, 767), 7);
  lib::GfxPutImage(buf, -100, 2000, 1);  // wholly off: nothing, no fault
}

TEST_F(GfxTest, BuffersTooSmallAreNeverOverrun) {
  Set(0, 0, 15);
  // One byte short of a 100 x 100 image: get writes a header of zero rows and leaves the rest of
  // the buffer.
  std::vector<std::uint8_t> small(lib::GfxImageSize(0, 0, 99, 99) - 1, 0xAB);
  lib::GfxGetImage(small, 0, 0, 99, 99);
  EXPECT_EQ(small[0], 0);  // an empty image: 0 rows
  EXPECT_EQ(small[1], 0);
  EXPECT_EQ(small[5], 0xAB);
  lib::GfxPutImage(small, 200, 200, 1);
  EXPECT_EQ(CountLit(), 1);

  // Three bytes cannot hold the 5-byte header, so nothing is written.
  std::vector<std::uint8_t> tiny(3, 0xAB);
  lib::GfxGetImage(tiny, 0, 0, 5, 5);
  EXPECT_EQ(tiny, (std::vector<std::uint8_t>(3, 0xAB)));
  lib::GfxPutImage(tiny, 0, 0, 1);

  // A header that promises more than the buffer holds draws nothing.
  std::vector<std::uint8_t> lying = {200, 0, 128, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  lib::GfxPutImage(lying, 300, 300, 1);
  EXPECT_EQ(CountLit(), 1);
}

TEST_F(GfxTest, HelpWindowStripsFitTheShellsBuffers) {
  // A full-width strip of 126 rows: 128 bytes per row times 126 rows times 4 planes, plus 5, is
  // 64517.
  EXPECT_EQ(lib::GfxImageSize(0, 0, 1023, 125), 64517u);
  // The strip starting at row 375 must fit in 32767 16-bit words.
  EXPECT_LE(lib::GfxImageSize(0, 375, 1023, 500), 32767u * 2);
}

TEST_F(GfxTest, PlaneEntriesActAsWholeImagesInThisMode) {
  Set(2, 2, 11);
  std::vector<std::uint8_t> buf(64);
  // Plane entries take the whole image: colour 11 (1011) sets bytes 5 and 8, which are planes 3
  // and 0.
  lib::GfxGetImagePlane(buf, 2, 2, 2, 2, 1);
  EXPECT_EQ(buf.size(), 64u);
  EXPECT_EQ(buf[5], 0x80);
  EXPECT_EQ(buf[8], 0x80);
  lib::GfxPutImagePlane(buf, 9, 9, 2, 3);
  EXPECT_EQ(At(9, 9), 11);
}

}  // namespace
}  // namespace gfxtest
