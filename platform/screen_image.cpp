/*
 * Turns the video state into an image of palette indices 0..15. In the SVGA mode the pixel surface
 * is copied with each value cut to four bits. In any other mode each text cell is drawn from the 8
 * x 16 ROM font in its attribute's colours, and then the cursor is painted as a bar of scan lines
 * when asked for and in range. PaletteRgb maps the 16 palette registers to RGB.
 */
#include "platform/screen_image.h"

#include <algorithm>

#include "platform/console_font.h"

namespace platform {

namespace {

void RenderGraphics(const VideoState& v, IndexedImage& img) {
  img.width = kScreenWidth;
  img.height = kScreenHeight;
  const std::uint8_t* src = v.pixels.data();
  img.pixels.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  // Masking with 15 keeps every index inside the 16-entry palette.
  std::transform(src, src + img.pixels.size(), img.pixels.begin(),
                 [](std::uint8_t v) { return static_cast<std::uint8_t>(v & 15); });
}

// Scan lines of the cursor within a 16-line cell; both ends below 8 are the 8-line values
// that programs written for the colour adapter use, which the VGA scales up.
bool CursorLines(const VideoState& v, int& first, int& last) {
  int start = v.cursorStart;
  int end = v.cursorEnd;
  // Bit 5 of the start register switches the cursor off, and only the low five bits of each
  // register give scan lines.
  if (!v.cursorVisible || (start & 0x20) != 0) return false;
  start &= 0x1F;
  end &= 0x1F;
  if (start > end) return false;
  if (end < 8) {
    start *= 2;
    end = end * 2 + 1;
  }
  // Clamping keeps both ends inside the 16-line cell.
  first = std::min(start, kGlyphHeight - 1);
  last = std::min(end, kGlyphHeight - 1);
  return true;
}

void RenderText(const VideoState& v, bool withCursor, IndexedImage& img) {
  img.width = kTextPixelWidth;
  img.height = kTextPixelHeight;
  img.pixels.assign(static_cast<std::size_t>(img.width) * img.height, 0);
  const std::span<const std::uint8_t> font = RomFont(kGlyphHeight);
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < kTextCols; ++col) {
      const TextCell& cell = v.text[row * kTextCols + col];
      const std::uint8_t fg = cell.attr & 0x0F;
      // With blinking on, attribute bit 7 blinks the character instead of brightening the
      // background; a still picture shows the character.
      const std::uint8_t bg = v.blink ? ((cell.attr >> 4) & 0x07) : (cell.attr >> 4);
      // Each glyph is 16 bytes, one per scan line, found at offset ch x 16.
      const auto glyph = font.subspan(static_cast<std::size_t>(cell.ch) * kGlyphHeight, kGlyphHeight);
      for (int y = 0; y < kGlyphHeight; ++y) {
        std::uint8_t* out = &img.pixels[static_cast<std::size_t>(row * kGlyphHeight + y) * img.width + col * 8];
        // Bit 7 of a font byte is the leftmost pixel of the cell.
        for (int x = 0; x < kGlyphWidth; ++x) out[x] = (glyph[y] & (0x80 >> x)) ? fg : bg;
      }
    }
  }
  int first = 0, last = 0;
  const int row = v.cursorRow, col = v.cursorCol;
  // The cursor row and column are checked against the grid before they index the text cells.
  if (withCursor && row >= 0 && row < kTextRows && col >= 0 && col < kTextCols && CursorLines(v, first, last)) {
    // The cursor bar takes the foreground colour of the cell beneath it.
    const std::uint8_t fg = v.text[row * kTextCols + col].attr & 0x0F;
    for (int y = first; y <= last; ++y) {
      std::uint8_t* out = &img.pixels[static_cast<std::size_t>(row * kGlyphHeight + y) * img.width + col * 8];
      std::fill(out, out + kGlyphWidth, fg);
    }
  }
}

}  // namespace

void RenderScreen(const VideoState& v, bool withCursor, IndexedImage& img) {
  // Any mode other than kModeSvga16 is drawn as text.
  if (v.biosMode == kModeSvga16) {
    RenderGraphics(v, img);
  } else {
    RenderText(v, withCursor, img);
  }
}

IndexedImage RenderScreen(const VideoState& v, bool withCursor) {
  IndexedImage img;
  RenderScreen(v, withCursor, img);
  return img;
}

std::array<std::uint32_t, 16> PaletteRgb(const VideoState& v) {
  std::array<std::uint32_t, 16> rgb{};
  for (int i = 0; i < 16; ++i) rgb[i] = EgaToRgb(v.palette[i]);
  return rgb;
}

}  // namespace platform
