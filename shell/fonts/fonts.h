// The suite's two bitmap fonts. FontA (14 rows, advance 9) is the font of the dialogs, the
// header bar and most boards; FontB (12 rows, advance 8) is for small text. Only 81 codes
// draw anything: ! " ' ( ) + , - . / 0-9 : ; < = > ? A-Z \ _ a-z and 246 (division sign);
// every other code, the blank included, is empty, which the spacer lines rely on.
#pragma once

#include <cstdint>
#include <vector>

namespace shell {

// Integer font array: elements 0 to 2047 (256 glyphs of 16 bytes); element 8c + k holds
// row 2k of glyph c in its low byte and row 2k + 1 in its high byte; bit 7 the leftmost pixel.
using FontArray = std::vector<std::int16_t>;

inline constexpr int kFontArrayElements = 2048;
inline constexpr int kFontBytesPerGlyph = 16;
inline constexpr int kFontARows = 14;
inline constexpr int kFontAAdvance = 9;
inline constexpr int kFontBRows = 12;
inline constexpr int kFontBAdvance = 8;

// Fill `font` with FontA, set height to 14, register it (14 rows, 16 bytes per glyph) and
// set the character advance to 9. Re-selecting it later:
// lib::GfxSetFont(font, 0, 14, 16) and lib::GfxSetCharAdvance(9).
void LoadFontA(int& height, FontArray& font);

// The same for FontB: height 12, 12 rows, advance 8.
void LoadFontB(int& height, FontArray& font);

}  // namespace shell
