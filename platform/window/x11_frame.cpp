#include "platform/window/x11_frame.h"

#ifdef PLAYR_WINDOW_X11

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Borders beyond this are taken for a fault of the window manager, not a frame.
constexpr long kLargestBorder = 400;

// A frame that the window manager has just dropped makes a request fail; that is no reason
// to end the window program, as Xlib's own handler would.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// While it lives, X errors are ignored. The handler is the process's: nothing else talks to
// the display meanwhile.
class QuietErrors {
 public:
  explicit QuietErrors(Display* dpy) : dpy_(dpy), old_(XSetErrorHandler(IgnoreError)) {}
  ~QuietErrors() {
    XSync(dpy_, False);
    XSetErrorHandler(old_);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  Display* dpy_;
  int (*old_)(Display*, XErrorEvent*);
};

}  // namespace

struct X11Frame::Impl {
  Display* dpy = nullptr;
  Window window = 0;
  Window root = 0;
  Atom supported = 0, frameExtents = 0, requestFrameExtents = 0;

  ~Impl() {
    if (dpy != nullptr) XCloseDisplay(dpy);
  }

  // The root window's _NET_SUPPORTED names `atom`.
  bool Supports(Atom atom) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(dpy, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_ATOM && format == 32 && data != nullptr) {
      const auto* atoms = reinterpret_cast<const Atom*>(data);
      found = std::find(atoms, atoms + count, atom) != atoms + count;
    }
    if (data != nullptr) XFree(data);
    return found;
  }

  // The window's _NET_FRAME_EXTENTS: left, right, top, bottom.
  std::optional<FrameBorders> Extents() {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<FrameBorders> b;
    if (XGetWindowProperty(dpy, window, frameExtents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 4 && data != nullptr) {
      const auto* v = reinterpret_cast<const long*>(data);
      if (std::all_of(v, v + 4, [](long e) { return e >= 0 && e <= kLargestBorder; })) {
        b = FrameBorders{.top = static_cast<int>(v[2]), .left = static_cast<int>(v[0]),
                         .bottom = static_cast<int>(v[3]), .right = static_cast<int>(v[1])};
      }
    }
    if (data != nullptr) XFree(data);
    return b;
  }

  // The window manager's frame around the window, the ancestor just below the root, and the
  // window's inside, both on the root; no frame without a window manager that makes one.
  struct Outline {
    std::optional<FrameRect> frame;
    FrameRect inside;
  };
  std::optional<Outline> Outlined() {
    Window top = window;
    for (int depth = 0; depth < 16; ++depth) {
      Window rootOf = 0, parent = 0;
      Window* children = nullptr;
      unsigned int n = 0;
      if (!XQueryTree(dpy, top, &rootOf, &parent, &children, &n)) return std::nullopt;
      if (children != nullptr) XFree(children);
      if (parent == 0 || parent == rootOf) break;
      top = parent;
    }
    XWindowAttributes a{};
    Window child = 0;
    Outline o;
    if (!XGetWindowAttributes(dpy, window, &a) ||
        !XTranslateCoordinates(dpy, window, root, 0, 0, &o.inside.x, &o.inside.y, &child)) {
      return std::nullopt;
    }
    o.inside.w = a.width;
    o.inside.h = a.height;
    if (top != window) {
      XWindowAttributes f{};
      if (!XGetWindowAttributes(dpy, top, &f)) return std::nullopt;
      o.frame = FrameRect{f.x, f.y, f.width + 2 * f.border_width, f.height + 2 * f.border_width};
    }
    return o;
  }

  FrameBorders Measured() {
    const auto o = Outlined();
    if (!o || !o->frame) return {};
    const FrameRect& f = *o->frame;
    const FrameRect& in = o->inside;
    auto border = [](long v) { return static_cast<int>(std::clamp(v, 0L, kLargestBorder)); };
    return FrameBorders{.top = border(in.y - f.y), .left = border(in.x - f.x),
                        .bottom = border(f.y + f.h - (in.y + in.h)), .right = border(f.x + f.w - (in.x + in.w))};
  }

  // How far the framed window stands outside `usable`, left or up negative: the move that
  // brings it in.
  std::pair<int, int> Outside(const FrameRect& usable) {
    const auto o = Outlined();
    if (!o) return {0, 0};
    FrameRect f = o->frame.value_or(o->inside);
    if (!o->frame) {
      if (const auto b = Extents()) f = {f.x - b->left, f.y - b->top, f.w + b->left + b->right, f.h + b->top + b->bottom};
    }
    auto into = [](int at, int size, int from, int room) {
      if (at < from) return from - at;
      if (at + size > from + room) return std::max(from - at, from + room - (at + size));
      return 0;
    };
    return {into(f.x, f.w, usable.x, usable.w), into(f.y, f.h, usable.y, usable.h)};
  }

  // Reads events of the window until one is `wanted` or the time is up.
  bool WaitFor(const std::function<bool(const XEvent&)>& wanted, Clock::time_point until) {
    for (;;) {
      while (XPending(dpy) > 0) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (wanted(e)) return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (left <= 0) return false;
      pollfd p{ConnectionNumber(dpy), POLLIN, 0};
      ::poll(&p, 1, static_cast<int>(left) + 1);
    }
  }
};

