// Palette registers: the state keeps a copy of what it last set.
#include <algorithm>

#include "lib/gfx/gfx.h"
#include "platform/machine.h"

namespace lib {

void GfxSetPalette(int index, int color) {
  GfxState& s = GfxGetState();
  platform::Machine& m = platform::machine();
  if ((index & 0xFF) == 0xFF && (color & 0xFF) == 0xFF) {
    std::copy(kGfxDefaultPalette.begin(), kGfxDefaultPalette.end(), s.palette.begin());
    s.palette[16] = m.Overscan();
    for (int i = 0; i < 16; ++i) m.SetPaletteRegister(i, s.palette[i]);
    m.SetOverscan(s.palette[16]);
  } else {
    const int reg = index & 15;
    s.palette[reg] = static_cast<std::uint8_t>(color & 0xFF);
    m.SetPaletteRegister(reg, s.palette[reg]);
  }
  m.MarkDirty();
}

}  // namespace lib
