// A whole test picture through the headless machine's PNG writer.
#include <cstdlib>
#include <filesystem>

#include "gfx_fixture.h"
#include "png_decode.h"

namespace gfxtest {
namespace {

TEST_F(GfxTest, TestPictureSurvivesThePngWriter) {
  lib::GfxSetPalette(0, 1);  // the programs' start-up palette
  lib::GfxSetPalette(6, 0);
  // Sixteen bars 64 pixels wide run across the top, bar c in colour c, so pixel (c*64+10, 20) must
  // decode as c.
  for (int c = 0; c < 16; ++c) {
    lib::GfxSetColor(c);
    lib::GfxFillBox(c * 64, 0, c * 64 + 63, 40, 1);
  }
  lib::GfxSetColor(14);
  lib::GfxLine(0, 767, 1023, 100, 2);
  lib::GfxSetAspect(380, 640);
  lib::GfxCircle(512, 400, 100, 2);
  lib::GfxSetColor(2);
  // The circle's outline encloses (512,400), so the fill paints the centre with colour 2, checked
  // at index 400*1024+512.
  lib::GfxFloodFill(512, 400);
  lib::GfxSetColor(15);
  lib::GfxTextLarge("PNG", 480, 600, 2);

  const std::string path =
      (std::filesystem::path(::testing::TempDir()) / "gfx_test_picture.png").string();
  ASSERT_TRUE(platform::machine().WriteScreenPng(path));
  const DecodedPng png = DecodePng(path);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 1024);
  EXPECT_EQ(png.height, 768);
  EXPECT_EQ(png.colorType, 3);
  ASSERT_EQ(png.pixels.size(), 1024u * 768u);
  // The decoded indices must equal the machine's framebuffer byte for byte, which proves that both
  // the row filters and the compression survive the round trip.
  EXPECT_EQ(png.pixels, std::vector<std::uint8_t>(platform::machine().Pixels(),
                                                  platform::machine().Pixels() + 1024 * 768));
  for (int c = 0; c < 16; ++c) EXPECT_EQ(png.pixels[20 * 1024 + c * 64 + 10], c);
  EXPECT_EQ(png.pixels[400 * 1024 + 512], 2);
  // The line starts at (0,767), so the bottom-left pixel holds colour 14.
  EXPECT_EQ(png.pixels[767 * 1024 + 0], 14);
  ASSERT_GE(png.palette.size(), 16u);
  EXPECT_EQ(png.palette[0], platform::EgaToRgb(1));
  EXPECT_EQ(png.palette[6], platform::EgaToRgb(0));
  // Register 14 was not set here, so it still holds 3Eh, converted to RGB.
  EXPECT_EQ(png.palette[14], platform::EgaToRgb(0x3E));
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace gfxtest
