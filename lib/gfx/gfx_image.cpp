// Screen images in the planar buffer format: a 5-byte header (rows, bytes per plane row,
// mask of the last byte), then every row of plane 3, 2, 1 and 0, 8 pixels a byte.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_draw.h"

namespace lib {

using namespace gfx_detail;

namespace {

// Header layout: bytes 0-1 hold the row count and bytes 2-3 the bytes per plane row, both low byte
// first; byte 4 is the mask of the last byte's used pixels.
constexpr std::size_t kHeader = 5;
constexpr int kPlanes = 4;

struct Rect {
  int left, top, width, rows;
};

// Each coordinate is first cut to a signed 16-bit value, so 70000 acts as 4464. Corners may come
// in any order: (10, 5)-(3, 8) gives left 3, top 5, width 8, rows 4.
Rect RectOf(int x1, int y1, int x2, int y2) {
  const int ax = static_cast<std::int16_t>(x1), ay = static_cast<std::int16_t>(y1);
  const int bx = static_cast<std::int16_t>(x2), by = static_cast<std::int16_t>(y2);
  return {std::min(ax, bx), std::min(ay, by), std::abs(bx - ax) + 1, std::abs(by - ay) + 1};
}

// Rounds up to whole bytes: width 8 takes 1 and width 9 takes 2. RectOf keeps width at least 1.
int BytesPerRow(int width) { return (width - 1) / 8 + 1; }

// Leftmost bits for the pixels used in the last byte: width 10 gives 0xFF << 6 cut to 8 bits,
// 0xC0, and width 8 gives 0xFF.
std::uint8_t LastMask(int width) {
  return static_cast<std::uint8_t>(0xFF << (7 - ((width - 1) % 8)));
}

// Counted in size_t so large images do not overflow int: a 10 x 4 image takes 5 + 4 * 4 * 2 = 37
// bytes.
std::size_t ImageBytes(int rows, int bytesPerRow) {
  return kHeader + static_cast<std::size_t>(kPlanes) * static_cast<std::size_t>(rows) *
                       static_cast<std::size_t>(bytesPerRow);
}

// Low byte first; the caller keeps at + 1 inside the span.
void Put16(std::span<std::uint8_t> b, std::size_t at, int v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

int Get16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

// The planar family reads and writes one plane after another, top row first: the bank
// bookkeeping follows that order.
void TouchPlaneRows(GfxState& s, int left, int top, int width, int rows) {
  // The rectangle is cut to the clip rectangle; one lying wholly left or right of it records
  // nothing.
  const int l = std::max<int>(left, s.clip.left);
  const int r = std::min<int>(left + width - 1, s.clip.right);
  if (r < l) return;
  const int t = std::max<int>(top, s.clip.top);
  const int b = std::min<int>(top + rows - 1, s.clip.bottom);
  // The same clipped rows are recorded once per plane, four times, as a planar get or put walks
  // them.
  for (int plane = 0; plane < kPlanes; ++plane) TouchRows(s, t, b, l, r);
}

// Eight pixels at a time: a plane byte spread to one bit in each of eight pixel bytes
// (leftmost pixel first in memory), and the way back.
constexpr std::array<std::uint64_t, 256> MakeSpread() {
  std::array<std::uint64_t, 256> t{};
  for (int b = 0; b < 256; ++b) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) {
      // Bit 7 of the byte goes to bit 0 of pixel byte 0, and bit 0 goes to pixel byte 7: 0x80
      // spreads to 0x01 and 0x01 to 1 << 56.
      if (b & (0x80 >> i)) v |= std::uint64_t{1} << (8 * i);
    }
    t[static_cast<std::size_t>(b)] = v;
  }
  return t;
}
constexpr std::array<std::uint64_t, 256> kSpread = MakeSpread();

// Keeps one plane bit of each pixel byte. The multiplication then gathers them into the top byte,
// with pixel byte 0 in bit 7, undoing kSpread.
std::uint8_t GatherPlane(std::uint64_t pixels, int plane) {
  const std::uint64_t bits = (pixels >> plane) & 0x0101010101010101ULL;
  return static_cast<std::uint8_t>((bits * 0x8040201008040201ULL) >> 56);
}

std::uint64_t Load8(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void Store8(std::uint8_t* p, std::uint64_t v) { std::memcpy(p, &v, sizeof v); }

std::span<std::uint8_t> AsBytes(std::span<std::int16_t> a) {
  // With this, element 0 of an integer buffer holds the row count and element 1 the bytes per row.
  static_assert(std::endian::native == std::endian::little,
                "integer image buffers are little-endian");
  return {reinterpret_cast<std::uint8_t*>(a.data()), a.size_bytes()};
}

std::span<const std::uint8_t> AsBytes(std::span<const std::int16_t> a) {
  return {reinterpret_cast<const std::uint8_t*>(a.data()), a.size_bytes()};
}

}  // namespace

// The size GfxGetImage needs for the same corners.
std::size_t GfxImageSize(int x1, int y1, int x2, int y2) {
  const Rect r = RectOf(x1, y1, x2, y2);
  return ImageBytes(r.rows, BytesPerRow(r.width));
}

void GfxGetImage(std::span<std::uint8_t> buffer, int x1, int y1, int x2, int y2) {
  GfxSyncMode();
  GfxState& s = GfxGetState();
  const Rect rc = RectOf(x1, y1, x2, y2);
  const int bpr = BytesPerRow(rc.width);
  const std::uint8_t mask = LastMask(rc.width);
  // A buffer shorter than the header is left untouched.
  if (buffer.size() < kHeader) return;
  Put16(buffer, 2, bpr);
  buffer[4] = mask;
  // Rows can reach 65536 (from -32768 to 32767), which the 16-bit field cannot hold.
  if (rc.rows > 0xFFFF || ImageBytes(rc.rows, bpr) > buffer.size()) {
    Put16(buffer, 0, 0);  // does not fit: an empty image, so a later put draws nothing
    return;
  }
  Put16(buffer, 0, rc.rows);
  const std::size_t planeSize = static_cast<std::size_t>(rc.rows) * bpr;
  const auto end = static_cast<std::ptrdiff_t>(ImageBytes(rc.rows, bpr));
  // Zeroed first, so pixels outside the clip rectangle, or all pixels without a surface, read as
  // colour 0; the pixel path only ORs bits in.
  std::fill(buffer.begin() + kHeader, buffer.begin() + end, std::uint8_t{0});
  const bool surface = HasSurface(s);
  for (int row = 0; row < rc.rows; ++row) {
    const int y = rc.top + row;
    if (!surface || y < s.clip.top || y > s.clip.bottom) continue;
    const std::uint8_t* line = PixelAt(0, y);
    const int from = std::max<int>(rc.left, s.clip.left);
    const int to = std::min<int>(rc.left + rc.width - 1, s.clip.right);
    // Whole image bytes that lie on the screen go eight pixels at a time.
    for (int x = from; x <= to; ++x) {
      const int j = x - rc.left;
      // Fast path only at an image-byte boundary with all eight pixels inside the clip. Anything
      // else goes one pixel at a time.
      if ((j & 7) == 0 && x + 7 <= to) {
        const std::uint64_t px = Load8(line + x);
        const std::size_t at = kHeader + static_cast<std::size_t>(row) * bpr + j / 8;
        for (int plane = 0; plane < kPlanes; ++plane) {
          // Block 0 takes plane 3, so block k holds plane 3 - k.
          buffer[at + plane * planeSize] = GatherPlane(px, 3 - plane);
        }
        x += 7;
        continue;
      }
      const std::uint8_t v = line[x];
      // Pixel j = 10 lands in byte 1 under bit 0x80 >> 2 = 0x20.
      const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (j & 7));
      const std::size_t at = kHeader + static_cast<std::size_t>(row) * bpr + j / 8;
      for (int plane = 0; plane < kPlanes; ++plane) {
        // Plane 3 is stored first.
        if (v & (8 >> plane)) buffer[at + plane * planeSize] |= bit;
      }
    }
  }
  if (surface) TouchPlaneRows(s, rc.left, rc.top, rc.width, rc.rows);
  Finish();
}

