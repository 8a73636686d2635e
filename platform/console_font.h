// The BIOS character sets (RomFont in machine.h) and so the text screen's font: 8-wide glyphs
// for the 256 bytes of code page 437, taken from the Linux console fonts (PSF1 or PSF2,
// usually gzip-compressed) through their Unicode tables.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Cell of the text screen, drawn with RomFont(kGlyphHeight).
inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

// A PSF font as stored: `count` glyphs of `height` rows, `rowBytes` bytes a row, bit 7 of
// the first byte the leftmost pixel.
struct PsfFont {
  int width = 0, height = 0, rowBytes = 0, count = 0;
  std::vector<std::uint8_t> bitmaps;
  std::unordered_map<char32_t, int> glyphOf;  // empty when the file has no Unicode table

  std::span<const std::uint8_t> Glyph(int index) const {
    return std::span<const std::uint8_t>(bitmaps).subspan(
        static_cast<std::size_t>(index) * height * rowBytes, static_cast<std::size_t>(height) * rowBytes);
  }
};

// Parses an uncompressed PSF1 or PSF2 file; nothing when it is not one or is cut short.
std::optional<PsfFont> ParsePsf(std::span<const std::uint8_t> data);

// Reads a PSF file, gzip-compressed or plain.
std::optional<PsfFont> LoadPsfFile(const std::string& path);

// The 256 glyphs of code page 437 at one height, glyph after glyph, `height` bytes each.
struct Cp437Font {
  int height = 0;
  std::vector<std::uint8_t> bytes;  // 256 x height, a byte no font covers stays blank
  bool loaded = false;              // some font of this height had a glyph for a byte
};

// Builds the code page 437 set of `height` rows from the 8-wide fonts of that height,
// taking each glyph from the first font that draws it (an empty cell gives way to a later
// font's drawn one).
Cp437Font BuildCp437Font(std::span<const PsfFont> fonts, int height);

}  // namespace platform
