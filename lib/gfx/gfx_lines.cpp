// Lines, filled boxes and frames.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_draw.h"

namespace lib {

using namespace gfx_detail;

namespace {

// Bresenham walk of the whole line from its left end, drawing only the pixels that fall
// inside the clip rectangle, so a partly visible line keeps exactly its own pixels.
void DiagonalLine(GfxState& s, int x1, int y1, int x2, int y2) {
  // GfxLine has swapped the ends so dx > 0 and has sent vertical and horizontal lines elsewhere,
  // so dy != 0.
  const int dx = x2 - x1;  // > 0
  const int dy = y2 - y1;  // != 0
  const int ystep = dy >= 0 ? 1 : -1;
  const int ady = std::abs(dy);
  // A line whose bounding box misses the clip rectangle draws nothing.
  if (std::max(x1, x2) < s.clip.left || std::min(x1, x2) > s.clip.right ||
      std::max(y1, y2) < s.clip.top || std::min(y1, y2) > s.clip.bottom) {
    return;
  }
  StyleWalk style(s);
  // At 45 degrees the x axis counts as major.
  const bool xMajor = ady <= dx;
  const int major = xMajor ? dx : ady;
  const int minor = xMajor ? ady : dx;
  const int inc1 = 2 * minor;
  const int inc2 = 2 * minor - 2 * major;
  // For (0, 0)-(5, 2): inc1 is 4, inc2 is -6 and error starts at -1. The walk draws (0,0) (1,0)
  // (2,1) (3,1) (4,2) (5,2).
  int error = 2 * minor - major;
  int x = x1;
  int y = y1;
  const Pen pen(s);
  for (int i = 0; i <= major; ++i) {
    // The style advances on every pixel, clipped or not, so it stays aligned with the line's left
    // end.
    const bool bit = style.active() ? style.Next() : true;
    if (InClip(s, x, y)) {
      if (style.active()) {
        pen.PutStyled(x, y, bit);
      } else {
        pen.Put(x, y, pen.ink.op, pen.ink.color);
      }
    }
    if (xMajor) {
      ++x;
    } else {
      y += ystep;
    }
    if (error < 0) {
      error += inc1;
    } else {
      error += inc2;
      if (xMajor) {
        y += ystep;
      } else {
        ++x;
      }
    }
  }
}

struct Box {
  int left, top, right, bottom;
};

// Corners in any order become left <= right and top <= bottom.
Box OrderCorners(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

void GfxLine(int x1, int y1, int x2, int y2, int rop) {
  GfxSyncMode();
  GfxState& s = GfxGetState();
  s.rop = static_cast<std::int8_t>(RopByte(rop));
  // Coordinates are cut to signed 16 bits, then ordered left to right.
  int ax = static_cast<std::int16_t>(x1), ay = static_cast<std::int16_t>(y1);
  int bx = static_cast<std::int16_t>(x2), by = static_cast<std::int16_t>(y2);
  if (bx < ax) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  if (HasSurface(s)) {
    StyleWalk style(s);
    // A single point, with ax == bx and ay == by, also goes to VSpan.
    if (ax == bx) {
      VSpan(s, ax, ay, by, &style);
    } else if (ay == by) {
      Span(s, ay, ax, bx, &style);
    } else {
      DiagonalLine(s, ax, ay, bx, by);
    }
  }
  ClearPatterns(s);
  Finish();
}

void GfxFillBox(int x1, int y1, int x2, int y2, int rop) {
  GfxSyncMode();
  GfxState& s = GfxGetState();
  s.rop = static_cast<std::int8_t>(RopByte(rop));
  s.lineStyleLength = 0;
  const Box b = OrderCorners(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
                             static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
  if (HasSurface(s)) {
    // A pattern whose first byte is 0 has no bytes: the box is solid.
    const int patternLength = s.fillPatternLength ? EffectiveLength(s, s.fillPatternLength) : 0;
    if (patternLength == 0) {
      SolidBox(s, b.left, b.top, b.right, b.bottom);
    } else {
      const int top = std::max<int>(b.top, s.clip.top);
      const int bottom = std::min<int>(b.bottom, s.clip.bottom);
      for (int y = top; y <= bottom; ++y) {
        // The box's own top row takes the first byte, also when it lies off the screen.
        s.spanPattern = s.patternBytes[(y - b.top) % patternLength];
        Span(s, y, b.left, b.right);
      }
    }
  }
  ClearPatterns(s);
  Finish();
}

void GfxFrameBox(int x1, int y1, int x2, int y2, int rop) {
  GfxSyncMode();
  GfxState& s = GfxGetState();
  s.rop = static_cast<std::int8_t>(RopByte(rop));
  // Edges are drawn with a solid span byte.
  s.spanPattern = 0xFF;
  const Box b = OrderCorners(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
                             static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
  if (HasSurface(s)) {
    // Every pixel once, so the frame survives XOR.
    {
      StyleWalk style(s);
      // Each edge gets its own StyleWalk.
      Span(s, b.bottom, b.left, b.right, &style);
    }
    // A one-row box draws only the bottom span. The sides leave out the corner rows and are drawn
    // only when at least one row lies between top and bottom.
    if (b.top != b.bottom) {
      StyleWalk style(s);
      Span(s, b.top, b.left, b.right, &style);
    }
    if (b.bottom - b.top >= 2) {
      {
        StyleWalk style(s);
        VSpan(s, b.right, b.top + 1, b.bottom - 1, &style);
      }
      // A one-column box has one side only.
      if (b.left != b.right) {
        StyleWalk style(s);
        VSpan(s, b.left, b.top + 1, b.bottom - 1, &style);
      }
    }
  }
  ClearPatterns(s);
  Finish();
}

}  // namespace lib
