// Builds font arrays from glyph art and registers them.
#include "shell/fonts/font_art.h"

#include "lib/gfx/gfx.h"

namespace shell {

void BuildFontArray(std::span<const GlyphArt> art, FontArray& font) {
  font.assign(kFontArrayElements, 0);
  for (const GlyphArt& glyph : art) {
    for (int r = 0; r < kFontArtMaxRows; ++r) {
      const std::string_view row = glyph.rows[static_cast<std::size_t>(r)];
      std::uint8_t bits = 0;
      for (std::size_t i = 0; i < row.size() && i < 8; ++i) {
        if (row[i] == '#') bits |= static_cast<std::uint8_t>(0x80 >> i);
      }
      if (bits == 0) continue;
      // Element 8c + k holds row 2k in its low byte and row 2k + 1 in its high byte.
      const int byte = glyph.code * kFontBytesPerGlyph + kFontArtFirstRow + r;
      auto& element = font[static_cast<std::size_t>(byte / 2)];
      const auto value = static_cast<std::uint16_t>(element);
      const std::uint16_t merged = (byte % 2 == 0) ? static_cast<std::uint16_t>(value | bits)
                                                   : static_cast<std::uint16_t>(value | bits << 8);
      element = static_cast<std::int16_t>(merged);
    }
  }
}

void RegisterFontArray(const FontArray& font, int rows, int advance) {
  lib::GfxSetFont(std::span<const std::int16_t>(font), 0, rows, kFontBytesPerGlyph);
  lib::GfxSetCharAdvance(advance);
}

}  // namespace shell
