// Code page 437: the character set of the text screen, as Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// The Unicode characters that show code page 437 byte `ch` on screen, best first
// (bytes 1..31 and 127 are the text mode's symbols, not control characters).
std::span<const char32_t> Cp437Glyphs(std::uint8_t ch);

// The code page 437 byte that types Unicode character `u` (32..126 and 128..255 only:
// the control codes are not typed).
std::optional<std::uint8_t> Cp437FromUnicode(char32_t u);

}  // namespace platform
