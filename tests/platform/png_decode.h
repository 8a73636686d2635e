// Reads back the indexed PNG files the machine writes (8-bit palette images, filter 0).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform_test {

struct DecodedPng {
  int width = 0, height = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<std::uint8_t> pixels;    // row-major indices
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Checks signature, chunk CRCs, IHDR (8-bit, colour type 3), PLTE and IDAT; the reason on failure.
std::optional<DecodedPng> DecodePng(const std::string& bytes, std::string* why = nullptr);
std::optional<DecodedPng> DecodePngFile(const std::string& path, std::string* why = nullptr);

}  // namespace platform_test
