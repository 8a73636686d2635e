// Where the window goes and where the picture goes in it: the monitor's 4:3 shape throughout.
#pragma once

namespace platform {

struct FrameRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const FrameRect&) const = default;
};

struct FrameBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
  bool operator==(const FrameBorders&) const = default;
};

// The first window: the largest 4:3 inside that fits the usable area with the window's
// borders, centred there. Returns the inside (client) rectangle.
FrameRect FirstWindowRect(const FrameRect& usable, const FrameBorders& borders);

// The picture in a window of w x h: the largest 4:3 rectangle, centred (black bars beside or
// above and below).
FrameRect PictureRect(int w, int h);

}  // namespace platform
