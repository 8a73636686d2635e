// The frame a window manager puts around the window on X (title bar and borders): asked for
// before the window is shown, measured once it is, and the place of the whole framed window.
// It works through a connection of its own, so that the window's events stay with SDL. Under
// any other window system ok() is false and the window view keeps to what SDL tells.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>

#include "platform/frame_fit.h"

namespace platform {

class X11Frame {
 public:
  explicit X11Frame(SDL_Window* window);
  ~X11Frame();
  X11Frame(const X11Frame&) = delete;
  X11Frame& operator=(const X11Frame&) = delete;

  bool ok() const { return impl_ != nullptr; }

  // Before the window is shown: the borders a window manager that offers
  // _NET_REQUEST_FRAME_EXTENTS will add, when it answers within `wait`.
  std::optional<FrameBorders> AskBorders(std::chrono::milliseconds wait);

  // Once the window is shown: its _NET_FRAME_EXTENTS, or else the window manager's frame
  // around it, measured (no borders without a window manager).
  FrameBorders MeasureBorders();

  // Asks for the inside `inside` with the frame's top-left corner `borders` up and left of it,
  // where a window manager puts the frame of a window of the usual gravity. When the window is
  // shown and changes size, waits at most `wait` for the window system to give it that size,
  // and moves it once more if the frame then stands partly outside `usable` (window managers
  // differ on where the corner goes). False when the window has not got the size by then.
  bool Place(const FrameRect& inside, const FrameBorders& borders, const FrameRect& usable,
             std::chrono::milliseconds wait);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
