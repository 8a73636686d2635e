// Internal pixel layer of the graphics package: raster operations on the machine's surface,
// clipped points, spans and vertical spans, the pattern and style walks, pixel reads and
// the bank bookkeeping of the banked 1024 x 768 family.
#pragma once

#include <cstdint>
#include <span>

#include "lib/gfx/gfx_state.h"
#include "platform/video_state.h"

namespace lib::gfx_detail {

// Raster operation as a drawing call gives it: low 8 bits, signed.
inline int RopByte(int rop) { return static_cast<std::int8_t>(rop & 0xFF); }

// Colour combination of one raster operation on palette indices.
enum class Combine : std::uint8_t { kXor, kReplace, kOr, kAnd };

// What a raster operation does to a pixel: operation, drawing colour and the other colour.
struct Ink {
  Combine op = Combine::kReplace;
  std::uint8_t color = 0;
  std::uint8_t other = 0;
  int magnitude = 1;  // |rop| cut to 4
};

// Ink of a solid-drawing raster operation (values beyond +-4 act as +-4).
Ink InkFor(const GfxState& s, int rop);

inline std::uint8_t Apply(std::uint8_t pixel, Combine op, std::uint8_t color) {
  switch (op) {
    case Combine::kXor: return pixel ^ color;
    case Combine::kReplace: return color;
    case Combine::kOr: return pixel | color;
    case Combine::kAnd: return pixel & color;
  }
  return pixel;
}

// True when the current mode has a surface to draw on (the banked 16-colour family).
bool HasSurface(const GfxState& s);

// Records the bank of an access at a linear video-memory address; a new bank counts as
// one bank selection. Inline: drawing loops call it for every row or pixel.
inline void TouchBank(GfxState& s, std::uint32_t address) {
  if (s.desc.driver != kDriverBanked16) return;
  const auto bank = static_cast<std::uint16_t>(address >> 16);
  if (bank == s.svga.currentBank) return;
  s.svga.currentBank = bank;
  ++s.svga.bankSelections;
}

// Linear video-memory address of pixel (x, y).
inline std::uint32_t Address(const GfxState& s, int x, int y) {
  return static_cast<std::uint32_t>(y) * s.desc.bytesPerRow + static_cast<std::uint32_t>(x / 8);
}

// The first and the last pixel of a row span, as drawing it pixel by pixel would select.
void TouchRow(GfxState& s, int y, int left, int right);
// TouchRow for every row from top to bottom (x within 0..1023). Every address involved lies
// between the first and the last one, so when those share a bank, one touch does it all.
void TouchRows(GfxState& s, int top, int bottom, int left, int right);

inline bool InClip(const GfxState& s, int x, int y) {
  return x >= s.clip.left && x <= s.clip.right && y >= s.clip.top && y <= s.clip.bottom;
}

// Effective number of pattern or style bytes: those before the first 0 byte.
int EffectiveLength(const GfxState& s, int length);

// Bit-by-bit walk of the line style along a line or span.
class StyleWalk {
 public:
  explicit StyleWalk(const GfxState& s);
  bool active() const { return length_ > 0; }
  bool Next();  // the next style bit

 private:
  const GfxState& s_;
  int length_ = 0;
  int index_ = 0;
  std::uint8_t mask_ = 0x80;
};

// The machine's pixel surface: drawing loops take it once, not per pixel.
std::uint8_t* Surface();
std::uint8_t* PixelAt(int x, int y);

// Point drawing with what a call needs looked up once: the surface, the clip check and the
// ink of s.rop. Put and PutStyled take a pixel already known to be inside the clip.
struct Pen {
  explicit Pen(GfxState& state);

  void Put(int x, int y, Combine op, std::uint8_t color) const {
    TouchBank(s, Address(s, x, y));
    std::uint8_t* p = surface + static_cast<std::size_t>(y) * platform::kScreenWidth + x;
    *p = Apply(*p, op, color) & 0x0F;
  }
  // A 0 bit of the line style draws the other colour for rop +-1 only.
  void PutStyled(int x, int y, bool styleBit) const {
    if (styleBit) {
      Put(x, y, ink.op, ink.color);
    } else if (ink.magnitude == 1) {
      Put(x, y, Combine::kReplace, ink.other);
    }
  }
  void Plot(int x, int y) const {
    if (on && InClip(s, x, y)) Put(x, y, ink.op, ink.color);
  }
  void PlotStyled(int x, int y, bool styleBit) const {
    if (on && InClip(s, x, y)) PutStyled(x, y, styleBit);
  }

  GfxState& s;
  bool on;  // the mode has a surface
  Ink ink;
  std::uint8_t* surface;
};

// One pixel with the state's raster operation (s.rop), when inside the clip rectangle.
void Plot(GfxState& s, int x, int y);
// The same through the line style: a 0 bit draws the other colour for rop +-1 only.
void PlotStyled(GfxState& s, int x, int y, bool styleBit);

// Clipped span of row y from left to right with s.rop, the span pattern byte and, when a
// style walk is given and active, the line style.
void Span(GfxState& s, int y, int left, int right, StyleWalk* style = nullptr);
// Clipped solid rectangle with s.rop, rows top to bottom (the span pattern is not used).
void SolidBox(GfxState& s, int left, int top, int right, int bottom);
// Clipped vertical span at x between y1 and y2 (any order).
void VSpan(GfxState& s, int x, int y1, int y2, StyleWalk* style = nullptr);

// Colour of a pixel on the screen; 0 off the screen or without a surface.
std::uint8_t ReadPixel(GfxState& s, int x, int y);

// End of a drawing entry: the window presents the change.
void Finish();

// One-shot settings end with every line, box and fill.
void ClearPatterns(GfxState& s);

}  // namespace lib::gfx_detail
