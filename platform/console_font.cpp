/*
 * Reads Linux console fonts and builds the three code page 437 sets (8, 14 and 16 rows) that
 * RomFont serves. LoadPsfFile inflates a file into memory. ParsePsf checks a PSF1 or PSF2 header,
 * copies the glyph bitmaps and reads any Unicode table into glyphOf. BuildCp437Font walks the 256
 * bytes, asks Cp437Glyphs for the code points each byte may show, and takes a non-blank 8-wide
 * glyph of the right height from the fonts in list order. Each height is built once, on its first
 * request.
 */
#include "platform/console_font.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/stderr_line.h"
#include "platform/utf8.h"

namespace platform {

namespace {

constexpr std::string_view kFontDir = "/usr/share/consolefonts/";
// Per height: the classic VGA shapes first; the next fill in the symbols and Greek letters
// the first lacks (at 14 rows only a Terminus font has the few mathematical signs).
constexpr std::array<std::string_view, 3> kFonts8 = {
    "Uni2-VGA8.psf.gz", "FullGreek-VGA8.psf.gz", "Lat15-VGA8.psf.gz"};
constexpr std::array<std::string_view, 4> kFonts14 = {"Uni2-VGA14.psf.gz", "FullGreek-VGA14.psf.gz",
                                                      "Uni3-TerminusBoldVGA14.psf.gz", "Lat15-VGA14.psf.gz"};
constexpr std::array<std::string_view, 4> kFonts16 = {
    "Uni2-VGA16.psf.gz", "FullGreek-VGA16.psf.gz", "Uni3-Terminus16.psf.gz", "Lat15-VGA16.psf.gz"};

// This caps the inflated size; a larger file gives no font instead of an ever-growing buffer.
constexpr std::size_t kMaxFontFile = 4 << 20;  // console fonts are a few kilobytes

std::uint32_t Le32(std::span<const std::uint8_t> d, std::size_t at) {
  // PSF2 headers are little-endian; ParsePsf calls this only at offsets below 32, after checking
  // that 32 bytes exist.
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

// PSF1 Unicode table: per glyph 16-bit code points, 0xFFFE starting sequences (skipped),
// 0xFFFF ending the glyph.
void ReadPsf1Unicode(std::span<const std::uint8_t> d, std::size_t at, PsfFont& font) {
  int glyph = 0;
  bool inSequence = false;
  // Stops at the end of the data or after count glyphs; a trailing odd byte is ignored.
  for (; at + 1 < d.size() && glyph < font.count; at += 2) {
    const unsigned v = d[at] | (d[at + 1] << 8);
    if (v == 0xFFFF) {
      ++glyph;
      inSequence = false;
    } else if (v == 0xFFFE) {
      inSequence = true;
    } else if (!inSequence) {
      // try_emplace keeps the first glyph for a code point that the table lists twice.
      font.glyphOf.try_emplace(static_cast<char32_t>(v), glyph);
    }
  }
}

// PSF2 Unicode table: per glyph UTF-8 characters, 0xFE starting sequences, 0xFF ending it.
void ReadPsf2Unicode(std::span<const std::uint8_t> d, std::size_t at, PsfFont& font) {
  int glyph = 0;
  bool inSequence = false;
  while (at < d.size() && glyph < font.count) {
    const std::uint8_t b = d[at];
    if (b == 0xFF) {
      ++glyph;
      inSequence = false;
      ++at;
      continue;
    }
    if (b == 0xFE) {
      inSequence = true;
      ++at;
      continue;
    }
    const auto u = NextUtf8(d, at);
    // As in PSF1, the first glyph listed for a code point wins.
    if (u && !inSequence) font.glyphOf.try_emplace(*u, glyph);
  }
}

}  // namespace

std::optional<PsfFont> ParsePsf(std::span<const std::uint8_t> d) {
  PsfFont font;
  std::size_t glyphsAt = 0;
  bool unicode = false;
  bool psf2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    const std::uint8_t mode = d[2];
    // Mode bit 0 means 512 glyphs; bit 1 or 2 means a Unicode table follows the glyphs.
    font.count = (mode & 0x01) ? 512 : 256;
    font.height = d[3];
    font.width = 8;
    font.rowBytes = 1;
    unicode = (mode & 0x06) != 0;
    glyphsAt = 4;
  } else if (d.size() >= 32 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) {
    psf2 = true;
    const std::uint32_t headerSize = Le32(d, 8);
    const std::uint32_t flags = Le32(d, 12);
    const std::uint32_t count = Le32(d, 16);
    const std::uint32_t glyphBytes = Le32(d, 20);
    const std::uint32_t height = Le32(d, 24);
    const std::uint32_t width = Le32(d, 28);
    // These bounds limit the glyph area to 65536 x 64 x 8 bytes, 2^25, so later products cannot
    // overflow.
    if (headerSize < 32 || count == 0 || count > 65536 || width == 0 || width > 64 || height == 0 ||
        height > 64) {
      return std::nullopt;
    }
    font.count = static_cast<int>(count);
    font.width = static_cast<int>(width);
    font.height = static_cast<int>(height);
    // Rows round up to whole bytes: width 9 takes 2 bytes a row.
    font.rowBytes = static_cast<int>((width + 7) / 8);
    if (glyphBytes != static_cast<std::uint32_t>(font.rowBytes * font.height)) return std::nullopt;
    unicode = (flags & 1) != 0;
    glyphsAt = headerSize;
  } else {
    return std::nullopt;
  }
  // A PSF1 header can give height 0, which would make every glyph empty.
  if (font.height == 0) return std::nullopt;
  const std::size_t glyphBytes = static_cast<std::size_t>(font.count) * font.height * font.rowBytes;
  // glyphsAt is checked first so the subtraction cannot wrap.
  if (glyphsAt > d.size() || d.size() - glyphsAt < glyphBytes) return std::nullopt;
  font.bitmaps.assign(d.begin() + glyphsAt, d.begin() + glyphsAt + glyphBytes);
  if (unicode) {
    if (psf2) {
      ReadPsf2Unicode(d, glyphsAt + glyphBytes, font);
    } else {
      ReadPsf1Unicode(d, glyphsAt + glyphBytes, font);
    }
  }
  return font;
}

std::optional<PsfFont> LoadPsfFile(const std::string& path) {
  // gzread passes plain files through unchanged.
  gzFile file = gzopen(path.c_str(), "rbe");
  if (file == nullptr) return std::nullopt;
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 8192> chunk{};
  for (;;) {
    const int n = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (n <= 0) {
      // A read error drops what was read, so a damaged file gives no font rather than a truncated
      // one.
      if (n < 0) data.clear();
      break;
    }
    data.insert(data.end(), chunk.begin(), chunk.begin() + n);
    if (data.size() > kMaxFontFile) {
      data.clear();
      break;
    }
  }
  gzclose(file);
  // An empty file, a read error and an over-size file all end here.
  if (data.empty()) return std::nullopt;
  return ParsePsf(data);
}

Cp437Font BuildCp437Font(std::span<const PsfFont> fonts, int height) {
  Cp437Font out;
  // A negative height gives an empty set; ParsePsf never yields height 0, so no font matches it.
  out.height = std::max(height, 0);
  out.bytes.assign(256 * static_cast<std::size_t>(out.height), 0);
  for (int ch = 0; ch < 256; ++ch) {
    bool found = false;
    // Code points are the outer loop: a later font's glyph for the byte's first code point beats
    // an earlier font's glyph for an alternative one.
    for (char32_t u : Cp437Glyphs(static_cast<std::uint8_t>(ch))) {
      for (const PsfFont& f : fonts) {
        // Fonts of another size are skipped here per byte, not dropped when loading.
        if (f.width != kGlyphWidth || f.height != out.height) continue;
        int index = -1;
        if (f.glyphOf.empty()) {
          index = ch;  // no Unicode table: the font is in code page order
        } else if (auto it = f.glyphOf.find(u); it != f.glyphOf.end()) {
          index = it->second;
        }
        // A table entry past the glyph count is ignored.
        if (index < 0 || index >= f.count) continue;
        const auto glyph = f.Glyph(index);
        // loaded is set before the blank check, so a font that offers only blank cells still
        // counts as loaded.
        out.loaded = true;
        // A blank glyph is taken only when no later font draws the character: some fonts
        // carry empty cells for symbols they do not draw (Uni2-VGA14's pilcrow).
        if (std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t b) { return b == 0; })) continue;
        std::copy(glyph.begin(), glyph.end(), out.bytes.begin() + static_cast<std::ptrdiff_t>(ch) * out.height);
        found = true;
        break;
      }
      if (found) break;
    }
  }
  return out;
}

