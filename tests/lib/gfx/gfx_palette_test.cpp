// Palette registers, the default restore and the colours a frame shows.
#include "gfx_fixture.h"
#include "platform/screen_image.h"

namespace gfxtest {
namespace {

TEST_F(GfxTest, PaletteRegistersAndRgb) {
  const auto& m = platform::machine();
  // Each write goes to both the machine's palette register and the state's palette array, and
  // PaletteRgb turns register values into RGB through EgaToRgb.
  lib::GfxSetPalette(0, 1);
  lib::GfxSetPalette(6, 0);
  EXPECT_EQ(m.PaletteRegister(0), 1);
  EXPECT_EQ(lib::GfxGetState().palette[0], 1);
  EXPECT_EQ(platform::PaletteRgb(m)[0], platform::EgaToRgb(1));  // blue
  EXPECT_EQ(platform::PaletteRgb(m)[6], platform::EgaToRgb(0));

  lib::GfxSetPalette(16 + 9, 0x3F);  // index taken & 15
  EXPECT_EQ(m.PaletteRegister(9), 0x3F);
  lib::GfxSetPalette(-14, 0x04);  // -14 & 15 == 2
  EXPECT_EQ(m.PaletteRegister(2), 0x04);

  // A negative index with a negative value restores all sixteen registers and the state's copy to
  // kGfxDefaultPalette.
  lib::GfxSetPalette(-1, -1);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(m.PaletteRegister(i), lib::kGfxDefaultPalette[i]) << i;
    EXPECT_EQ(lib::GfxGetState().palette[i], lib::kGfxDefaultPalette[i]) << i;
  }
  // After the restore, register 0 shows black rather than the blue set above.
  EXPECT_EQ(platform::PaletteRgb(m)[0], 0x000000u);
}

}  // namespace
}  // namespace gfxtest
