// Circles and ellipses: an integer walk scaled by the aspect of the current mode.
#include <cstdint>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_draw.h"

namespace lib {

using namespace gfx_detail;

namespace {

struct AspectPair {
  std::int32_t a, b;
};

AspectPair AspectOfMode(std::uint8_t mode) {
  switch (mode) {
    case 0x08: return {768, 1365};
    case 0x06:
    case 0x0E: return {427, 2458};
    case 0x0F:
    case 0x10: return {1126, 931};
    case 0x13: return {2048, 512};
    default: return {1946, 539};
  }
}

// Far more points than any circle of 16-bit radius draws; keeps odd aspects from hanging.
constexpr std::int64_t kMaxPoints = 1 << 24;

}  // namespace

void GfxSetAspect(int first, int second) {
  GfxState& s = GfxGetState();
  s.aspectNum = static_cast<std::int16_t>(first);
  s.aspectDen = static_cast<std::int16_t>(second);
}

void GfxCircle(int x, int y, int radius, int rop) {
  GfxSyncMode();
  GfxState& s = GfxGetState();
  s.rop = static_cast<std::int8_t>(RopByte(rop));
  const int xc = static_cast<std::int16_t>(x);
  const int yc = static_cast<std::int16_t>(y);
  const std::int16_t r = static_cast<std::int16_t>(radius);
  if (!HasSurface(s) || r < 0) {
    Finish();
    return;
  }
  if (r == 0) {  // the walk starts at column 0 and would divide by it: a single point
    Plot(s, xc, yc);
    Finish();
    return;
  }
  const std::int32_t num = s.aspectNum;
  const std::int32_t den = s.aspectDen;
  if (num == 0 || den == 0) {
    Finish();
    return;
  }
  const AspectPair ab = AspectOfMode(s.currentMode);
  const auto xf = static_cast<std::int16_t>((num * ab.a) / (2 * den));
  const auto yf = static_cast<std::int16_t>((2 * den * ab.b) / num);
  if (xf <= 0 || yf <= 0) {
    Finish();
    return;
  }

  std::int64_t points = 0;
  const Pen pen(s);
  auto draw = [&](int px, int py) {
    ++points;
    pen.Plot(px, py);
  };

  // Phase 1: the rows near the horizontal diameter.
  std::int32_t a = static_cast<std::int32_t>(r) * 1024;
  std::int16_t row = 0;
  std::int16_t limit = r;
  std::int16_t xs = 0;
  for (;;) {
    std::int16_t cx = static_cast<std::int16_t>(static_cast<std::uint32_t>(a + 512) >> 10);
    xs = cx;
    do {
      draw(xc + cx, yc - row);
      if (row != 0) draw(xc - cx, yc - row);
      draw(xc - cx, yc + row);
      if (row != 0) draw(xc + cx, yc + row);
      ++cx;
    } while (cx < limit && points < kMaxPoints);
    limit = xs;
    ++row;
    if (xs <= 0 || points >= kMaxPoints) break;
    const std::int32_t step = (static_cast<std::int32_t>(row) * yf) / xs;
    if (step >= yf) break;
    a -= step;
  }

  // Phase 2: the columns near the vertical diameter, down to column -1, whose two points
  // stand in for the mirrored ones that column 1 leaves out.
  std::int32_t b = static_cast<std::int32_t>(row) * 1024;
  std::int16_t limitY = row;
  std::int16_t cx = static_cast<std::int16_t>(xs - 1);
  while (points < kMaxPoints) {
    std::int16_t cy = static_cast<std::int16_t>((b + 512) / 1024);
    const std::int16_t ys = cy;
    std::int16_t yLast = cy;
    do {
      draw(xc + cx, yc + cy);
      if (cx > 1) draw(xc - cx, yc + cy);
      draw(xc - cx, yc - cy);
      if (cx > 1) draw(xc + cx, yc - cy);
      yLast = cy;
      --cy;
    } while (cy > limitY && points < kMaxPoints);
    limitY = ys;
    if (cx < 0 || yLast == 0) break;
    --cx;
    b += (static_cast<std::int32_t>(cx) * xf) / yLast;
  }
  Finish();
}

}  // namespace lib
