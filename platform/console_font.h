// The console font of the text screen: 8 x 16 glyphs for the 256 bytes of code page 437,
// taken from the Linux console fonts (PSF1 or PSF2, usually gzip-compressed) through their
// Unicode tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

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

struct ConsoleFont {
  // Row bitmaps of each code page 437 byte; a byte no font covers stays blank.
  std::array<std::array<std::uint8_t, kGlyphHeight>, 256> rows{};
  bool loaded = false;
};

// Builds the code page 437 font from 8 x 16 fonts, taking each glyph from the first that has it.
ConsoleFont BuildCp437Font(std::span<const PsfFont> fonts);

// The text screen's font from the system's console fonts, loaded on first use.
const ConsoleFont& TextScreenFont();

}  // namespace platform
