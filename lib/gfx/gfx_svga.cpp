// The 1024 x 768, 16-colour mode. This machine has the surface itself, so there is nothing
// to detect; the mode-list entry and the bank bookkeeping behave as on a banked card.
#include "lib/gfx/gfx.h"
#include "platform/machine.h"

namespace lib {

namespace {

constexpr std::uint16_t kDetectedSurface = 0x0300;  // "usable", chipset code 0

}  // namespace

int GfxSetSvgaMode(int index) {
  const int mode = index & 0xFF;
  if (mode != 0 && mode != 1) return 0;
  GfxState& s = GfxGetState();
  if (!s.svga.detected) {
    s.svga.detection = kDetectedSurface;
    s.svga.detected = true;
  }
  s.svga.currentBank = 0xFFFF;
  if (mode == 0) return 0;  // no 800 x 600 surface on this machine

  platform::Machine& m = platform::machine();
  m.SetVideoMode(platform::kModeSvga16);
  if (m.BiosMode() != platform::kModeSvga16) return 0;
  s.modes[0].mode = m.BiosMode();
  s.modes[0].desc = {1023, 767, 0xA000, 128, kDriverBanked16};
  return -1;
}

}  // namespace lib
