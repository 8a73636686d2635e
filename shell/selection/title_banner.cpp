/*
 * Draws a row of filled circles 80 pixels apart across the top of the screen, then the shadowed
 * title centred over them.
 */
#include "shell/selection/title_banner.h"

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "shell/fonts/draw_text.h"

namespace shell {

TextPlacement DrawTitleBanner(std::string_view title, int spacing, int circleColour,
                              int textColour) {
  const int w = 2 * spacing * static_cast<int>(title.size());
  const int a = w / 80 * 80;
  // A 20-character title at spacing 9 gives w 360, a 320 and c 353: five circles.
  const int c = (1024 - a) / 2 + 1;
  lib::GfxSetColor(circleColour);
  lib::GfxSetAspect(380, 640);
  for (int x = c; x <= c + a; x += 80) {
    lib::GfxCircle(x, 60, 52, lib::rop::kSet);
    lib::GfxFloodFill(x, 60);
  }
  return DrawShadowedTextCentered(title, 46, spacing, lib::colour::kBlack, textColour);
}

}  // namespace shell
