#include "platform/window/display_wait.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>

#ifdef PLAYR_WINDOW_X11
#include <X11/Xlib.h>
#endif

namespace platform {

namespace {

// How long a wait lasts before SDL's events are looked at again, where SDL must be asked.
constexpr int kShortWaitMs = 10;

bool AnyKeyHeld() {
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  for (int i = 0; i < count; ++i) {
    if (keys[i] != 0) return true;
  }
  return false;
}

}  // namespace

struct DisplayWait::Connection {
  int fd = -1;
#ifdef PLAYR_WINDOW_X11
  Display* x11 = nullptr;
#endif
  // Wayland's client library, as SDL has loaded it: the connection's descriptor and flush.
  // There SDL makes a held key repeat as it takes its events.
  void* wayland = nullptr;
  void* waylandDisplay = nullptr;
  int (*waylandFlush)(void*) = nullptr;

  ~Connection() {
    if (wayland != nullptr) dlclose(wayland);
  }

  // Before sleeping: whatever is buffered goes out; false when events wait read in already.
  bool ReadyToSleep() {
#ifdef PLAYR_WINDOW_X11
    if (x11 != nullptr) {
      // Requests drawing left in Xlib's buffer go out; events that drawing read in with a
      // reply are in Xlib's queue, where the connection's descriptor no longer shows them.
      XFlush(x11);
      return XEventsQueued(x11, QueuedAlready) == 0;
    }
#endif
    // SDL has read and dispatched what came in as it took its events.
    if (waylandFlush != nullptr) waylandFlush(waylandDisplay);
    return true;
  }
};

DisplayWait::DisplayWait(SDL_Window* window) : connection_(std::make_unique<Connection>()) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return;
  Connection& c = *connection_;
#ifdef PLAYR_WINDOW_X11
  if (info.subsystem == SDL_SYSWM_X11) {
    c.x11 = info.info.x11.display;
    c.fd = ConnectionNumber(c.x11);
    return;
  }
#endif
#ifdef SDL_VIDEO_DRIVER_WAYLAND
  if (info.subsystem == SDL_SYSWM_WAYLAND) {
    // Only the library SDL has loaded already is taken: nothing new is loaded here.
    c.wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (c.wayland == nullptr) return;
    auto getFd = reinterpret_cast<int (*)(void*)>(dlsym(c.wayland, "wl_display_get_fd"));
    c.waylandFlush = reinterpret_cast<int (*)(void*)>(dlsym(c.wayland, "wl_display_flush"));
    if (getFd == nullptr || c.waylandFlush == nullptr) {
      c.waylandFlush = nullptr;
      return;
    }
    c.waylandDisplay = info.info.wl.display;
    c.fd = getFd(c.waylandDisplay);
  }
#endif
}

DisplayWait::~DisplayWait() = default;

bool DisplayWait::Wait(int socket) {
  Connection& c = *connection_;
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || !c.ReadyToSleep()) return false;
  const bool sdlRepeatsKeys = c.waylandFlush != nullptr;
  const bool shortWait = c.fd < 0 || (sdlRepeatsKeys && AnyKeyHeld());
  pollfd fds[2] = {{socket, POLLIN, 0}, {c.fd, POLLIN, 0}};
  if (::poll(fds, 2, shortWait ? kShortWaitMs : -1) <= 0) return false;
  // A socket that is not open reads as one that has ended.
  return (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace platform
