#include "shell/fonts/draw_text.h"

#include <algorithm>

#include "lib/gfx/gfx.h"

namespace shell {

namespace {

// The largest s <= maxSpacing with s x length <= room, never below 0 (a text longer than the
// room for spacing 1 would otherwise search on forever).
int FitSpacing(int length, int room, int maxSpacing) {
  if (length <= 0 || maxSpacing * length <= room) return maxSpacing;
  if (room < 0) return 0;
  return std::max(0, std::min(maxSpacing, room / length));
}

}  // namespace

void DrawTextCentered(std::string_view text, int y, int& xCentre, int maxSpacing, int& colour) {
  const int length = static_cast<int>(text.size());
  const int s = FitSpacing(2 * length, 2 * xCentre, maxSpacing);
  lib::GfxSetCharAdvance(s);
  const int left = std::max(3, xCentre - s * length + 1);
  lib::GfxSetColor(colour);
  lib::GfxTextLarge(text, left + 2, y, 2);
  lib::GfxSetCharAdvance(maxSpacing);
  xCentre = left + 2;
  colour = s;
}

int DrawShadowedTextCentered(std::string_view text, int y, int maxSpacing, int shadowColour,
                             int colour) {
  int x = 510;
  DrawTextCentered(text, y + 2, x, maxSpacing, shadowColour);
  x = 512;
  DrawTextCentered(text, y, x, maxSpacing, colour);
  return colour;
}

void DrawSmallTextCentered(std::string_view text, int y, int& xCentre, int maxSpacing,
                           int& colour) {
  const int length = static_cast<int>(text.size());
  const int s = FitSpacing(length, 2 * xCentre, maxSpacing);
  lib::GfxSetCharAdvance(s);
  const int left = std::max(3, xCentre - (s * length) / 2 + 1);
  lib::GfxSetColor(colour);
  lib::GfxText(text, left + 1, y, 2);
  lib::GfxSetCharAdvance(maxSpacing);
  xCentre = left + 1;
  colour = s;
}

}  // namespace shell
