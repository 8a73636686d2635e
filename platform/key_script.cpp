/*
 * Turns a key script into buffer entries. NextToken splits the byte stream at white space, and
 * ParseKeyToken maps each token to a KeyEntry by its form: a single character, #N, or a name with
 * an optional modifier prefix. NextKey skips tokens that map to nothing and notes them on standard
 * error. Bytes come from an in-memory string or, one at a time, from a descriptor; ended_ latches
 * once the input runs out, so later calls read nothing.
 */
#include "platform/key_script.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "platform/pc_keys.h"
#include "platform/stderr_line.h"

namespace platform {

namespace {

constexpr std::size_t kMaxToken = 32;  // longer tokens are no key; they are read and skipped

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters are compared without case, so esc, ESC and Esc all name the same key.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::optional<PcKey> PcKeyNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, PcKey>, 15> kNames = {{
      {"Esc", PcKey::Esc}, {"Enter", PcKey::Enter}, {"Tab", PcKey::Tab}, {"Bksp", PcKey::Backspace},
      {"Space", PcKey::Space}, {"Up", PcKey::Up}, {"Down", PcKey::Down}, {"Left", PcKey::Left},
      {"Right", PcKey::Right}, {"Home", PcKey::Home}, {"End", PcKey::End}, {"PgUp", PcKey::PgUp},
      {"PgDn", PcKey::PgDn}, {"Ins", PcKey::Ins}, {"Del", PcKey::Del},
  }};
  for (const auto& [n, key] : kNames) {
    if (SameName(n, name)) return key;
  }
  return std::nullopt;
}

std::optional<int> FunctionKeyNumber(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || Lower(name[0]) != 'f') return std::nullopt;
  int n = 0;
  for (char c : name.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  // A leading zero is refused, so F01 fails even though it parses to 1; F13 parses to 13 and fails
  // the range.
  if (n < 1 || n > 12 || name[1] == '0') return std::nullopt;
  return n;
}

// A key name, optionally after one of the prefixes S- C- A- (Shift, Ctrl, Alt).
std::optional<KeyEntry> NamedKey(std::string_view token) {
  KeyMods mods;
  std::string_view base = token;
  // A prefix needs something after the dash, so a lone "C-" is looked up as a name and fails. Only
  // one prefix is read: "S-C-X" leaves base "C-X", which names nothing.
  if (token.size() > 2 && token[1] == '-') {
    switch (Lower(token[0])) {
      case 's': mods.shift = true; break;
      case 'c': mods.ctrl = true; break;
      case 'a': mods.alt = true; break;
      default: return std::nullopt;
    }
    base = token.substr(2);
  }
  if (auto key = PcKeyNamed(base)) return PcKeyEntry(*key, mods);
  if (auto n = FunctionKeyNumber(base)) return FunctionKeyEntry(*n, mods);
  // A single character needs Ctrl or Alt here, so "S-a" names no key; plain one-character tokens
  // never get this far, because ParseKeyToken handles them itself.
  if (base.size() == 1 && (mods.ctrl || mods.alt)) {
    const auto ch = static_cast<std::uint8_t>(base[0]);
    const bool letterOrDigit = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (letterOrDigit) return ComboKeyEntry(ch, mods);
  }
  return std::nullopt;
}

// #N: 1..255 a character byte, -1..-255 an extended key with scan code -N.
std::optional<KeyEntry> NumberedKey(std::string_view digits) {
  bool negative = false;
  if (!digits.empty() && digits[0] == '-') {
    negative = true;
    digits.remove_prefix(1);
  }
  // At most three digits after the optional minus, so "#0255" is refused. "#-65" gives ch 0 with
  // scan 65, and "#65" gives CharEntry(65).
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 255) return std::nullopt;
  if (negative) return KeyEntry{0, static_cast<std::uint8_t>(n)};
  return CharEntry(static_cast<std::uint8_t>(n));
}

void NoteSkipped(std::string_view token) {
  WriteLineToStderr("key script: no such key, skipped: " + std::string(token));
}

}  // namespace

std::optional<KeyEntry> ParseKeyToken(std::string_view token) {
  // Tokens never hold white space, so a one-character token is a key when it is printable and not
  // '#'. A lone '#' is no key.
  if (token.size() == 1) {
    const auto ch = static_cast<std::uint8_t>(token[0]);
    if (ch > ' ' && ch < 127 && ch != '#') return CharEntry(ch);
    return std::nullopt;
  }
  if (token.size() > 1 && token[0] == '#') return NumberedKey(token.substr(1));
  return NamedKey(token);
}

int KeyScript::ReadByte() {
  // Without a descriptor it walks text_. Bytes are returned as 0..255, so -1 can only mean the
  // end.
  if (fd_ < 0) {
    if (pos_ >= text_.size()) return -1;
    return static_cast<std::uint8_t>(text_[pos_++]);
  }
  // One byte per read: the rest of the script belongs to whoever reads the descriptor next.
  for (;;) {
    unsigned char c = 0;
    const ssize_t n = ::read(fd_, &c, 1);
    if (n == 1) return c;
    // A read interrupted by a signal is retried; end of file or any other error ends the script.
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

// The token is cut at kMaxToken bytes and marked with "...". The rest of it is still read, so the
// next token starts after it, and the marked token matches no key.
std::optional<std::string> KeyScript::NextToken() {
  if (ended_) return std::nullopt;
  int c = ReadByte();
  while (c >= 0 && IsSpace(c)) c = ReadByte();
  if (c < 0) {
    ended_ = true;
    return std::nullopt;
  }
  std::string token;
  bool tooLong = false;
  // The white-space byte that ends a token is consumed too, so from a descriptor one byte past the
  // token is read.
  while (c >= 0 && !IsSpace(c)) {
    if (token.size() < kMaxToken) {
      token.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
    c = ReadByte();
  }
  if (c < 0) ended_ = true;  // the token ran to the end; nothing more to read
  if (tooLong) token.append("...");
  return token;
}

std::optional<KeyEntry> KeyScript::NextKey() {
  // Each token consumes input, so this ends with the script.
  while (auto token = NextToken()) {
    // A token that names no key is noted and the loop moves on to the next one. It returns nothing
    // only when the input is exhausted.
    if (auto key = ParseKeyToken(*token)) return key;
    NoteSkipped(*token);
  }
  return std::nullopt;
}

}  // namespace platform
