// The window program's own copy of the shared screen. A present takes in only the pixel rows
// that changed since the last one, so the program may draw on at once and the window redraws
// only those rows (a key press mostly changes a few rows of 768).
#pragma once

#include "platform/video_state.h"

namespace platform {

// Pixel rows first..last; empty when last < first.
struct RowSpan {
  int first = 0;
  int last = -1;
  bool Empty() const { return last < first; }
  bool operator==(const RowSpan&) const = default;
};

// Copies `from` into `to`. The pixel surface only in graphics mode (text mode does not show
// it), and there only the rows that differ: those rows are returned.
RowSpan TakeScreen(const VideoState& from, VideoState& to);

}  // namespace platform