X11Frame::X11Frame(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  auto impl = std::make_unique<Impl>();
  impl->dpy = XOpenDisplay(XDisplayString(info.info.x11.display));
  if (impl->dpy == nullptr) return;
  impl->window = info.info.x11.window;
  XWindowAttributes a{};
  {
    QuietErrors quiet(impl->dpy);
    if (!XGetWindowAttributes(impl->dpy, impl->window, &a)) return;
  }
  impl->root = a.root;
  impl->supported = XInternAtom(impl->dpy, "_NET_SUPPORTED", False);
  impl->frameExtents = XInternAtom(impl->dpy, "_NET_FRAME_EXTENTS", False);
  impl->requestFrameExtents = XInternAtom(impl->dpy, "_NET_REQUEST_FRAME_EXTENTS", False);
  // Events of this connection only: SDL's own selection of the window's events stays as it is.
  XSelectInput(impl->dpy, impl->window, PropertyChangeMask | StructureNotifyMask);
  XSync(impl->dpy, False);
  impl_ = std::move(impl);
}

X11Frame::~X11Frame() = default;

std::optional<FrameBorders> X11Frame::AskBorders(std::chrono::milliseconds wait) {
  if (!impl_) return std::nullopt;
  Impl& x = *impl_;
  QuietErrors quiet(x.dpy);
  if (!x.Supports(x.requestFrameExtents)) return std::nullopt;
  if (auto b = x.Extents()) return b;
  XSync(x.dpy, True);  // nothing read later is older than the request
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = x.window;
  request.xclient.message_type = x.requestFrameExtents;
  request.xclient.format = 32;
  XSendEvent(x.dpy, x.root, False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
  XFlush(x.dpy);
  const bool answered = x.WaitFor(
      [&x](const XEvent& e) {
        return e.type == PropertyNotify && e.xproperty.window == x.window && e.xproperty.atom == x.frameExtents;
      },
      Clock::now() + wait);
  return answered ? x.Extents() : std::nullopt;
}

FrameBorders X11Frame::MeasureBorders() {
  if (!impl_) return {};
  QuietErrors quiet(impl_->dpy);
  if (auto b = impl_->Extents()) return *b;
  return impl_->Measured();
}

bool X11Frame::Place(const FrameRect& inside, const FrameBorders& borders, const FrameRect& usable,
                     std::chrono::milliseconds wait) {
  if (!impl_) return false;
  Impl& x = *impl_;
  QuietErrors quiet(x.dpy);
  XSync(x.dpy, True);  // nothing read later is older than the request
  XWindowAttributes a{};
  if (!XGetWindowAttributes(x.dpy, x.window, &a)) return false;
  const int cornerX = inside.x - borders.left, cornerY = inside.y - borders.top;
  XMoveResizeWindow(x.dpy, x.window, cornerX, cornerY, static_cast<unsigned>(inside.w),
                    static_cast<unsigned>(inside.h));
  XFlush(x.dpy);
  // An unshown window takes it as asked; a shown one only once the window manager has done it.
  // A move alone has nothing to wait for.
  if (a.map_state != IsViewable || (a.width == inside.w && a.height == inside.h)) return true;
  const bool sized = x.WaitFor(
      [&x, &inside](const XEvent& e) {
        return e.type == ConfigureNotify && e.xconfigure.window == x.window && e.xconfigure.width == inside.w &&
               e.xconfigure.height == inside.h;
      },
      Clock::now() + wait);
  if (!sized) return false;
  const auto [dx, dy] = x.Outside(usable);
  if (dx != 0 || dy != 0) {
    XMoveWindow(x.dpy, x.window, cornerX + dx, cornerY + dy);
    XFlush(x.dpy);
  }
  return true;
}

}  // namespace platform

#else  // no X: what SDL tells is all there is

namespace platform {

struct X11Frame::Impl {};

X11Frame::X11Frame(SDL_Window*) {}
X11Frame::~X11Frame() = default;
std::optional<FrameBorders> X11Frame::AskBorders(std::chrono::milliseconds) { return std::nullopt; }
FrameBorders X11Frame::MeasureBorders() { return {}; }
bool X11Frame::Place(const FrameRect&, const FrameBorders&, const FrameRect&, std::chrono::milliseconds) {
  return false;
}

}  // namespace platform

#endif
