#include "platform/frame_fit.h"

#include <algorithm>

namespace platform {

namespace {

// A window smaller than this is of no use; a display smaller than that gets it anyway.
constexpr int kSmallestWidth = 320;

}  // namespace

FrameRect FirstWindowRect(const FrameRect& usable, const FrameBorders& borders) {
  const int roomW = usable.w - borders.left - borders.right;
  const int roomH = usable.h - borders.top - borders.bottom;
  int w = std::min(roomW, roomH * 4 / 3);
  w = std::max(w - w % 4, kSmallestWidth);
  const int h = w * 3 / 4;
  FrameRect r{0, 0, w, h};
  r.x = usable.x + borders.left + std::max(0, (roomW - w) / 2);
  r.y = usable.y + borders.top + std::max(0, (roomH - h) / 2);
  return r;
}

FrameRect PictureRect(int w, int h) {
  FrameRect r{0, 0, w, h};
  if (static_cast<long>(w) * 3 > static_cast<long>(h) * 4) {
    r.w = h * 4 / 3;
    r.x = (w - r.w) / 2;
  } else {
    r.h = w * 3 / 4;
    r.y = (h - r.h) / 2;
  }
  return r;
}

}  // namespace platform
