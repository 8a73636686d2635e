// Decoding UTF-8 (console font tables, text typed in the window).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// The character at `at`, which moves past it; nothing (and `at` past the rest) when the
// sequence is cut short.
inline std::optional<char32_t> NextUtf8(std::span<const std::uint8_t> s, std::size_t& at) {
  const std::uint8_t b = s[at];
  std::size_t len = 1;
  char32_t u = b;
  if (b >= 0xF0) {
    len = 4;
    u = b & 0x07;
  } else if (b >= 0xE0) {
    len = 3;
    u = b & 0x0F;
  } else if (b >= 0xC0) {
    len = 2;
    u = b & 0x1F;
  }
  if (len > s.size() - at) {
    at = s.size();
    return std::nullopt;
  }
  for (std::size_t i = 1; i < len; ++i) u = (u << 6) | (s[at + i] & 0x3F);
  at += len;
  return u;
}

}  // namespace platform
