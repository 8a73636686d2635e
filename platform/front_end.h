// What a front end supplies to the machine: keys, ticks, the clock, and (for a window)
// showing the screen while the program waits.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/machine.h"

namespace platform {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Brings keys into the machine's buffer. With `wait`, returns only once the buffer holds
  // a key (sleeping meanwhile); it may end the program instead.
  virtual void PumpKeys(Machine& m, bool wait) = 0;
  // Before the buffer is emptied.
  virtual void BeforeFlush(Machine& /*m*/) {}
  virtual std::uint32_t Ticks() = 0;
  virtual void SleepUntilTickChange(Machine& m, std::uint32_t seen) = 0;
  virtual TimeOfDay TimeNow() = 0;
  virtual Date Today() = 0;

  // The video block this front end shares with a window; nullptr: the machine keeps its own.
  virtual VideoState* SharedVideo() { return nullptr; }
  // A fatal line stands on the screen: a window keeps it shown when the program ends.
  virtual void FatalShown() {}
  // Before the process ends.
  virtual void BeforeExit(Machine& /*m*/) {}
  // Before the next program replaces this one: the descriptors it takes over.
  virtual std::vector<int> HandOverDescriptors() { return {}; }
  // Before the front end is replaced in the same process.
  virtual void Shutdown() {}

 protected:
  // The machine's buffer, for the front ends (friendship is not inherited).
  static bool KbdEmpty(const Machine& m) { return m.KbdEmpty(); }
  static bool KbdPush(Machine& m, KeyEntry key) { return m.KbdPush(key); }
  static bool Dirty(const Machine& m) { return m.dirty_; }
  static void ClearDirty(Machine& m) { m.dirty_ = false; }
  static bool TitleChanged(const Machine& m) { return m.titleChanged_; }
  static void ClearTitleChanged(Machine& m) { m.titleChanged_ = false; }
};

}  // namespace platform
