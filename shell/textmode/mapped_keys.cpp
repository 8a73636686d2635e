#include "shell/textmode/mapped_keys.h"

#include <array>

#include "lib/keyboard.h"
#include "platform/pc_keys.h"
#include "shell/textmode/text_lines.h"

namespace shell {

namespace {

// Key codes of one key plain, with Alt, with Ctrl and with Shift (0: no such key).
struct KeyForms {
  int n;
  int plain, alt, ctrl, shift;
};

constexpr int kLineFeed = 10;  // what Ctrl-Return types

constexpr std::array<KeyForms, 25> kKeyForms = {{
    {1, -59, -104, -94, -84},    {2, -60, -105, -95, -85},    {3, -61, -106, -96, -86},
    {4, -62, -107, -97, -87},    {5, -63, -108, -98, -88},    {6, -64, -109, -99, -89},
    {7, -65, -110, -100, -90},   {8, -66, -111, -101, -91},   {9, -67, -112, -102, -92},
    {10, -68, -113, -103, -93},  {11, -133, -139, -137, -135}, {12, -134, -140, -138, -136},
    {kMappedReturn, lib::kKeyReturn, -28, kLineFeed, 0},
    {kMappedEnd, lib::kKeyEnd, -159, lib::kKeyCtrlEnd, 0},
    {kMappedEsc, lib::kKeyEsc, -1, 0, 0},
    {kMappedHome, lib::kKeyHome, -151, lib::kKeyCtrlHome, 0},
    {kMappedIns, lib::kKeyIns, -162, -146, 0},
    {kMappedDel, lib::kKeyDel, -163, -147, 0},
    {kMappedPgUp, lib::kKeyPgUp, -153, lib::kKeyCtrlPgUp, 0},
    {kMappedPgDn, lib::kKeyPgDn, -161, lib::kKeyCtrlPgDn, 0},
    {kMappedUp, lib::kKeyUp, lib::kKeyAltUp, lib::kKeyCtrlUp, 0},
    {kMappedLeft, lib::kKeyLeft, lib::kKeyAltLeft, lib::kKeyCtrlLeft, 0},
    {kMappedRight, lib::kKeyRight, lib::kKeyAltRight, lib::kKeyCtrlRight, 0},
    {kMappedDown, lib::kKeyDown, lib::kKeyAltDown, lib::kKeyCtrlDown, 0},
    {kMappedTab, lib::kKeyTab, -165, -148, lib::kKeyShiftTab},
}};

constexpr int kAlt1 = lib::kKeyAlt1;  // Alt-1 .. Alt-9, then Alt-0
constexpr int kAlt0 = lib::kKeyAlt9 - 1;

bool IsSkippedControl(int key) {
  return key >= 1 && key <= 31 && key != lib::kKeyTab && key != kLineFeed && key != lib::kKeyReturn &&
         key != lib::kKeyEsc;
}

}  // namespace

int MapKeyCode(int keyCode) {
  if (keyCode == 0) return 0;
  for (const KeyForms& k : kKeyForms) {
    if (keyCode == k.plain) return kMappedPlain + k.n;
    if (keyCode == k.alt) return kMappedAlt + k.n;
    if (keyCode == k.ctrl) return kMappedCtrl + k.n;
    if (keyCode == k.shift) return kMappedShift + k.n;
  }
  if (keyCode == kAlt0) return kMappedAltDigit;
  if (keyCode <= kAlt1 && keyCode >= lib::kKeyAlt9) return kMappedAltDigit + 1 + (kAlt1 - keyCode);
  // Alt with a letter is minus the letter key's scan code.
  for (int k = 0; k < 26; ++k)
    if (keyCode == -platform::ScanCodeOfChar(static_cast<std::uint8_t>('a' + k))) return kMappedAltLetter + 1 + k;
  return keyCode;
}

int ReadMappedKey(const SettingsNumbers& settings) {
  for (;;) {  // every round takes a key
    if (settings[kSetClockRowNumber] != 0) ShowClockLine(settings);
    int key = lib::KbdPeek();
    if (key != 0) {
      lib::KbdFlush();
    } else {
      // Nothing waits: sleep in the keyboard read rather than poll (the clock line shows the
      // minute the wait began).
      key = lib::KbdFlushAndWait();
    }
    if (!IsSkippedControl(key)) return MapKeyCode(key);
  }
}

}  // namespace shell
