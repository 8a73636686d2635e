// Keyboard and timer ticks: key codes polled from the machine's BIOS keyboard buffer, and
// delays counted in timer ticks (about 18.2 a second).
#pragma once

#include <cstdint>

namespace lib {

// Key codes: the character code for ordinary keys, minus the scan code for extended keys.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeySpace = 32;

inline constexpr int kKeyShiftTab = -15;
inline constexpr int kKeyF1 = -59;
inline constexpr int kKeyF2 = -60;
inline constexpr int kKeyF3 = -61;
inline constexpr int kKeyF4 = -62;
inline constexpr int kKeyF5 = -63;
inline constexpr int kKeyF6 = -64;
inline constexpr int kKeyF7 = -65;
inline constexpr int kKeyF8 = -66;
inline constexpr int kKeyF9 = -67;
inline constexpr int kKeyF10 = -68;
inline constexpr int kKeyF11 = -133;
inline constexpr int kKeyF12 = -134;

inline constexpr int kKeyHome = -71;
inline constexpr int kKeyUp = -72;
inline constexpr int kKeyPgUp = -73;
inline constexpr int kKeyLeft = -75;
inline constexpr int kKeyRight = -77;
inline constexpr int kKeyEnd = -79;
inline constexpr int kKeyDown = -80;
inline constexpr int kKeyPgDn = -81;
inline constexpr int kKeyIns = -82;
inline constexpr int kKeyDel = -83;

inline constexpr int kKeyCtrlLeft = -115;
inline constexpr int kKeyCtrlRight = -116;
inline constexpr int kKeyCtrlEnd = -117;
inline constexpr int kKeyCtrlPgDn = -118;
inline constexpr int kKeyCtrlHome = -119;
inline constexpr int kKeyCtrlPgUp = -132;
inline constexpr int kKeyCtrlUp = -141;
inline constexpr int kKeyCtrlDown = -145;

inline constexpr int kKeyAlt1 = -120;  // Alt-1 .. Alt-9 are -120 .. -128
inline constexpr int kKeyAlt9 = -128;
inline constexpr int kKeyAltUp = -152;
inline constexpr int kKeyAltLeft = -155;
inline constexpr int kKeyAltRight = -157;
inline constexpr int kKeyAltDown = -160;

// Alt with a letter: minus the letter key's scan code.
inline constexpr int kKeyAltQ = -16, kKeyAltW = -17, kKeyAltE = -18, kKeyAltR = -19;
inline constexpr int kKeyAltT = -20, kKeyAltY = -21, kKeyAltU = -22, kKeyAltI = -23;
inline constexpr int kKeyAltO = -24, kKeyAltP = -25, kKeyAltA = -30, kKeyAltS = -31;
inline constexpr int kKeyAltD = -32, kKeyAltF = -33, kKeyAltG = -34, kKeyAltH = -35;
inline constexpr int kKeyAltJ = -36, kKeyAltK = -37, kKeyAltL = -38, kKeyAltZ = -44;
inline constexpr int kKeyAltX = -45, kKeyAltC = -46, kKeyAltV = -47, kKeyAltB = -48;
inline constexpr int kKeyAltN = -49, kKeyAltM = -50;

// The key code of one keyboard-buffer entry: the character byte when it is not 0, else minus
// the scan code (an entry of two 0 bytes gives 0, the same as "no key").
int KeyCodeFromEntry(std::uint8_t ch, std::uint8_t scan);

// The next waiting key's code without removing it; 0 when no key waits.
int KbdPeek();
// Discards every waiting key, then waits (sleeping) for a new key and returns its code.
int KbdFlushAndWait();
// Empties the keyboard buffer.
void KbdFlush();
// Returns after the tick count has changed n times; n <= 0 returns at once.
void WaitTicks(int n);

}  // namespace lib
