/*
 * Draws the two box styles: a slanted slab that is outlined, flood-filled and then covered by the
 * box's face, and a frame of nested filled rectangles.
 */
#include "shell/dialogs/depth_box.h"

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"

namespace shell {

void DrawDepthBox(int x1, int y1, int x2, int y2, int depth, int fillColour, int edgeColour) {
  const int d = depth;
  lib::GfxSetColor(edgeColour);
  // The two slants of the slab's top-left and bottom-right edges.
  lib::GfxLine(x1 - d, y1 + d, x1, y1, lib::rop::kSet);
  // Each slant and edge is drawn twice, one pixel apart, which makes it two pixels thick.
  lib::GfxLine(x1 - d, y1 + d + 1, x1, y1 + 1, lib::rop::kSet);
  lib::GfxLine(x2 - d, y2 + d, x2, y2, lib::rop::kSet);
  lib::GfxLine(x2 - d, y2 + d - 1, x2, y2 - 1, lib::rop::kSet);
  // The slab's left and bottom edges.
  lib::GfxLine(x1 - d, y1 + d, x1 - d, y2 + d, lib::rop::kSet);
  lib::GfxLine(x1 - d + 1, y1 + d, x1 - d + 1, y2 + d, lib::rop::kSet);
  lib::GfxLine(x1 - d, y2 + d, x2 - d, y2 + d, lib::rop::kSet);
  lib::GfxLine(x1 - d, y2 + d - 1, x2 - d, y2 + d - 1, lib::rop::kSet);
  // The diagonal closes the region of the slab with the box's lower-left half.
  lib::GfxLine(x1, y1, x2, y2, lib::rop::kSet);
  lib::GfxSetColor(fillColour);
  // The fill starts at the box's lower-left corner and spreads until it meets the edge lines drawn
  // above, the diagonal included.
  lib::GfxFloodFill(x1, y2);
  lib::GfxSetColor(edgeColour);
  lib::GfxLine(x1 - d, y2 + d, x1, y2, lib::rop::kSet);
  lib::GfxLine(x1 - d, y2 + d - 1, x1, y2 - 1, lib::rop::kSet);
  lib::GfxLine(x1 - d + 1, y2 + d, x1 + 1, y2, lib::rop::kSet);
  // Filling the whole box in the edge colour covers the diagonal and any fill inside it, so the
  // slab shows only outside the box.
  lib::GfxFillBox(x1, y1, x2, y2, lib::rop::kSet);
}

void DrawFramedBox(int x1, int y1, int x2, int y2) {
  struct Band {
    int colour, dx, dy;
  };
  namespace colour = lib::colour;
  static constexpr Band kBands[] = {{colour::kLightRed, 0, 0},
                                    {colour::kBlack, 8, 5},
                                    {colour::kLightRed, 12, 8},
                                    {colour::kBlack, 20, 13},
                                    {colour::kWhite, 24, 16}};
  // Each band is inset from the one before it and covers its middle; for example, the white panel
  // is inset 24 across and 16 down.
  for (const Band& b : kBands) {
    lib::GfxSetColor(b.colour);
    lib::GfxFillBox(x1 + b.dx, y1 + b.dy, x2 - b.dx, y2 - b.dy, lib::rop::kSet);
  }
}

}  // namespace shell
