// Keyboard and timer ticks on the machine's BIOS keyboard buffer and tick count.
#include "lib/keyboard.h"

#include "platform/machine.h"

namespace lib {

int KeyCodeFromEntry(std::uint8_t ch, std::uint8_t scan) {
  return ch != 0 ? static_cast<int>(ch) : -static_cast<int>(scan);
}

int KbdPeek() {
  const auto entry = platform::machine().KbdPeek();
  return entry ? KeyCodeFromEntry(entry->ch, entry->scan) : 0;
}

int KbdFlushAndWait() {
  platform::Machine& m = platform::machine();
  // Emptying the buffer drops every waiting key at once (a headless key script must not be
  // drained by reading ahead), then the wait sleeps until a new key comes.
  m.KbdFlush();
  const platform::KeyEntry entry = m.KbdRead();
  return KeyCodeFromEntry(entry.ch, entry.scan);
}

void KbdFlush() { platform::machine().KbdFlush(); }

void WaitTicks(int n) {
  platform::Machine& m = platform::machine();
  for (int k = 0; k < n; ++k) m.SleepUntilTickChange(m.Ticks());
}

}  // namespace lib
