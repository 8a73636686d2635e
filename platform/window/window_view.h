// The SDL window and what it shows: the last screen presented, scaled by area into the
// largest 4:3 rectangle of the window, the bars in the overscan colour. Only the rows that
// changed since the last frame are scaled again and sent to the display, straight into the
// window system's surface where its pixels are those the scaler makes.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/area_scale.h"
#include "platform/frame_fit.h"
#include "platform/screen_image.h"
#include "platform/screen_take.h"
#include "platform/window/x11_frame.h"

namespace platform {

class WindowView {
 public:
  WindowView() = default;
  ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  // Starts the display and makes the (still hidden) window; false when there is no display.
  bool Open();
  SDL_Window* Window() const { return window_; }
  void SetTitle(std::string_view cp437);
  // A new screen, taken in by TakeScreen, which told the pixel rows that changed since the
  // last: shown at once (the window appears with the first one).
  void Show(const VideoState& v, RowSpan pixelRows);
  // The window system lost the picture or changed the window's size.
  void Exposed();
  void Resized();

 private:
  // The largest 4:3 window whose inside and frame fit the usable area, centred there.
  void PlaceFirstWindow(const FrameBorders& borders);
  // Once shown: when the frame is other than the window was placed for, the window is placed
  // once more, before anything is drawn in it.
  void FitShownWindow();
  void DrawAll();
  void DrawRows(int first, int last);
  // One scaler for each mode, so that a change of mode finds its tables and rows made.
  AreaScaler& ScalerOfMode();
  // Scales source rows first..last into the picture rectangle of the window's surface (all of
  // them when the sizes have changed); the window rows rewritten, [begin, end).
  std::pair<int, int> Scale(SDL_Surface* s, const FrameRect& pr, int first, int last);

  SDL_Window* window_ = nullptr;
  bool shown_ = false;
  std::unique_ptr<X11Frame> x11_;           // the frame on X; not ok() elsewhere
  FrameBorders placedWith_;
  IndexedImage image_;                      // the screen last presented
  IndexedImage text_;                       // a text screen drawn anew, to compare with image_
  std::array<std::uint32_t, 16> rgb_{};     // its colours
  std::uint32_t barColour_ = 0;
  std::vector<std::uint32_t> source_;       // image_ in colours
  AreaScaler textScaler_, pixelScaler_;
  std::vector<std::uint32_t> picture_;      // the scaled picture, for a surface of other pixels
};

}  // namespace platform
