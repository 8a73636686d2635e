// Glyph cells. Text is most of what the boards draw, so a cell wholly inside the clip
// rectangle is drawn 8 pixels at a time through a byte-to-mask table, with one bank touch when
// the cell lies in one bank; a cell the clip cuts goes pixel by pixel with a touch per row.
#include "lib/gfx/gfx_glyph.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

#include "lib/gfx/gfx_draw.h"
#include "platform/video_state.h"

namespace lib::gfx_detail {

namespace {

constexpr int kStride = platform::kScreenWidth;

// Byte i of kPixelMask[b] (in memory order) is FFh where bit 7 - i of b is set.
constexpr std::array<std::uint64_t, 256> kPixelMask = [] {
  std::array<std::uint64_t, 256> t{};
  for (int b = 0; b < 256; ++b) {
    std::array<std::uint8_t, 8> bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = (b & (0x80 >> i)) != 0 ? 0xFF : 0x00;
    t[b] = std::bit_cast<std::uint64_t>(bytes);
  }
  return t;
}();

// A nibble with each bit doubled: the left half of a doubled row from bits 7..4, the right
// half from bits 3..0.
constexpr std::array<std::uint8_t, 16> kDoubledNibble = [] {
  std::array<std::uint8_t, 16> t{};
  for (int n = 0; n < 16; ++n) {
    for (int i = 0; i < 4; ++i) {
      if (n & (1 << i)) t[n] |= static_cast<std::uint8_t>(3 << (2 * i));
    }
  }
  return t;
}();

constexpr std::uint64_t kLowNibbles = 0x0F0F0F0F0F0F0F0Full;

std::uint64_t Spread(std::uint8_t c) { return c * 0x0101010101010101ull; }

// Eight pixels at p under mask m (FFh bytes where the glyph bit is set). A 0 mask stores the
// word back as it was: cheaper than a branch that blank rows make hard to predict.
template <int rop>
void PutRow(std::uint8_t* p, std::uint64_t m, std::uint64_t fg, std::uint64_t bg) {
  std::uint64_t w;
  if constexpr (rop == 1) {
    w = (fg & m) | (bg & ~m);
  } else {
    std::memcpy(&w, p, sizeof w);
    if constexpr (rop == 0) {
      w ^= (w ^ ((w ^ fg) & kLowNibbles)) & m;
    } else {
      w ^= (w ^ fg) & m;
    }
  }
  std::memcpy(p, &w, sizeof w);
}

// The whole cell, known to lie inside the clip rectangle; true when a pixel was drawn.
template <int rop, bool doubled, int repeat>
bool PutCell(std::uint8_t* p, const std::uint8_t* rows, int count, std::uint64_t fg, std::uint64_t bg) {
  int first = 0;
  if constexpr (rop != 1) {  // blank rows at the top and the bottom draw nothing
    while (count > 0 && rows[count - 1] == 0) --count;
    while (first < count && rows[first] == 0) ++first;
    if (first == count) return false;
    p += first * repeat * kStride;
  }
  for (int r = first; r < count; ++r) {
    const std::uint8_t b = rows[r];
    const std::uint64_t left = doubled ? kPixelMask[kDoubledNibble[b >> 4]] : kPixelMask[b];
    const std::uint64_t right = doubled ? kPixelMask[kDoubledNibble[b & 0x0F]] : 0;
    for (int j = 0; j < repeat; ++j, p += kStride) {
      PutRow<rop>(p, left, fg, bg);
      if constexpr (doubled) PutRow<rop>(p + 8, right, fg, bg);
    }
  }
  return count > 0;
}

template <int rop>
bool PutCellAs(bool doubled, int repeat, std::uint8_t* p, const std::uint8_t* rows, int count,
               std::uint64_t fg, std::uint64_t bg) {
  if (!doubled) return PutCell<rop, false, 1>(p, rows, count, fg, bg);
  if (repeat == 1) return PutCell<rop, true, 1>(p, rows, count, fg, bg);
  return PutCell<rop, true, 2>(p, rows, count, fg, bg);
}

// Half `half` (0 left, 1 right) of row byte b.
std::uint8_t HalfBits(std::uint8_t b, bool doubled, int half) {
  if (!doubled) return b;
  return kDoubledNibble[half == 0 ? b >> 4 : b & 0x0F];
}

// The bank touches of a cell inside the clip rectangle whose pixels span more than one bank,
// in the order DrawClipped makes them: each half row by row, the first and the last pixel
// drawn in every row.
void TouchCellRows(GfxState& s, int x, int y, const std::uint8_t* rows, int count, int repeat,
                   bool doubled, int rop) {
  for (int half = 0; half < (doubled ? 2 : 1); ++half) {
    for (int r = 0; r < count; ++r) {
      const std::uint8_t bits = HalfBits(rows[r], doubled, half);
      const auto drawn = static_cast<std::uint8_t>(rop == 1 ? 0xFF : bits);
      if (drawn == 0) continue;
      const int left = x + 8 * half + std::countl_zero(drawn);
      const int right = x + 8 * half + 7 - std::countr_zero(drawn);
      for (int j = 0; j < repeat; ++j) TouchRow(s, y + r * repeat + j, left, right);
    }
  }
}

// One 8-pixel wide glyph, pixel by pixel, clipped. Banks are recorded per row: the pixels of a
// row lie in ascending addresses, so the first and the last pixel drawn select every bank that
// pixel by pixel would.
void DrawClipped(GfxState& s, std::uint8_t* surface, int x, int y, std::span<const std::uint8_t> rows,
                 const GlyphInk& ink) {
  const int from = std::max(0, s.clip.left - x);
  const int to = std::min(7, s.clip.right - x);
  if (from > to) return;
  const auto inClip = static_cast<std::uint8_t>((0xFF >> from) & (0xFF << (7 - to)));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int py = y + static_cast<int>(r);
    if (py < s.clip.top || py > s.clip.bottom) continue;
    const std::uint8_t bits = rows[r];
    const auto drawn = static_cast<std::uint8_t>((ink.rop == 1 ? 0xFF : bits) & inClip);
    if (drawn == 0) continue;
    const int first = std::countl_zero(drawn);
    const int last = 7 - std::countr_zero(drawn);
    TouchRow(s, py, x + first, x + last);
    std::uint8_t* p = surface + static_cast<std::size_t>(py) * kStride + x;
    for (int i = first; i <= last; ++i) {
      if ((bits & (0x80 >> i)) != 0) {
        p[i] = ink.rop == 0 ? (p[i] ^ ink.fg) & 0x0F : ink.fg;
      } else if (ink.rop == 1) {
        p[i] = ink.bg;
      }
    }
  }
}

}  // namespace

