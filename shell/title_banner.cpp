/*
 * Draws a title over a row of filled circles, then prints the title twice: a shadow in colour 6,
 * then the text two pixels right and up.
 */
#include "shell/title_banner.h"

#include "lib/gfx/gfx.h"
#include "shell/draw_text.h"

namespace shell {

void DrawTitleBanner(std::string_view title, int spacing, int circleColour, int& textColour) {
  const int w = 2 * spacing * static_cast<int>(title.size());
  // Rounds w down to a multiple of 80: w = 200 gives a = 160, c = 433, so circles fall at 433, 513
  // and 593.
  const int a = w / 80 * 80;
  const int c = (1024 - a) / 2 + 1;
  lib::GfxSetColor(circleColour);
  lib::GfxSetAspect(380, 640);
  for (int x = c; x <= c + a; x += 80) {
    lib::GfxCircle(x, 60, 52, 2);
    lib::GfxFloodFill(x, 60);
  }
  int x = 510;
  int shadow = 6;
  DrawTextCentered(title, 48, x, spacing, shadow);
  x = 512;
  DrawTextCentered(title, 46, x, spacing, textColour);
}

}  // namespace shell
