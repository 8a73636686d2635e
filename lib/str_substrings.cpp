// Substrings, trimming and the small text queries.
#include <cstddef>

#include "lib/strings.h"

namespace lib {

namespace {

// A count compared as unsigned: negative means "more than any length".
std::size_t Clamp(int n, std::size_t length) {
  // Clamp(-1, 4) and Clamp(9, 4) both give 4; Clamp(2, 4) gives 2.
  if (n < 0) return length;
  return static_cast<std::size_t>(n) < length ? static_cast<std::size_t>(n) : length;
}

bool IsBlankOrNul(char c) { return c == ' ' || c == '\0'; }

}  // namespace

int StrIsBlank(std::string_view text) {
  for (char c : text)
    if (!IsBlankOrNul(c)) return 0;
  // True is -1 and false 0; an empty text has no other byte, so it also gives -1.
  return -1;
}

int StrLength(std::string_view text) { return static_cast<int>(text.size()); }

std::string StrLeftAlias(std::string_view text, int n) {
  return std::string(text.substr(0, Clamp(n, text.size())));
}

std::string StrRightAlias(std::string_view text, int n) {
  const std::size_t len = Clamp(n, text.size());
  // Counts back from the end: "hello" with n 2 takes substr(3), "lo".
  return std::string(text.substr(text.size() - len));
}

std::string StrMidAlias(std::string_view text, int start, int n) {
  if (start < 0) return {};
  // Start 0 is treated as 1. For "hello", start 2 and n 3 give from 1 and "ell"; n is clamped to
  // what remains after from.
  const std::size_t from = start == 0 ? 0 : static_cast<std::size_t>(start) - 1;
  if (from >= text.size()) return {};
  return std::string(text.substr(from, Clamp(n, text.size() - from)));
}

std::string StrTrimAlias(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsBlankOrNul(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && IsBlankOrNul(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

int StrFirstCode(std::string_view text) {
  // The byte goes through unsigned char so values above 127 give 128..255, never a negative code.
  return text.empty() ? -1 : static_cast<unsigned char>(text.front());
}

int IntMax(int a, int b) { return a >= b ? a : b; }

}  // namespace lib
