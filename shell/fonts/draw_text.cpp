#include "shell/fonts/draw_text.h"

#include <algorithm>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "platform/machine.h"

namespace shell {

namespace {

constexpr int kGlyphWidth = 8;  // both fonts' glyphs, before doubling

// The largest s <= maxSpacing with s x length <= room, never below 0 (a text longer than the
// room for spacing 1 would otherwise search on forever).
int FitSpacing(int length, int room, int maxSpacing) {
  if (length <= 0 || maxSpacing * length <= room) return maxSpacing;
  if (room < 0) return 0;
  return std::max(0, std::min(maxSpacing, room / length));
}

// A centred text: drawn in cells of `scale` x s pixels from the x that `leftOf` gives for s.
struct Centring {
  int length;
  int scale;             // 2 for double-size glyphs
  int (*leftOf)(int length, int xCentre, int s);
  int xCentre;
};

int LargeLeft(int length, int xCentre, int s) { return std::max(3, xCentre - s * length + 1) + 2; }
int SmallLeft(int length, int xCentre, int s) { return std::max(3, xCentre - (s * length) / 2 + 1) + 1; }

// Drawn with spacing s the whole text stands on the screen: the graphic text routine draws only
// the characters whose cells end by the right edge, and no glyph's pixels pass it.
bool WholeOnScreen(const Centring& c, int s) {
  const int cell = c.scale * s;
  const int last = c.leftOf(c.length, c.xCentre, s) + cell * (c.length - 1);
  return last + std::max(cell, c.scale * kGlyphWidth) <= platform::kScreenWidth;
}

// The spacing fitted to the room around the centre; where that would still cut the text at the
// right edge of the screen, the largest spacing that shows it whole, centred the same way.
// Every text that is not cut keeps its spacing and place.
TextPlacement Place(const Centring& c, int room, int maxSpacing) {
  const int s = FitSpacing(c.scale * c.length, room, maxSpacing);
  int use = s;
  if (c.length > 0 && s > 0 && !WholeOnScreen(c, s)) {
    for (int t = s - 1; t >= 1; --t) {
      if (WholeOnScreen(c, t)) {
        use = t;
        break;
      }
    }
  }
  return {.x = c.leftOf(c.length, c.xCentre, use), .spacing = use};
}

TextPlacement PlaceLarge(std::string_view text, int xCentre, int maxSpacing) {
  const int length = static_cast<int>(text.size());
  return Place({length, 2, &LargeLeft, xCentre}, 2 * xCentre, maxSpacing);
}

TextPlacement DrawLarge(std::string_view text, int y, const TextPlacement& at, int maxSpacing, int colour) {
  lib::GfxSetCharAdvance(at.spacing);
  lib::GfxSetColor(colour);
  lib::GfxTextLarge(text, at.x, y, lib::rop::kSet);
  lib::GfxSetCharAdvance(maxSpacing);
  return at;
}

}  // namespace

TextPlacement DrawCenteredText(std::string_view text, int y, int xCentre, int maxSpacing,
                               int colour) {
  return DrawLarge(text, y, PlaceLarge(text, xCentre, maxSpacing), maxSpacing, colour);
}

TextPlacement DrawSmallCenteredText(std::string_view text, int y, int xCentre, int maxSpacing,
                                    int colour) {
  const int length = static_cast<int>(text.size());
  const TextPlacement at = Place({length, 1, &SmallLeft, xCentre}, 2 * xCentre, maxSpacing);
  lib::GfxSetCharAdvance(at.spacing);
  lib::GfxSetColor(colour);
  lib::GfxText(text, at.x, y, lib::rop::kSet);
  lib::GfxSetCharAdvance(maxSpacing);
  return at;
}

TextPlacement DrawShadowedTextCentered(std::string_view text, int y, int maxSpacing,
                                       int shadowColour, int colour) {
  // A text narrowed to stay on the screen has its shadow narrowed alike.
  const TextPlacement front = PlaceLarge(text, 512, maxSpacing);
  const int shadowMax = front.spacing > 0 ? std::min(maxSpacing, front.spacing) : maxSpacing;
  DrawLarge(text, y + 2, PlaceLarge(text, 510, shadowMax), maxSpacing, shadowColour);
  return DrawLarge(text, y, front, maxSpacing, colour);
}

}  // namespace shell
