// The window program's queue of key presses: every press is kept until a program reads it,
// so that a program flushing its buffer loses nothing that was typed.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "platform/machine.h"

namespace platform {

class KeyQueue {
 public:
  // A key held down repeats; a repeat is taken only while no earlier key waits, so that a
  // held key never runs ahead of the program.
  bool Accepts(bool repeat) const { return !repeat || keys_.empty(); }
  // False when the key was dropped (a repeat, or the queue is full).
  bool Push(KeyEntry key, bool repeat);
  std::optional<KeyEntry> Pop();
  bool Empty() const { return keys_.empty(); }
  void Clear() { keys_.clear(); }

  // Far more than anyone types ahead; beyond it keys are dropped, as the BIOS did.
  static constexpr std::size_t kMaxKeys = 512;

 private:
  std::deque<KeyEntry> keys_;
};

}  // namespace platform
