// Graphic text: the registered font, normal, doubled, widened and turned.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_draw.h"
#include "lib/gfx/gfx_glyph.h"
#include "platform/machine.h"

namespace lib {

using namespace gfx_detail;

namespace {

// kWide doubles each glyph row to 16 pixels; kLarge also draws each row twice.
enum class Size { kNormal, kWide, kLarge };
enum class Turn { kNone, kDown, kUp };

// Copies glyph bytes from `offset` on; a table too short leaves the rest 0 when read.
void RegisterFont(std::vector<std::uint8_t> bytes, int rows, int bytesPerGlyph) {
  GfxState& s = GfxGetState();
  s.font = std::move(bytes);
  s.fontRows = static_cast<std::uint8_t>(rows & 0xFF);
  s.fontBytesPerGlyph = static_cast<std::uint8_t>(bytesPerGlyph & 0xFF);
}

std::vector<std::uint8_t> CopyFrom(std::span<const std::uint8_t> table, int offset,
                                   int bytesPerGlyph) {
  // At most 256 glyphs: a 1000-byte table read from offset 200 with 14 bytes a glyph wants 3584
  // bytes and gets 800.
  const std::size_t want = 256u * static_cast<std::size_t>(bytesPerGlyph & 0xFF);
  // An offset outside the table registers an empty font, so every row reads 0.
  if (offset < 0 || static_cast<std::size_t>(offset) >= table.size()) return {};
  const std::size_t n = std::min(want, table.size() - static_cast<std::size_t>(offset));
  return {table.begin() + offset, table.begin() + offset + static_cast<std::ptrdiff_t>(n)};
}

struct FontView {
  std::span<const std::uint8_t> bytes;
  int rows;
  int bytesPerGlyph;
};

// Row `r` of glyph `c`; bytes beyond the table read as 0.
std::uint8_t GlyphRow(const FontView& f, int c, int r) {
  const std::size_t at = static_cast<std::size_t>(c) * f.bytesPerGlyph + r;
  return at < f.bytes.size() ? f.bytes[at] : 0;
}

// Anticlockwise quarter turn of an 8 x 8 glyph (upwards text); `down` adds a half turn.
std::array<std::uint8_t, 8> TurnGlyph(const std::array<std::uint8_t, 8>& g, bool down) {
  std::array<std::uint8_t, 8> t{};
  // Bit k of each row, counted from the right, builds row k, with row i of the glyph landing in
  // bit 7 - i.
  for (int k = 0; k < 8; ++k) {
    std::uint8_t b = 0;
    for (int i = 0; i < 8; ++i) {
      if ((g[i] >> k) & 1) b |= static_cast<std::uint8_t>(0x80 >> i);
    }
    t[k] = b;
  }
  if (down) {
    // For downward text the turned rows are taken in reverse order and each is mirrored, a further
    // half turn.
    std::array<std::uint8_t, 8> d{};
    for (int k = 0; k < 8; ++k) {
      std::uint8_t b = t[7 - k];
      std::uint8_t rev = 0;
      for (int i = 0; i < 8; ++i) {
        if (b & (1 << i)) rev |= static_cast<std::uint8_t>(0x80 >> i);
      }
      d[k] = rev;
    }
    t = d;
  }
  return t;
}

int DrawText(std::string_view text, int xArg, int yArg, int ropArg, Size size, Turn turn) {
  GfxSyncMode();
  GfxState& s = GfxGetState();
  // Codes are capped to -2..2. A negative one swaps foreground and background, then acts as its
  // magnitude.
  int rop = std::clamp(RopByte(ropArg), -2, 2);
  std::uint8_t fg = GfxForeground(s);
  std::uint8_t bg = GfxBackground(s);
  if (rop < 0) {
    std::swap(fg, bg);
    rop = -rop;
  }
  const int x0 = static_cast<std::int16_t>(xArg);
  const int y0 = static_cast<std::int16_t>(yArg);
  const int largestX = s.desc.largestX;
  const int largestY = s.desc.largestY;
  // A start more than one pixel past the right or bottom edge draws nothing. It returns the
  // registered font's rows, even where the 8 x 8 set would have been used.
  if (y0 > largestY + 1 || x0 > largestX + 1) return s.fontRows;

  // The ROM 8 x 8 set serves turned text, screens of at most 201 rows, and a registered font of 8
  // rows with 0 bytes per glyph.
  const bool use8x8 = turn != Turn::kNone || largestY <= 200 ||
                      (s.fontRows == 8 && s.fontBytesPerGlyph == 0);
  const FontView font = use8x8 ? FontView{platform::RomFont(8), 8, 8}
                               : FontView{s.font, s.fontRows, s.fontBytesPerGlyph};

  const auto advance = static_cast<std::uint16_t>(s.advance);
  int count;
  int x = x0;
  int y = y0;
  switch (turn) {
    case Turn::kNone:
      // Characters that fit before the right edge: x0 600 on a 640-pixel screen with advance 8
      // gives 5, and 2 when wide or large.
      count = static_cast<std::uint16_t>(largestX + 1 - x0) / advance;
      if (size != Size::kNormal) count /= 2;
      break;
    case Turn::kDown:
      count = static_cast<std::uint16_t>(largestY + 1 - y0) / advance;
      // Downward, only large text takes twice the advance per character; wide text widens across
      // the line.
      if (size == Size::kLarge) count /= 2;
      break;
    case Turn::kUp:
    default:
      // Upward text counts the room above y0 and starts its first cell one advance above it.
      count = static_cast<std::uint16_t>(y0) / advance;
      if (size == Size::kLarge) count /= 2;
      y = y0 - s.advance;
      break;
  }
  const int n = std::min<int>(static_cast<int>(text.size()), count);
  // Distance between turned characters along the line; unturned text moves by hstep instead.
  const int step = (size == Size::kNormal || (turn != Turn::kNone && size == Size::kWide))
                       ? s.advance
                       : 2 * s.advance;
  const int hstep = turn == Turn::kNone && size != Size::kNormal ? 2 * s.advance : s.advance;

  if (HasSurface(s)) {
    std::uint8_t* surface = Surface();  // once per call, not per pixel
    const GlyphInk ink{rop, fg, bg};
    const bool doubled = size != Size::kNormal;
    const int repeat = size == Size::kLarge ? 2 : 1;
    // Room for any row count up to 255.
    std::array<std::uint8_t, 256> glyph;  // a glyph the table does not hold whole, or turned
    for (int i = 0; i < n; ++i) {
      const int c = static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]);
      const std::uint8_t* rows = glyph.data();
      int count = font.rows;
      // Turned glyphs use at most the first 8 rows, with missing rows read as 0, and are drawn as
      // 8 rows.
      if (turn != Turn::kNone) {
        std::array<std::uint8_t, 8> g8{};
        for (int r = 0; r < 8 && r < font.rows; ++r) g8[static_cast<std::size_t>(r)] = GlyphRow(font, c, r);
        const auto turned = TurnGlyph(g8, turn == Turn::kDown);
        std::copy(turned.begin(), turned.end(), glyph.begin());
        count = static_cast<int>(turned.size());
      } else if (const std::size_t at = static_cast<std::size_t>(c) * font.bytesPerGlyph;
                 at + static_cast<std::size_t>(count) <= font.bytes.size()) {
        rows = font.bytes.data() + at;
      } else {
        for (int r = 0; r < count; ++r) glyph[static_cast<std::size_t>(r)] = GlyphRow(font, c, r);
      }
      DrawGlyphCell(s, surface, x, y, rows, count, repeat, doubled, ink);
      switch (turn) {
        case Turn::kNone: x += hstep; break;
        case Turn::kDown: y += step; break;
        case Turn::kUp: y -= step; break;
      }
    }
  }
  Finish();
  // Returns the row count of the font drawn with: 8 for the ROM 8 x 8 set.
  return font.rows;
}

}  // namespace

