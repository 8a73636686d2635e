/*
 * Saves a clipped screen rectangle as four stacked images and later puts them back where they
 * were; Restore does nothing unless a Save succeeded.
 */
#include "shell/dialogs/screen_strips.h"

#include <algorithm>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "platform/machine.h"

namespace shell {

void ScreenStrips::Save(int x1, int y1, int x2, int y2) {
  saved_ = false;
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), platform::kScreenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), platform::kScreenHeight - 1);
  // A rectangle that lies wholly off the screen leaves saved_ false, so Restore then does nothing.
  if (left > right || top > bottom) return;
  x1 = left;
  x2 = right;
  y1 = top;
  y2 = bottom;
  const int h = y2 - y1;
  // Strips next to each other share their cut row; for example, rows 76 to 424 are cut at 163, 250
  // and 337.
  const std::array<int, 5> cuts = {y1, y1 + h / 4, y1 + h / 2, y1 + 3 * h / 4, y2};
  left_ = x1;
  for (std::size_t i = 0; i < strips_.size(); ++i) {
    Strip& s = strips_[i];
    s.top = cuts[i];
    s.image.assign(lib::GfxImageSize(x1, cuts[i], x2, cuts[i + 1]), 0);
    lib::GfxGetImage(s.image, x1, cuts[i], x2, cuts[i + 1]);
  }
  saved_ = true;
}

void ScreenStrips::Restore() const {
  if (!saved_) return;
  for (const Strip& s : strips_) lib::GfxPutImage(s.image, left_, s.top, lib::rop::kSet);
}

}  // namespace shell
