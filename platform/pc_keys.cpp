/*
 * Maps keys to the (character byte, scan code) entries that the BIOS keyboard buffer holds. A
 * typed character finds its scan code in a US-layout table, searched by either its unshifted or
 * its shifted character. Function, editing and navigation keys each carry four entries (plain,
 * Shift, Ctrl and Alt), and Pick chooses one by the modifiers held. ComboKeyEntry builds Ctrl and
 * Alt combinations from the same table.
 */
#include "platform/pc_keys.h"

#include <array>

namespace platform {

namespace {

// Scan codes of the US layout by unshifted and shifted character.
struct ScanOf {
  char plain, shifted;
  std::uint8_t scan;
};

// ScanCodeOfChar searches this linearly, and a character matching either column gives that row's
// scan code, so 'q' and 'Q' both give 16.
constexpr std::array<ScanOf, 47> kScanCodes = {{
    {'`', '~', 41},  {'1', '!', 2},   {'2', '@', 3},   {'3', '#', 4},   {'4', '$', 5},
    {'5', '%', 6},   {'6', '^', 7},   {'7', '&', 8},   {'8', '*', 9},   {'9', '(', 10},
    {'0', ')', 11},  {'-', '_', 12},  {'=', '+', 13},  {'q', 'Q', 16},  {'w', 'W', 17},
    {'e', 'E', 18},  {'r', 'R', 19},  {'t', 'T', 20},  {'y', 'Y', 21},  {'u', 'U', 22},
    {'i', 'I', 23},  {'o', 'O', 24},  {'p', 'P', 25},  {'[', '{', 26},  {']', '}', 27},
    {'a', 'A', 30},  {'s', 'S', 31},  {'d', 'D', 32},  {'f', 'F', 33},  {'g', 'G', 34},
    {'h', 'H', 35},  {'j', 'J', 36},  {'k', 'K', 37},  {'l', 'L', 38},  {';', ':', 39},
    {'\'', '"', 40}, {'\\', '|', 43}, {'z', 'Z', 44},  {'x', 'X', 45},  {'c', 'C', 46},
    {'v', 'V', 47},  {'b', 'B', 48},  {'n', 'N', 49},  {'m', 'M', 50},  {',', '<', 51},
    {'.', '>', 52},  {'/', '?', 53},
}};

// Space is not in the table, so ScanCodeOfChar, PcKeyEntry and ComboKeyEntry each test for it
// directly.
constexpr std::uint8_t kScanSpace = 57;

// Scan codes per modifier: plain, Shift, Ctrl, Alt.
struct ModScans {
  KeyEntry plain, shift, ctrl, alt;
};

// The tests run Alt, then Ctrl, then Shift, so Ctrl+Alt+F1 yields the alt entry, Ext(104).
KeyEntry Pick(const ModScans& s, KeyMods mods) {
  if (mods.alt) return s.alt;
  if (mods.ctrl) return s.ctrl;
  if (mods.shift) return s.shift;
  return s.plain;
}

// An entry whose character byte is 0 and which carries only the scan code.
KeyEntry Ext(int scan) { return KeyEntry{0, static_cast<std::uint8_t>(scan)}; }

// The grey navigation keys give the same scan code plain and shifted.
ModScans Nav(int plain, int ctrl, int alt) { return {Ext(plain), Ext(plain), Ext(ctrl), Ext(alt)}; }

}  // namespace

std::uint8_t ScanCodeOfChar(std::uint8_t ch) {
  if (ch == ' ') return kScanSpace;
  for (const ScanOf& s : kScanCodes) {
    if (static_cast<std::uint8_t>(s.plain) == ch || static_cast<std::uint8_t>(s.shifted) == ch) return s.scan;
  }
  // These control characters have a key of their own: Esc, Backspace, Tab and Enter. Any other
  // byte has no key and gives 0.
  switch (ch) {
    case 27: return 1;
    case 8: return 14;
    case 9: return 15;
    case 13: return 28;
    default: return 0;
  }
}

KeyEntry CharEntry(std::uint8_t ch) { return KeyEntry{ch, ScanCodeOfChar(ch)}; }

KeyEntry FunctionKeyEntry(int n, KeyMods mods) {
  // Outside F1..F12 the result is a value-initialised entry.
  if (n < 1 || n > 12) return KeyEntry{};
  if (n <= 10) {
    const int i = n - 1;
    // Each modifier's codes run on from its own base, so Shift-F3 has i = 2 and gives Ext(86).
    return Pick({Ext(59 + i), Ext(84 + i), Ext(94 + i), Ext(104 + i)}, mods);
  }
  const int i = n - 11;  // F11 and F12 came with the enhanced keyboard
  return Pick({Ext(133 + i), Ext(135 + i), Ext(137 + i), Ext(139 + i)}, mods);
}

KeyEntry PcKeyEntry(PcKey key, KeyMods mods) {
  switch (key) {
    case PcKey::Esc: return Pick({{27, 1}, {27, 1}, {27, 1}, Ext(1)}, mods);
    case PcKey::Enter: return Pick({{13, 28}, {13, 28}, {10, 28}, Ext(28)}, mods);
    // Shift-Tab keeps only the scan code and has a zero character byte.
    case PcKey::Tab: return Pick({{9, 15}, Ext(15), Ext(148), Ext(165)}, mods);
    case PcKey::Backspace: return Pick({{8, 14}, {8, 14}, {127, 14}, Ext(14)}, mods);
    case PcKey::Space: return KeyEntry{' ', kScanSpace};
    case PcKey::Up: return Pick(Nav(72, 141, 152), mods);
    case PcKey::Down: return Pick(Nav(80, 145, 160), mods);
    case PcKey::Left: return Pick(Nav(75, 115, 155), mods);
    case PcKey::Right: return Pick(Nav(77, 116, 157), mods);
    case PcKey::Home: return Pick(Nav(71, 119, 151), mods);
    case PcKey::End: return Pick(Nav(79, 117, 159), mods);
    case PcKey::PgUp: return Pick(Nav(73, 132, 153), mods);
    case PcKey::PgDn: return Pick(Nav(81, 118, 161), mods);
    case PcKey::Ins: return Pick(Nav(82, 146, 162), mods);
    case PcKey::Del: return Pick(Nav(83, 147, 163), mods);
  }
  // Reached only for a value outside the listed enumerators.
  return KeyEntry{};
}

std::optional<KeyEntry> ComboKeyEntry(std::uint8_t ch, KeyMods mods) {
  // Capitals are folded so that Ctrl or Alt with 'C' gives the same entry as with 'c'.
  if (ch >= 'A' && ch <= 'Z') ch = static_cast<std::uint8_t>(ch - 'A' + 'a');
  if (ch == ' ') return KeyEntry{' ', kScanSpace};
  const std::uint8_t scan = ScanCodeOfChar(ch);
  // No key types this character, so there is no combination to report.
  if (scan == 0) return std::nullopt;
  // Alt is tested before Ctrl, so Ctrl+Alt takes the Alt entry. For example, Alt-5 gives Ext(124),
  // and letters give their plain scan code with a zero character byte.
  if (mods.alt) {
    // The digit row and - = have their own Alt codes (Alt-1 120 .. Alt-0 129, 130, 131).
    if (ch >= '1' && ch <= '9') return Ext(120 + (ch - '1'));
    if (ch == '0') return Ext(129);
    if (ch == '-') return Ext(130);
    if (ch == '=') return Ext(131);
    return Ext(scan);
  }
  if (mods.ctrl) {
    // Letters give control codes 1..26 with the key's scan code, so Ctrl-C is {3, 46}.
    if (ch >= 'a' && ch <= 'z') return KeyEntry{static_cast<std::uint8_t>(ch - 'a' + 1), scan};
    switch (ch) {
      case '[': return KeyEntry{27, scan};
      case '\\': return KeyEntry{28, scan};
      case ']': return KeyEntry{29, scan};
      case '6': return KeyEntry{30, scan};
      case '-': return KeyEntry{31, scan};
      case '2': return Ext(3);  // Ctrl-@ is the NUL key
      default: return std::nullopt;
    }
  }
  // Only Shift or no modifier gets this far, and the result is the character itself with its scan
  // code.
  return CharEntry(ch);
}

}  // namespace platform
