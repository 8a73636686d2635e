// Giving the probe's window the keyboard, as a player's click would, and knowing when the
// program in it has taken the keyboard in.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>

#include "probe_process.h"
#include "virtual_display.h"

namespace window_test {

// Waits for the probe's window with the title to be shown, gives it the keyboard and waits
// until its program has taken it in; nothing after the timeout.
//
// The program takes a focus change in when it reads it, and then reads which modifiers the
// server holds down at that moment: on a busy machine that can be after the test has typed on,
// and keys typed before it then reach the program with a later key's modifier (F11 as Alt-F11
// while Alt-Left is typed). So a Shift goes down while no window has the keyboard, and Tab is
// typed into the window until the probe reads Shift-Tab: only the taking in of the focus
// tells the program of that Shift.
std::optional<Window> WaitForKeyboard(VirtualDisplay& x, Probe& probe, const std::string& title,
                                      std::chrono::milliseconds timeout);

}  // namespace window_test
