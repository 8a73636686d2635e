// How long the window tests wait for something to happen. A wait for an event ends when the
// event comes, so it is long: a busy machine may take many seconds to start a server or show a
// frame, and only a fault takes the whole time.
#pragma once

#include <chrono>

namespace window_test {

inline constexpr std::chrono::seconds kEventWait{60};
// Xvfb and a window manager starting beside other work.
inline constexpr std::chrono::seconds kStartWait{120};

}  // namespace window_test
