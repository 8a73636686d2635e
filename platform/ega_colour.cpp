#include "platform/machine.h"

namespace platform {

std::uint32_t EgaToRgb(std::uint8_t code) {
  // Each channel has a high-intensity bit (R G B, bits 2..0) worth 0xAA and a low one
  // (r' g' b', bits 5..3) worth 0x55.
  auto channel = [code](int high, int low) -> std::uint32_t {
    return ((code >> high) & 1) * 0xAA + ((code >> low) & 1) * 0x55;
  };
  return (channel(2, 5) << 16) | (channel(1, 4) << 8) | channel(0, 3);
}

}  // namespace platform
