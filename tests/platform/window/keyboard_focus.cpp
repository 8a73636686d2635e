/*
 * Holds Shift down while no window has the keyboard, then focuses the titled window and types Tab
 * until Shift-Tab comes back; Shift is released whether or not that happens.
 */
#include "keyboard_focus.h"

#include <X11/keysym.h>

namespace window_test {

std::optional<Window> WaitForKeyboard(VirtualDisplay& x, Probe& probe, const std::string& title,
                                      std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  const auto w = x.WaitForWindow(title, timeout);
  if (!w) return std::nullopt;
  XSetInputFocus(x.dpy(), None, RevertToNone, CurrentTime);
  XSync(x.dpy(), False);
  x.Press(XK_Shift_L, true);
  XSetInputFocus(x.dpy(), *w, RevertToPointerRoot, CurrentTime);
  XSync(x.dpy(), False);
  bool taken = false;
  while (!taken && std::chrono::steady_clock::now() < until) {
    x.Type(*w, XK_Tab);
    // key=-15 is the probe's line for Shift-Tab; each try waits 100 ms before Tab is typed again.
    taken = probe.WaitForOutput("key=-15\n", std::chrono::milliseconds(100));
  }
  x.Press(XK_Shift_L, false);
  if (!taken) return std::nullopt;
  return w;
}

}  // namespace window_test
