// The picture the machine shows: palette indices of the whole screen, in text mode drawn
// with the BIOS 8 x 16 font, and the RGB each index shows through the palette registers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/machine.h"

namespace platform {

inline constexpr int kTextPixelWidth = kTextCols * 8;    // 640
inline constexpr int kTextPixelHeight = kTextRows * 16;  // 400

struct IndexedImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // row-major, values 0..15
};

// Graphics mode: the pixel surface. Text mode: the cells in RomFont(16), foreground
// and background of each attribute (the cursor only when asked for: the window shows it,
// a saved picture does not).
IndexedImage RenderScreen(const VideoState& v, bool withCursor);
// The same into `img`, whose memory is used again (the window draws many frames).
void RenderScreen(const VideoState& v, bool withCursor, IndexedImage& img);

// 0xRRGGBB of indices 0..15 through the current palette registers.
std::array<std::uint32_t, 16> PaletteRgb(const VideoState& v);

inline IndexedImage RenderScreen(const Machine& m, bool withCursor) { return RenderScreen(m.Video(), withCursor); }
inline std::array<std::uint32_t, 16> PaletteRgb(const Machine& m) { return PaletteRgb(m.Video()); }

}  // namespace platform