namespace {

Cp437Font LoadRomFont(std::span<const std::string_view> files, int height) {
  std::vector<PsfFont> fonts;
  for (std::string_view name : files) {
    std::string path(kFontDir);
    path.append(name);
    // Missing or unreadable files are skipped silently; only a set with no glyph at all is
    // reported.
    if (auto f = LoadPsfFile(path)) fonts.push_back(std::move(*f));
  }
  Cp437Font built = BuildCp437Font(fonts, height);
  if (!built.loaded) {
    WriteLineToStderr("no " + std::to_string(height) +
                      "-row console font found in /usr/share/consolefonts: text drawn blank");
  }
  return built;
}

}  // namespace

std::span<const std::uint8_t> RomFont(int height) {
  // Each set is built on first use; function statics make that safe from any thread.
  switch (height) {
    case 8: {
      static const Cp437Font font = LoadRomFont(kFonts8, 8);
      // The span points into the static, so it stays valid for the rest of the program.
      return font.bytes;
    }
    case 14: {
      static const Cp437Font font = LoadRomFont(kFonts14, 14);
      return font.bytes;
    }
    case 16: {
      static const Cp437Font font = LoadRomFont(kFonts16, 16);
      return font.bytes;
    }
    default:
      // Any other height gives an empty span.
      return {};
  }
}

}  // namespace platform
