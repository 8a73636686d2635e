// Flood fill: one span per row, upwards from the seed row, then downwards below it.
#include <algorithm>
#include <array>
#include <cstdint>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_draw.h"

namespace lib {

using namespace gfx_detail;

namespace {

// ReadPixel reports 0 outside the clip rectangle, so the column test is what stops the row scans
// at the clip's left and right edges.
bool Fillable(GfxState& s, int x, int row) {
  return x >= s.clip.left && x <= s.clip.right && ReadPixel(s, x, row) == 0;
}

}  // namespace

void GfxFloodFill(int x, int y, int /*third*/) {
  GfxSyncMode();
  GfxState& s = GfxGetState();
  // Replace operation: pattern 0 bits in Span take the background colour rather than being
  // skipped.
  s.rop = 1;
  s.lineStyleLength = 0;
  const int seedX = static_cast<std::int16_t>(x);
  const int seedY = static_cast<std::int16_t>(y);

  // The pattern runs on without a seam: upwards it is read backwards from its last byte.
  const int patternLength = s.fillPatternLength ? EffectiveLength(s, s.fillPatternLength) : 0;
  std::array<std::uint8_t, kGfxPatternMax> up{};
  // Upwards rows reuse the pattern reversed so the stripes line up across the seed. With bytes A B
  // C, rows seedY-2, seedY-1, seedY get A, B, C and rows seedY+1, seedY+2 get A, B.
  for (int i = 0; i < patternLength; ++i) up[i] = s.patternBytes[patternLength - 1 - i];

  if (HasSurface(s)) {
    for (int direction = -1; direction <= 1; direction += 2) {
      const std::uint8_t* pattern = direction < 0 ? up.data() : s.patternBytes.data();
      int position = 0;
      int left = seedX;
      int right = seedX;
      int row = seedY + (direction > 0 ? 1 : 0);
      // An unfillable seed ends both passes; an unfillable row below the seed ends only the
      // downward pass.
      if (!InClip(s, left, row) || !Fillable(s, left, row)) break;
      bool firstRow = true;
      bool finished = false;
      for (;;) {
        bool scanLeft = true;
        if (firstRow) {
          firstRow = false;
          --left;
          // A seed in column 0 has nothing to its left, so the left scan is skipped.
          if (left < 0) {
            left = 0;
            scanLeft = false;
          }
        }
        bool empty = false;
        if (scanLeft) {
          while (left >= 0 && Fillable(s, left, row)) --left;
          // Back right to the first fillable pixel, never past the right edge.
          while (!Fillable(s, left, row)) {
            if (++left > s.clip.right) {
              empty = true;
              break;
            }
          }
        }
        if (!empty) {
          while (Fillable(s, right, row)) ++right;
          while (!Fillable(s, right, row)) {
            if (--right < 0) {
              empty = true;
              break;
            }
          }
        }
        // Running out of fillable pixels ends the upward pass and moves on to the downward one,
        // but ends the whole fill when going down.
        if (empty || right < left) {
          finished = direction > 0;
          break;
        }
        if (patternLength > 0) {
          s.spanPattern = pattern[position];
          position = (position + 1) % patternLength;
        }
        Span(s, row, left, right);
        row += direction;
        // Leaving the top only ends the upward pass; leaving the bottom ends the fill.
        if (row < 0 || row < s.clip.top) break;
        if (row > s.clip.bottom) {
          finished = true;
          break;
        }
      }
      if (finished) break;
    }
  }
  ClearPatterns(s);
  Finish();
}

}  // namespace lib
