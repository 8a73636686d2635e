// BIOS keyboard-buffer entries of the enhanced PC keyboard: which (character byte, scan code)
// a key gives with Shift, Ctrl or Alt held. Shared by the key script and the window's keys.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/machine.h"

namespace platform {

struct KeyMods {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;  // Alt wins over Ctrl, Ctrl over Shift, as on the BIOS
};

// Keys that do not type a character of their own.
enum class PcKey {
  Esc, Enter, Tab, Backspace, Space,
  Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
};

// US-layout scan code of the key that types `ch` (either case); 0 when no key does.
std::uint8_t ScanCodeOfChar(std::uint8_t ch);

// A typed character: the character byte with its key's scan code.
KeyEntry CharEntry(std::uint8_t ch);

// F1 .. F12 (n = 1 .. 12).
KeyEntry FunctionKeyEntry(int n, KeyMods mods);

KeyEntry PcKeyEntry(PcKey key, KeyMods mods);

// A character key held with Ctrl or Alt; `ch` is the key's unshifted character.
// Nothing for combinations the BIOS does not report.
std::optional<KeyEntry> ComboKeyEntry(std::uint8_t ch, KeyMods mods);

}  // namespace platform
