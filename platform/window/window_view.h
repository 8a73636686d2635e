// The SDL window and what it shows: the last screen presented, scaled by area into the
// largest 4:3 rectangle of the window, the bars in the overscan colour. Only the rows that
// changed since the last frame are scaled again and sent to the display.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/area_scale.h"
#include "platform/frame_fit.h"
#include "platform/screen_image.h"

namespace platform {

class WindowView {
 public:
  WindowView() = default;
  ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  // Starts the display and makes the (still hidden) window; false when there is no display.
  bool Open();
  void SetTitle(std::string_view cp437);
  // A new screen: shown at once (the window appears with the first one).
  void Show(const VideoState& v);
  // The window system lost the picture or changed the window's size.
  void Exposed();
  void Resized();

 private:
  void PlaceFirstWindow();
  void DrawAll();
  void DrawRows(int first, int last);

  SDL_Window* window_ = nullptr;
  bool shown_ = false;
  FrameBorders placedWith_;
  IndexedImage image_;                      // the screen last presented
  std::array<std::uint32_t, 16> rgb_{};     // its colours
  std::uint32_t barColour_ = 0;
  std::vector<std::uint32_t> source_;       // image_ in colours
  AreaScaler scaler_;
  std::vector<std::uint32_t> picture_;      // the scaled picture
};

}  // namespace platform