void DrawGlyphCell(GfxState& s, std::uint8_t* surface, int x, int y, const std::uint8_t* rows,
                   int count, int repeat, bool doubled, const GlyphInk& ink) {
  const int width = doubled ? 16 : 8;
  const int height = count * repeat;
  if (height <= 0) return;
  const int right = x + width - 1;
  const int bottom = y + height - 1;
  const bool inside = x >= s.clip.left && right <= s.clip.right && y >= s.clip.top &&
                      bottom <= s.clip.bottom;
  if (inside && (repeat == 1 || (doubled && repeat == 2))) {
    std::uint8_t* p = surface + static_cast<std::size_t>(y) * kStride + x;
    const std::uint64_t fg = Spread(ink.fg);
    const std::uint64_t bg = Spread(ink.bg);
    bool drawn;
    switch (ink.rop) {
      case 0: drawn = PutCellAs<0>(doubled, repeat, p, rows, count, fg, bg); break;
      case 1: drawn = PutCellAs<1>(doubled, repeat, p, rows, count, fg, bg); break;
      default: drawn = PutCellAs<2>(doubled, repeat, p, rows, count, fg, bg); break;
    }
    if (!drawn) return;
    if ((Address(s, x, y) >> 16) == (Address(s, right, bottom) >> 16)) {
      TouchBank(s, Address(s, x, y));  // the one bank of every pixel of the cell
    } else {
      TouchCellRows(s, x, y, rows, count, repeat, doubled, ink.rop);
    }
    return;
  }

  if (!doubled && repeat == 1) {
    DrawClipped(s, surface, x, y, std::span<const std::uint8_t>(rows, static_cast<std::size_t>(count)), ink);
    return;
  }
  // Glyphs have at most 255 rows, doubled for the large size.
  std::array<std::uint8_t, 512> left;
  std::array<std::uint8_t, 512> rightHalf;
  std::size_t k = 0;
  for (int r = 0; r < count; ++r) {
    const std::uint8_t b = rows[r];
    for (int j = 0; j < repeat && k < left.size(); ++j, ++k) {
      left[k] = doubled ? kDoubledNibble[b >> 4] : b;
      rightHalf[k] = kDoubledNibble[b & 0x0F];
    }
  }
  DrawClipped(s, surface, x, y, std::span<const std::uint8_t>(left.data(), k), ink);
  if (doubled) DrawClipped(s, surface, x + 8, y, std::span<const std::uint8_t>(rightHalf.data(), k), ink);
}

}  // namespace lib::gfx_detail
