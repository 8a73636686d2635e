#include "platform/headless_front.h"

#include <cstdlib>
#include <string_view>

#include "platform/clock.h"
#include "platform/stderr_line.h"

namespace platform {

void HeadlessFrontEnd::PumpKeys(Machine& m, bool wait) {
  // One scripted key at a time, and only into an empty buffer: a program that flushes
  // must not lose keys that were meant for later.
  if (!KbdEmpty(m)) return;
  if (auto key = script_.NextKey()) {
    KbdPush(m, *key);
    return;
  }
  if (wait) m.Exit(3);  // the script has run out while the program waits for a key
}

void HeadlessFrontEnd::SleepUntilTickChange(Machine& /*m*/, std::uint32_t seen) {
  // Every read moves the count on, so a second read always sees a change.
  if (Ticks() == seen) Ticks();
}

TimeOfDay HeadlessFrontEnd::TimeFromEnvironment() {
  const char* env = std::getenv("PLAYR_TIME");
  if (env == nullptr) return TimeOfDay{12, 0, 0, 0};
  const std::string_view text(env);
  if (auto t = ParseClockTime(text)) return *t;
  WriteLineToStderr("PLAYR_TIME is not HH:MM:SS; using 12:00:00");
  return TimeOfDay{12, 0, 0, 0};
}

}  // namespace platform
