// Pixel layer: raster operations, clipped points and spans, bank bookkeeping.
#include "lib/gfx/gfx_draw.h"

#include <algorithm>
#include <cstring>

#include "platform/machine.h"

namespace lib::gfx_detail {

Ink InkFor(const GfxState& s, int rop) {
  const int r = std::clamp(RopByte(rop), -4, 4);
  Ink ink;
  const std::uint8_t fg = GfxForeground(s);
  const std::uint8_t bg = GfxBackground(s);
  ink.color = r < 0 ? bg : fg;
  ink.other = r < 0 ? fg : bg;
  ink.magnitude = r < 0 ? -r : r;
  switch (ink.magnitude) {
    case 0: ink.op = Combine::kXor; break;
    case 1:
    case 2: ink.op = Combine::kReplace; break;
    case 3: ink.op = Combine::kOr; break;
    default: ink.op = Combine::kAnd; break;
  }
  return ink;
}

bool HasSurface(const GfxState& s) {
  return s.currentMode != kNoMode && s.desc.driver == kDriverBanked16 && s.clipSet &&
         s.clip.left >= 0 && s.clip.top >= 0 && s.clip.right < platform::kScreenWidth &&
         s.clip.bottom < platform::kScreenHeight;
}

void TouchRow(GfxState& s, int y, int left, int right) {
  TouchBank(s, Address(s, left, y));
  TouchBank(s, Address(s, right, y));
}

void TouchRows(GfxState& s, int top, int bottom, int left, int right) {
  if (s.desc.driver != kDriverBanked16 || bottom < top) return;
  const std::uint32_t first = Address(s, left, top);
  const std::uint32_t last = Address(s, right, bottom);
  TouchBank(s, first);
  if ((first >> 16) == (last >> 16)) return;
  // When no row is wider than a row of video memory the addresses only ever grow, and by
  // less than a bank at a time: the touches select every bank from the first to the last.
  if (right / 8 - left / 8 <= s.desc.bytesPerRow) {
    for (std::uint32_t bank = (first >> 16) + 1; bank <= (last >> 16); ++bank) TouchBank(s, bank << 16);
    return;
  }
  for (int y = top; y <= bottom; ++y) TouchRow(s, y, left, right);
}

int EffectiveLength(const GfxState& s, int length) {
  int n = 0;
  while (n < length && n < kGfxPatternMax && s.patternBytes[n] != 0) ++n;
  return n;
}

StyleWalk::StyleWalk(const GfxState& s)
    : s_(s), length_(s.lineStyleLength ? EffectiveLength(s, s.lineStyleLength) : 0) {}

bool StyleWalk::Next() {
  const bool bit = (s_.patternBytes[index_] & mask_) != 0;
  mask_ >>= 1;
  if (mask_ == 0) {
    mask_ = 0x80;
    if (++index_ >= length_) index_ = 0;
  }
  return bit;
}

std::uint8_t* Surface() { return platform::machine().Pixels(); }

std::uint8_t* PixelAt(int x, int y) { return Surface() + static_cast<std::size_t>(y) * platform::kScreenWidth + x; }

Pen::Pen(GfxState& state)
    : s(state), on(HasSurface(state)), ink(InkFor(state, state.rop)), surface(on ? Surface() : nullptr) {}

namespace {

// Row-sized runs: eight bytes a store, the last store overlapping. The compiler turns such a
// loop into its own inline memset, a string instruction whose start-up costs more than a
// small box row; the empty asm hides that the word is one byte repeated.
void FillRun(std::uint8_t* p, std::size_t n, std::uint8_t c) {
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i) p[i] = c;
    return;
  }
  if (n >= 256) {
    std::memset(p, c, n);
    return;
  }
  std::uint64_t w = c * 0x0101010101010101ull;
  asm("" : "+r"(w));
  for (std::size_t i = 0; i + 8 <= n; i += 8) std::memcpy(p + i, &w, sizeof w);
  std::memcpy(p + n - 8, &w, sizeof w);
}

void CombineRun(std::uint8_t* p, std::size_t n, Combine op, std::uint8_t c) {
  switch (op) {
    case Combine::kReplace: FillRun(p, n, c); break;
    case Combine::kXor: for (std::size_t i = 0; i < n; ++i) p[i] ^= c; break;
    case Combine::kOr: for (std::size_t i = 0; i < n; ++i) p[i] |= c; break;
    case Combine::kAnd: for (std::size_t i = 0; i < n; ++i) p[i] &= c; break;
  }
}

// n pixels of a column from p downwards, combined and cut to 4 bits; one loop per operation
// so the switch stays out of the pixel loop.
template <Combine op>
void CombineColumnAs(std::uint8_t* p, int n, std::uint8_t c) {
  for (int i = 0; i < n; ++i, p += platform::kScreenWidth) *p = Apply(*p, op, c) & 0x0F;
}

