// The first window under a window manager that puts a title bar on it: the whole frame lies on
// the screen (and beside the manager's panel), the inside is the largest 4:3 that lets it.
// jwm tells its frames before a window is shown and the area its panel leaves; twm tells
// neither, so its frame is measured once the window is shown. The window's class is the suite's
// name, as its name is until a program gives it one.
#include <gtest/gtest.h>
// After gtest, whose names X's macros (None) would otherwise take.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "event_wait.h"
#include "keyboard_focus.h"
#include "probe_process.h"
#include "virtual_display.h"

namespace {

using namespace std::chrono_literals;
using window_test::kEventWait;
using window_test::Probe;
using window_test::VirtualDisplay;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << r.w << " x " << r.h << " at (" << r.x << ", " << r.y << ")";
}

// The window's inside on the root.
Rect Inside(Display* dpy, Window w) {
  XWindowAttributes a{};
  XGetWindowAttributes(dpy, w, &a);
  Rect r{0, 0, a.width, a.height};
  Window child = 0;
  XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &r.x, &r.y, &child);
  return r;
}

// The outermost window around it below the root (the window manager's frame), border included.
Rect Outer(Display* dpy, Window w) {
  for (;;) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) break;
    if (children != nullptr) XFree(children);
    if (parent == 0 || parent == root) break;
    w = parent;
  }
  XWindowAttributes a{};
  XGetWindowAttributes(dpy, w, &a);
  return Rect{a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
}

// The area the window manager leaves for windows (_NET_WORKAREA of the first desktop).
std::optional<Rect> WorkArea(Display* dpy) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<Rect> r;
  const Atom workArea = XInternAtom(dpy, "_NET_WORKAREA", True);
  if (workArea != 0 &&
      XGetWindowProperty(dpy, DefaultRootWindow(dpy), workArea, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      format == 32 && count == 4 && data != nullptr) {
    const auto* v = reinterpret_cast<const long*>(data);
    r = Rect{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
  }
  if (data != nullptr) XFree(data);
  return r;
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

struct FrameCase {
  const char* manager;
  int width, height;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.manager << " on " << c.width << " x " << c.height; }

class WindowUnderWindowManager : public testing::TestWithParam<FrameCase> {};

TEST_P(WindowUnderWindowManager, TheWholeFrameFitsAndTheInsideIsTheLargestFourByThree) {
  const FrameCase c = GetParam();
  for (const std::string program : {"Xvfb", c.manager}) {
    if (!VirtualDisplay::Installed(program)) GTEST_SKIP() << program << " is not installed (scripts/setup.sh installs it)";
  }
  VirtualDisplay x(c.width, c.height);
  ASSERT_TRUE(x.ok()) << x.failure();
  ASSERT_TRUE(x.StartWindowManager(c.manager)) << c.manager << " does not start";
  Probe probe(x.name(), "");
  const auto w = window_test::WaitForKeyboard(x, probe, "machine_probe", kEventWait);
  ASSERT_TRUE(w.has_value());
  probe.FindWindowProgram();

  // Graphics mode's block (x 100..199, y 50..59 of 1024 x 768) where the window's size puts it:
  // the program has drawn at the size the window has settled on.
  x.Type(*w, 'g');
  Rect inside;
  bool drawn = false;
  for (const auto until = std::chrono::steady_clock::now() + kEventWait; !drawn && std::chrono::steady_clock::now() < until;) {
    inside = Inside(x.dpy(), *w);
    drawn = x.PixelAt(*w, 150 * inside.w / 1024, 55 * inside.h / 768) == 0xFFFF55;
    if (!drawn) std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(drawn) << "inside " << inside;
  // A move of the frame after the resize may land later still: waited for until the frame
  // lies on the screen and beside the panel.
  const Rect screen{0, 0, c.width, c.height};
  const Rect usable = WorkArea(x.dpy()).value_or(screen);
  Rect frame = Outer(x.dpy(), *w);
  for (const auto until = std::chrono::steady_clock::now() + kEventWait;
       !(Within(frame, screen) && Within(frame, usable)) && std::chrono::steady_clock::now() < until;
       frame = Outer(x.dpy(), *w)) {
    std::this_thread::sleep_for(5ms);
  }
  inside = Inside(x.dpy(), *w);
  const int top = inside.y - frame.y;
  std::printf("%s on %d x %d: usable %d x %d, frame %d x %d at (%d, %d), inside %d x %d, title bar %d\n", c.manager,
              c.width, c.height, usable.w, usable.h, frame.w, frame.h, frame.x, frame.y, inside.w, inside.h, top);

  EXPECT_GE(top, 15) << "the window manager put a title bar on the window";
  EXPECT_TRUE(Within(frame, screen)) << "frame " << frame;
  EXPECT_TRUE(Within(frame, usable)) << "frame " << frame << ", usable " << usable;
  EXPECT_EQ(inside.w * 3, inside.h * 4) << "inside " << inside;
  // The next 4:3 size up (widths go in fours) would not fit with its frame.
  const int aroundW = frame.w - inside.w, aroundH = frame.h - inside.h;
  EXPECT_TRUE(inside.w + 4 + aroundW > usable.w || inside.h + 3 + aroundH > usable.h)
      << "inside " << inside << " in " << usable;

  // Task bars that read a window's name only once label it by its class: the suite's name.
  XClassHint hint{};
  ASSERT_TRUE(XGetClassHint(x.dpy(), *w, &hint));
  EXPECT_STREQ(hint.res_name, "PLAYR");
  EXPECT_STREQ(hint.res_class, "PLAYR");
  XFree(hint.res_name);
  XFree(hint.res_class);
  EXPECT_EQ(x.Title(*w), "machine_probe");

  x.Type(*w, 'q');
  EXPECT_EQ(probe.WaitForEnd(kEventWait), 0);
  EXPECT_EQ(probe.WaitForWindowProgramEnd(kEventWait), 0);
  EXPECT_EQ(probe.err, "");
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowUnderWindowManager,
                         testing::Values(FrameCase{"jwm", 1024, 768}, FrameCase{"jwm", 1280, 1024},
                                         FrameCase{"twm", 1024, 768}, FrameCase{"twm", 1280, 1024}),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                           return std::string(info.param.manager) + "_" + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