void GfxSetFont(std::span<const std::uint8_t> table, int offset, int rows, int bytesPerGlyph) {
  RegisterFont(CopyFrom(table, offset, bytesPerGlyph), rows, bytesPerGlyph);
}

void GfxSetFont(std::span<const std::int16_t> table, int offset, int rows, int bytesPerGlyph) {
  // The integer array's bytes as they lie in memory, low byte first, taken straight into the
  // registered copy: boards switch fonts several times a redraw, so its storage is reused.
  GfxState& s = GfxGetState();
  // Sizes and the offset are in bytes, two per element.
  const std::size_t size = table.size() * 2;
  const std::size_t want = 256u * static_cast<std::size_t>(bytesPerGlyph & 0xFF);
  std::size_t n = 0;
  if (offset >= 0 && static_cast<std::size_t>(offset) < size) n = std::min(want, size - static_cast<std::size_t>(offset));
  // resize keeps the vector's storage when the new size fits its capacity.
  s.font.resize(n);
  if constexpr (std::endian::native == std::endian::little) {
    // On little-endian machines the memory bytes already run low byte first. The loop below gives
    // the same order elsewhere: offset 3 takes the high byte of element 1.
    if (n > 0) std::memcpy(s.font.data(), reinterpret_cast<const std::uint8_t*>(table.data()) + offset, n);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t k = static_cast<std::size_t>(offset) + i;
      const auto u = static_cast<std::uint16_t>(table[k / 2]);
      s.font[i] = static_cast<std::uint8_t>(k % 2 == 0 ? u & 0xFF : u >> 8);
    }
  }
  s.fontRows = static_cast<std::uint8_t>(rows & 0xFF);
  s.fontBytesPerGlyph = static_cast<std::uint8_t>(bytesPerGlyph & 0xFF);
}

// The ROM 8 x 16 set becomes the registered font.
void GfxUseRomFont16() {
  const auto rom = platform::RomFont(16);
  RegisterFont({rom.begin(), rom.end()}, 16, 16);
}

// Each entry draws with one size and direction and returns the rows of the font used.
int GfxText(std::string_view t, int x, int y, int rop) {
  return DrawText(t, x, y, rop, Size::kNormal, Turn::kNone);
}
int GfxTextLarge(std::string_view t, int x, int y, int rop) {
  return DrawText(t, x, y, rop, Size::kLarge, Turn::kNone);
}
int GfxTextWide(std::string_view t, int x, int y, int rop) {
  return DrawText(t, x, y, rop, Size::kWide, Turn::kNone);
}
int GfxTextDown(std::string_view t, int x, int y, int rop) {
  return DrawText(t, x, y, rop, Size::kNormal, Turn::kDown);
}
int GfxTextUp(std::string_view t, int x, int y, int rop) {
  return DrawText(t, x, y, rop, Size::kNormal, Turn::kUp);
}
int GfxTextWideDown(std::string_view t, int x, int y, int rop) {
  return DrawText(t, x, y, rop, Size::kWide, Turn::kDown);
}
int GfxTextWideUp(std::string_view t, int x, int y, int rop) {
  return DrawText(t, x, y, rop, Size::kWide, Turn::kUp);
}
int GfxTextLargeDown(std::string_view t, int x, int y, int rop) {
  return DrawText(t, x, y, rop, Size::kLarge, Turn::kDown);
}
int GfxTextLargeUp(std::string_view t, int x, int y, int rop) {
  return DrawText(t, x, y, rop, Size::kLarge, Turn::kUp);
}

}  // namespace lib
