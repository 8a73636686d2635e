// Indexed-colour PNG files (8 bits a pixel, one palette entry per index).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/screen_image.h"

namespace platform {

// The PNG bytes of `img` with palette `rgb` (0xRRGGBB per index); empty if compression fails.
std::string EncodeIndexedPng(const IndexedImage& img, std::span<const std::uint32_t> rgb);

bool WriteIndexedPng(const std::string& path, const IndexedImage& img, std::span<const std::uint32_t> rgb);

}  // namespace platform
