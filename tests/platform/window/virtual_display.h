// A virtual X server for the window tests, and what a test does with it: find the window,
// type keys into it (XTest) and read back its pixels.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace window_test {

class VirtualDisplay {
 public:
  // Starts Xvfb with one screen of width x height, waiting as long as it takes to start (see
  // kStartWait); ok() is false when it has not started, and failure() then says why: whether
  // Xvfb ended (and how) or the wait ran out, with the last lines it wrote on standard error.
  explicit VirtualDisplay(int width = 1280, int height = 1024);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool ok() const { return dpy_ != nullptr; }
  const std::string& failure() const { return failure_; }

  // The program is on PATH: Xvfb, or a window manager.
  static bool Installed(const std::string& program);

  // Starts a window manager on the display, "jwm" (which tells its frames and the area left
  // beside its panel) or "twm" (which tells neither), with a small configuration of the
  // test's: title bars on every window, no placing by hand. True once it manages the screen
  // (waited for as long as Xvfb is).
  bool StartWindowManager(const std::string& name);
  const std::string& name() const { return name_; }  // ":N"
  Display* dpy() const { return dpy_; }

  // Shown windows with this exact title (inside a window manager's frame too).
  int CountWindows(const std::string& title);
  std::optional<Window> FindWindow(const std::string& title);
  // Waits for a window with the title to be shown; nothing after the timeout. No window
  // manager gives the new window the keyboard: see WaitForKeyboard.
  std::optional<Window> WaitForWindow(const std::string& title, std::chrono::milliseconds timeout);
  std::string Title(Window w);

  // Types the key of an X keysym as a finger does, with modifier keysyms held (the window has
  // the keyboard): down, kept down a few milliseconds (far less than the server waits before
  // it repeats a held key), up, and a few milliseconds more. Meanwhile `meanwhile` is called
  // over and over until it returns true. Returns the moment just before the key was sent.
  std::chrono::steady_clock::time_point Type(Window w, unsigned long keysym,
                                             std::initializer_list<unsigned long> held = {},
                                             const std::function<bool()>& meanwhile = {});
  // Presses or releases the key of an X keysym, then leaves the server's clock time to move on,
  // so that the next event of the same key is not read as auto-repeat.
  void Press(unsigned long keysym, bool down);
  // Asks the window to close, as a window manager's close button does.
  void Close(Window w);
  std::uint32_t PixelAt(Window w, int x, int y);  // 0xRRGGBB
  // Waits until the pixel shows `rgb`, reading it back `every` so long; false after the timeout.
  bool WaitForPixel(Window w, int x, int y, std::uint32_t rgb, std::chrono::milliseconds timeout,
                    std::chrono::microseconds every = std::chrono::microseconds(500));
  // Types the key and waits until the pixel shows `rgb`: the milliseconds from the key press
  // to its frame read back (which may come while the key is still down); nothing after the
  // timeout.
  std::optional<double> KeyToPixel(Window w, unsigned long keysym, int x, int y, std::uint32_t rgb,
                                   std::chrono::milliseconds timeout);

 private:
  void Key(unsigned long keysym, bool down);  // the event alone
  bool RootHas(const char* property);  // the root window holds the property
  pid_t pid_ = -1;
  pid_t wmPid_ = -1;
  std::string dir_;      // Xvfb's standard error and the window manager's configuration
  std::string failure_;
  std::string name_;
  Display* dpy_ = nullptr;
};

}  // namespace window_test