void GfxGetImage(std::span<std::int16_t> buffer, int x1, int y1, int x2, int y2) {
  GfxGetImage(AsBytes(buffer), x1, y1, x2, y2);
}

void GfxPutImage(std::span<const std::uint8_t> buffer, int xArg, int yArg, int ropArg) {
  GfxSyncMode();
  GfxState& s = GfxGetState();
  if (buffer.size() < kHeader || !HasSurface(s)) return;
  const int rows = Get16(buffer, 0);
  const int bpr = Get16(buffer, 2);
  const std::uint8_t mask = buffer[4];
  // An image of 0 rows, as GfxGetImage leaves when it does not fit, draws nothing. A header
  // claiming more bytes than the buffer holds draws nothing too.
  if (rows == 0 || bpr == 0 || ImageBytes(rows, bpr) > buffer.size()) return;

  // A negative code first inverts the four colour bits. The magnitude, capped at 4, picks XOR for
  // 0, replace for 1 and 2, OR for 3 and AND beyond; -3 inverts, then ORs.
  const int rop = RopByte(ropArg);
  const bool inverted = rop < 0;
  const int magnitude = std::min(std::abs(rop), 4);
  const Combine op = magnitude == 0 ? Combine::kXor
                     : magnitude <= 2 ? Combine::kReplace
                     : magnitude == 3 ? Combine::kOr
                                      : Combine::kAnd;
  const int x0 = static_cast<std::int16_t>(xArg);
  const int y0 = static_cast<std::int16_t>(yArg);
  const int width = bpr * 8;
  const std::size_t planeSize = static_cast<std::size_t>(rows) * bpr;
  const int from = std::max<int>(x0, s.clip.left);
  const int to = std::min<int>(x0 + width - 1, s.clip.right);

  for (int row = 0; row < rows; ++row) {
    const int y = y0 + row;
    if (y < s.clip.top || y > s.clip.bottom) continue;
    std::uint8_t* line = PixelAt(0, y);
    const std::size_t base = kHeader + static_cast<std::size_t>(row) * bpr;
    for (int x = from; x <= to; ++x) {
      const int j = x - x0;
      const int byte = j / 8;
      // The last byte takes the fast path only when its mask covers all eight pixels.
      if ((j & 7) == 0 && x + 7 <= to && (byte != bpr - 1 || mask == 0xFF)) {
        const std::size_t at = base + byte;
        std::uint64_t v = 0;
        for (int plane = 0; plane < kPlanes; ++plane) {
          // Each plane byte spreads to one bit per pixel byte and is shifted to that plane's bit;
          // block 0 is plane 3, so it shifts by 3.
          v |= kSpread[buffer[at + plane * planeSize]] << (3 - plane);
        }
        if (inverted) v ^= 0x0F0F0F0F0F0F0F0FULL;
        const std::uint64_t old = Load8(line + x);
        switch (op) {
          case Combine::kXor: v ^= old; break;
          case Combine::kReplace: break;
          case Combine::kOr: v |= old; break;
          case Combine::kAnd: v &= old; break;
        }
        // Only the low four bits of each pixel are kept, so colours stay in 0..15 after the
        // combine.
        Store8(line + x, v & 0x0F0F0F0F0F0F0F0FULL);
        x += 7;
        continue;
      }
      const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (j & 7));
      // Only the image's own pixels change: the last byte counts by its mask.
      if (byte == bpr - 1 && !(mask & bit)) continue;
      const std::size_t at = base + byte;
      std::uint8_t v = 0;
      for (int plane = 0; plane < kPlanes; ++plane) {
        if (buffer[at + plane * planeSize] & bit) v |= static_cast<std::uint8_t>(8 >> plane);
      }
      if (inverted) v ^= 0x0F;
      line[x] = Apply(line[x], op, v) & 0x0F;
    }
  }
  TouchPlaneRows(s, x0, y0, width, rows);
  Finish();
}

void GfxPutImage(std::span<const std::int16_t> buffer, int x, int y, int rop) {
  GfxPutImage(AsBytes(buffer), x, y, rop);
}

// The plane argument is not used: all four planes are read.
void GfxGetImagePlane(std::span<std::uint8_t> buffer, int x1, int y1, int x2, int y2, int) {
  GfxGetImage(buffer, x1, y1, x2, y2);  // one plane only in the unbanked planar modes
}

void GfxPutImagePlane(std::span<const std::uint8_t> buffer, int x, int y, int rop, int) {
  GfxPutImage(buffer, x, y, rop);
}

}  // namespace lib
