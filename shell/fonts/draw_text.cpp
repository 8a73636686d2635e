#include "shell/fonts/draw_text.h"

#include <algorithm>

#include "lib/gfx/colours.h"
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

TextPlacement DrawCenteredText(std::string_view text, int y, int xCentre, int maxSpacing,
                               int colour) {
  const int length = static_cast<int>(text.size());
  const int s = FitSpacing(2 * length, 2 * xCentre, maxSpacing);
  lib::GfxSetCharAdvance(s);
  const int left = std::max(3, xCentre - s * length + 1);
  lib::GfxSetColor(colour);
  lib::GfxTextLarge(text, left + 2, y, lib::rop::kSet);
  lib::GfxSetCharAdvance(maxSpacing);
  return {.x = left + 2, .spacing = s};
}

TextPlacement DrawSmallCenteredText(std::string_view text, int y, int xCentre, int maxSpacing,
                                    int colour) {
  const int length = static_cast<int>(text.size());
  const int s = FitSpacing(length, 2 * xCentre, maxSpacing);
  lib::GfxSetCharAdvance(s);
  const int left = std::max(3, xCentre - (s * length) / 2 + 1);
  lib::GfxSetColor(colour);
  lib::GfxText(text, left + 1, y, lib::rop::kSet);
  lib::GfxSetCharAdvance(maxSpacing);
  return {.x = left + 1, .spacing = s};
}

TextPlacement DrawShadowedTextCentered(std::string_view text, int y, int maxSpacing,
                                       int shadowColour, int colour) {
  DrawCenteredText(text, y + 2, 510, maxSpacing, shadowColour);
  return DrawCenteredText(text, y, 512, maxSpacing, colour);
}

}  // namespace shell
