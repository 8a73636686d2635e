#include "platform/screen_take.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace platform {

// Whatever is added to the video state goes before the pixels, so that it is copied whole.
static_assert(std::is_standard_layout_v<VideoState>);
static_assert(offsetof(VideoState, pixels) + sizeof(VideoState::pixels) == sizeof(VideoState));

RowSpan TakeScreen(const VideoState& from, VideoState& to) {
  // Everything before the pixel surface is small: copied whole.
  std::memcpy(static_cast<void*>(&to), &from, offsetof(VideoState, pixels));
  RowSpan changed;
  if (from.biosMode != kModeSvga16) return changed;
  for (int r = 0; r < kScreenHeight; ++r) {
    const std::size_t at = static_cast<std::size_t>(r) * kScreenWidth;
    if (std::memcmp(&from.pixels[at], &to.pixels[at], kScreenWidth) == 0) continue;
    std::memcpy(&to.pixels[at], &from.pixels[at], kScreenWidth);
    if (changed.Empty()) changed.first = r;
    changed.last = r;
  }
  return changed;
}

}  // namespace platform
