/*
 * Push adds a key at the back only when Accepts allows it and fewer than kMaxKeys wait; Pop takes
 * keys from the front, oldest first.
 */
#include "platform/key_queue.h"

namespace platform {

bool KeyQueue::Push(KeyEntry key, bool repeat) {
  if (!Accepts(repeat) || keys_.size() >= kMaxKeys) return false;
  keys_.push_back(key);
  return true;
}

std::optional<KeyEntry> KeyQueue::Pop() {
  if (keys_.empty()) return std::nullopt;
  const KeyEntry key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace platform
