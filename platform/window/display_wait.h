// The window program's one wait: for the window system's connection and the programs' socket
// together. SDL's events are all taken before it, and nothing but the window program's own
// thread talks to the window system, so no request of another connection can reach a window
// that has gone.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

class DisplayWait {
 public:
  // The window system's connection of the window: the display SDL draws through on X, the
  // display's socket on Wayland.
  explicit DisplayWait(SDL_Window* window);
  ~DisplayWait();
  DisplayWait(const DisplayWait&) = delete;
  DisplayWait& operator=(const DisplayWait&) = delete;

  // Sleeps until the socket has a message (or has ended, or is not open) or the window system
  // has something for SDL; true when the socket is ready. Returns false at once while SDL
  // holds events, or events read in already wait on the connection. Where SDL itself makes a
  // held key repeat (on Wayland), or under a window system whose connection is not known here,
  // the wait ends after a few milliseconds while a key is held or the connection is unknown,
  // so that SDL gets its turn.
  bool Wait(int socket);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace platform