void CombineColumn(std::uint8_t* p, int n, Combine op, std::uint8_t c) {
  switch (op) {
    case Combine::kXor: CombineColumnAs<Combine::kXor>(p, n, c); break;
    case Combine::kReplace: CombineColumnAs<Combine::kReplace>(p, n, c); break;
    case Combine::kOr: CombineColumnAs<Combine::kOr>(p, n, c); break;
    case Combine::kAnd: CombineColumnAs<Combine::kAnd>(p, n, c); break;
  }
}

}  // namespace

void Plot(GfxState& s, int x, int y) { Pen(s).Plot(x, y); }

void PlotStyled(GfxState& s, int x, int y, bool styleBit) { Pen(s).PlotStyled(x, y, styleBit); }

void Span(GfxState& s, int y, int left, int right, StyleWalk* style) {
  if (!HasSurface(s)) return;
  if (y < s.clip.top || y > s.clip.bottom) return;
  if (right < s.clip.left || left > s.clip.right) return;
  left = std::max<int>(left, s.clip.left);
  right = std::min<int>(right, s.clip.right);
  if (right < left) return;
  const Ink ink = InkFor(s, s.rop);

  if (style != nullptr && style->active()) {
    const Pen pen(s);
    for (int x = left; x <= right; ++x) pen.PutStyled(x, y, style->Next());
    return;
  }

  TouchRow(s, y, left, right);
  std::uint8_t* p = PixelAt(left, y);
  const int n = right - left + 1;
  if (s.spanPattern == 0xFF) {
    CombineRun(p, static_cast<std::size_t>(n), ink.op, ink.color & 0x0F);
    return;
  }
  // Pattern bits are fixed to the screen columns; 0 bits take the other colour only for
  // the raster operations that paint a whole cell.
  const bool otherOnZero = ink.magnitude == 1 || ink.magnitude == 4;
  for (int x = left; x <= right; ++x) {
    const bool bit = (s.spanPattern & (0x80 >> (x & 7))) != 0;
    if (bit) {
      p[x - left] = Apply(p[x - left], ink.op, ink.color) & 0x0F;
    } else if (otherOnZero) {
      p[x - left] = Apply(p[x - left], ink.op, ink.other) & 0x0F;
    }
  }
}

void SolidBox(GfxState& s, int left, int top, int right, int bottom) {
  if (!HasSurface(s)) return;
  left = std::max<int>(left, s.clip.left);
  right = std::min<int>(right, s.clip.right);
  top = std::max<int>(top, s.clip.top);
  bottom = std::min<int>(bottom, s.clip.bottom);
  if (right < left || bottom < top) return;
  const Ink ink = InkFor(s, s.rop);
  const std::uint8_t c = ink.color & 0x0F;
  TouchRows(s, top, bottom, left, right);
  const auto width = static_cast<std::size_t>(right - left + 1);
  if (width == platform::kScreenWidth) {  // whole rows lie next to each other
    CombineRun(PixelAt(0, top), width * static_cast<std::size_t>(bottom - top + 1), ink.op, c);
    return;
  }
  std::uint8_t* p = PixelAt(left, top);
  for (int y = top; y <= bottom; ++y, p += platform::kScreenWidth) CombineRun(p, width, ink.op, c);
}

void VSpan(GfxState& s, int x, int y1, int y2, StyleWalk* style) {
  if (!HasSurface(s)) return;
  if (x < s.clip.left || x > s.clip.right) return;
  int top = std::min(y1, y2);
  int bottom = std::max(y1, y2);
  if (top > s.clip.bottom || bottom < s.clip.top) return;
  top = std::max<int>(top, s.clip.top);
  bottom = std::min<int>(bottom, s.clip.bottom);
  if (style != nullptr && style->active()) {
    const Pen pen(s);
    for (int y = top; y <= bottom; ++y) pen.PutStyled(x, y, style->Next());
    return;
  }
  const Ink ink = InkFor(s, s.rop);
  TouchRows(s, top, bottom, x, x);
  CombineColumn(PixelAt(x, top), bottom - top + 1, ink.op, ink.color);
}

std::uint8_t ReadPixel(GfxState& s, int x, int y) {
  if (!HasSurface(s) || !InClip(s, x, y)) return 0;
  TouchBank(s, Address(s, x, y));
  return *PixelAt(x, y) & 0x0F;
}

void Finish() { platform::machine().MarkDirty(); }

void ClearPatterns(GfxState& s) {
  s.fillPatternLength = 0;
  s.lineStyleLength = 0;
  s.spanPattern = 0xFF;
}

}  // namespace lib::gfx_detail
