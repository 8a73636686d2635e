#include "platform/screen_image.h"

#include <algorithm>

#include "platform/console_font.h"

namespace platform {

namespace {

void RenderGraphics(const Machine& m, IndexedImage& img) {
  img.width = kScreenWidth;
  img.height = kScreenHeight;
  const std::uint8_t* src = m.Pixels();
  img.pixels.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  std::transform(src, src + img.pixels.size(), img.pixels.begin(),
                 [](std::uint8_t v) { return static_cast<std::uint8_t>(v & 15); });
}

// Scan lines of the cursor within a 16-line cell; both ends below 8 are the 8-line values
// that programs written for the colour adapter use, which the VGA scales up.
bool CursorLines(const Machine& m, int& first, int& last) {
  int start = m.CursorStart();
  int end = m.CursorEnd();
  if (!m.CursorVisible() || (start & 0x20) != 0) return false;
  start &= 0x1F;
  end &= 0x1F;
  if (start > end) return false;
  if (end < 8) {
    start *= 2;
    end = end * 2 + 1;
  }
  first = std::min(start, kGlyphHeight - 1);
  last = std::min(end, kGlyphHeight - 1);
  return true;
}

void RenderText(const Machine& m, bool withCursor, IndexedImage& img) {
  img.width = kTextPixelWidth;
  img.height = kTextPixelHeight;
  img.pixels.assign(static_cast<std::size_t>(img.width) * img.height, 0);
  const std::span<const std::uint8_t> font = RomFont(kGlyphHeight);
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < kTextCols; ++col) {
      const TextCell& cell = m.Text(row, col);
      const std::uint8_t fg = cell.attr & 0x0F;
      // With blinking on, attribute bit 7 blinks the character instead of brightening the
      // background; a still picture shows the character.
      const std::uint8_t bg = m.Blink() ? ((cell.attr >> 4) & 0x07) : (cell.attr >> 4);
      const auto glyph = font.subspan(static_cast<std::size_t>(cell.ch) * kGlyphHeight, kGlyphHeight);
      for (int y = 0; y < kGlyphHeight; ++y) {
        std::uint8_t* out = &img.pixels[static_cast<std::size_t>(row * kGlyphHeight + y) * img.width + col * 8];
        for (int x = 0; x < kGlyphWidth; ++x) out[x] = (glyph[y] & (0x80 >> x)) ? fg : bg;
      }
    }
  }
  int first = 0, last = 0;
  const int row = m.CursorRow(), col = m.CursorCol();
  if (withCursor && row >= 0 && row < kTextRows && col >= 0 && col < kTextCols && CursorLines(m, first, last)) {
    const std::uint8_t fg = m.Text(row, col).attr & 0x0F;
    for (int y = first; y <= last; ++y) {
      std::uint8_t* out = &img.pixels[static_cast<std::size_t>(row * kGlyphHeight + y) * img.width + col * 8];
      std::fill(out, out + kGlyphWidth, fg);
    }
  }
}

}  // namespace

IndexedImage RenderScreen(const Machine& m, bool withCursor) {
  IndexedImage img;
  if (m.BiosMode() == kModeSvga16) {
    RenderGraphics(m, img);
  } else {
    RenderText(m, withCursor, img);
  }
  return img;
}

std::array<std::uint32_t, 16> PaletteRgb(const Machine& m) {
  std::array<std::uint32_t, 16> rgb{};
  for (int i = 0; i < 16; ++i) rgb[i] = EgaToRgb(m.PaletteRegister(i));
  return rgb;
}

}  // namespace platform
