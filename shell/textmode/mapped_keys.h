// The text-mode library's own key numbers: function and navigation keys numbered by key and
// modifier, Alt with letters and digits in a block of their own.
#pragma once

#include "shell/textmode/settings.h"

namespace shell {

// Key n (1 to 25) plain, with Alt, with Ctrl, with Shift: base + n.
inline constexpr int kMappedPlain = 300;
inline constexpr int kMappedAlt = 400;
inline constexpr int kMappedCtrl = 500;
inline constexpr int kMappedShift = 600;
// n: 1 to 12 F1 to F12, then these.
inline constexpr int kMappedReturn = 13;
inline constexpr int kMappedEnd = 14;
inline constexpr int kMappedEsc = 15;
inline constexpr int kMappedHome = 16;
inline constexpr int kMappedIns = 17;
inline constexpr int kMappedDel = 18;
inline constexpr int kMappedPgUp = 19;
inline constexpr int kMappedPgDn = 20;
inline constexpr int kMappedUp = 21;
inline constexpr int kMappedLeft = 22;
inline constexpr int kMappedRight = 23;
inline constexpr int kMappedDown = 24;
inline constexpr int kMappedTab = 25;
// Alt with digit d: 448 + d; Alt with the k-th letter (A = 1): 464 + k.
inline constexpr int kMappedAltDigit = 448;
inline constexpr int kMappedAltLetter = 464;

// The mapped number of a key code; keys without one keep their key code.
int MapKeyCode(int keyCode);

// Waits for a key (showing the clock line first when settings number 18 names its row), drops
// whatever else waits, skips control characters other than Tab, line feed (Ctrl-Return),
// Return and Esc, and returns the key's mapped number.
int ReadMappedKey(const SettingsNumbers& settings);

}  // namespace shell
