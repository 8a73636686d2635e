// Glyph cells of graphic text on the surface: 8 pixels a row, or 16 with every bit doubled,
// each row drawn once or twice, with text raster operations 0..2.
#pragma once

#include <cstdint>

#include "lib/gfx/gfx_state.h"

namespace lib::gfx_detail {

// rop 0 XORs the 1 bits, 1 paints the whole cell (0 bits in `bg`), 2 paints the 1 bits only.
struct GlyphInk {
  int rop = 2;
  std::uint8_t fg = 0;
  std::uint8_t bg = 0;
};

// The glyph of `count` row bytes (bit 7 leftmost) with its top-left pixel at (x, y): each row
// `repeat` times, and when `doubled`, 16 pixels wide. Pixels outside the clip rectangle are
// left alone; banks are recorded as drawing the left 8-pixel half row by row, then the right.
void DrawGlyphCell(GfxState& s, std::uint8_t* surface, int x, int y, const std::uint8_t* rows,
                   int count, int repeat, bool doubled, const GlyphInk& ink);

}  // namespace lib::gfx_detail
