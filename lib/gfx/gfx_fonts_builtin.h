// The package's own bitmap fonts in the standard code page 437 designs: the 8 x 14 font in
// force until a program registers one, the 8 x 8 font of turned text and the 200-line
// modes, and the 8 x 16 font of GfxUseRomFont16. One byte per row, bit 7 leftmost.
#pragma once

#include <cstdint>
#include <span>

namespace lib {

std::span<const std::uint8_t> BuiltinFont8x8();   // 256 x 8 bytes
std::span<const std::uint8_t> BuiltinFont8x14();  // 256 x 14 bytes
std::span<const std::uint8_t> BuiltinFont8x16();  // 256 x 16 bytes

}  // namespace lib
