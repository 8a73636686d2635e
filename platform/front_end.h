// What a front end supplies to the machine: keys, ticks, the clock, and (for a window)
// showing the screen while the program waits.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace platform {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Brings keys into the machine's buffer. With `wait`, returns only once the buffer holds
  // a key (sleeping meanwhile); it may end the program instead.
  virtual void PumpKeys(Machine& m, bool wait) = 0;
  // Before the buffer is emptied: take in keys already pressed, so that they are dropped too.
  virtual void BeforeFlush(Machine& /*m*/) {}
  virtual std::uint32_t Ticks() = 0;
  virtual void SleepUntilTickChange(Machine& m, std::uint32_t seen) = 0;
  virtual TimeOfDay TimeNow() = 0;
  virtual Date Today() = 0;
  // Before the process ends or is replaced.
  virtual void Shutdown() {}

 protected:
  // The machine's buffer, for the front ends (friendship is not inherited).
  static bool KbdEmpty(const Machine& m) { return m.KbdEmpty(); }
  static bool KbdPush(Machine& m, KeyEntry key) { return m.KbdPush(key); }
  static bool Dirty(const Machine& m) { return m.dirty_; }
  static void ClearDirty(Machine& m) { m.dirty_ = false; }
};

}  // namespace platform
