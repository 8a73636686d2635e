// The video hardware's memory as one plain block: BIOS mode byte, text cells and cursor,
// the 1024 x 768 surface of palette indices and the palette registers. Plain data with no
// pointers, so that it can live in memory shared with the window program.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace platform {

inline constexpr int kTextCols = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// BIOS mode bytes that exist on this machine. Setting any other mode changes nothing.
inline constexpr std::uint8_t kModeText = 0x03;
inline constexpr std::uint8_t kModeSvga16 = 0x37;  // 1024 x 768, 16 colours

// Default EGA colour codes of the 16 palette registers after a mode set, and the overscan.
inline constexpr std::array<std::uint8_t, 16> kDefaultPalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
    0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

struct TextCell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
};

struct VideoState {
  std::uint8_t biosMode = kModeText;
  std::uint8_t cursorStart = 6, cursorEnd = 7;
  bool cursorVisible = true;
  bool blink = true;
  std::uint8_t overscan = 0;
  std::int32_t cursorRow = 0, cursorCol = 0;
  std::array<std::uint8_t, 16> palette = kDefaultPalette;
  std::array<TextCell, kTextCols * kTextRows> text{};
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
};

static_assert(std::is_trivially_copyable_v<VideoState>);

}  // namespace platform
