// Glyph designs of the suite's fonts kept as pixel art ('#' a pixel, '.' none), one string
// per pixel row from font row 2 down, and the routine that builds a font array from them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "shell/fonts/fonts.h"

namespace shell {

inline constexpr int kFontArtFirstRow = 2;  // rows 0 and 1 of every glyph stay empty
inline constexpr int kFontArtMaxRows = 12;

struct GlyphArt {
  std::uint8_t code;
  std::array<std::string_view, kFontArtMaxRows> rows;  // 8 characters each; missing rows empty
};

// Resizes `font` to 2048 elements of 0 and stores the glyphs of `art` in it.
void BuildFontArray(std::span<const GlyphArt> art, FontArray& font);

// Registers `font` with the graphics package (16 bytes per glyph) and sets the advance.
void RegisterFontArray(const FontArray& font, int rows, int advance);

}  // namespace shell
