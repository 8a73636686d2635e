// Searches with the one-byte wildcard "?".
#include <cstddef>

#include "lib/strings.h"

namespace lib {

namespace {

// No bounds check here: the caller must keep at + pattern.size() within the text.
bool WindowMatches(std::string_view text, std::size_t at, std::string_view pattern) {
  for (std::size_t k = 0; k < pattern.size(); ++k)
    if (pattern[k] != '?' && pattern[k] != text[at + k]) return false;
  return true;
}

bool ContainsWild(std::string_view text, std::string_view pattern) {
  if (pattern.size() > text.size()) return false;
  // Tries every window from the last start down to 0; only whether one matches is returned, so
  // direction does not change the answer. Text length 5 with a 2-byte pattern tries at = 3, 2, 1,
  // 0.
  for (std::size_t at = text.size() - pattern.size() + 1; at-- > 0;)
    if (WindowMatches(text, at, pattern)) return true;
  return false;
}

}  // namespace

int StrFindWild(int start, std::string_view text, std::string_view pattern) {
  if (start < 1 || text.empty() || static_cast<std::size_t>(start) > text.size()) return 0;
  if (pattern.empty()) return start;
  // at is 0-based and the result is at + 1; a window must lie wholly inside the text, so a match
  // running past the end is never found.
  for (std::size_t at = static_cast<std::size_t>(start) - 1; at + pattern.size() <= text.size();
       ++at)
    if (WindowMatches(text, at, pattern)) return static_cast<int>(at) + 1;
  return 0;
}

int StrFindWildBack(int limit, std::string_view text, std::string_view pattern) {
  const long long length = static_cast<long long>(text.size());
  const long long p = static_cast<long long>(pattern.size());
  // End bound of the last window; negative values count as huge, as an unsigned word did.
  long long end = static_cast<long long>(limit) + p - 1;
  // A limit of 3 with a 2-byte pattern gives end 4, so the last window tried starts at index 2,
  // position 3. A limit of -1, or an end outside 0..length, searches back from the text's end.
  if (limit == -1 || end < 0 || end > length) end = length;
  if (p > length) return 0;
  // An empty pattern matches just past the bound without scanning.
  if (p == 0) return static_cast<int>(end) + 1;
  // e is the window's exclusive end, so the loop stops once a window would start before index 0.
  for (long long e = end; e >= p; --e) {
    const std::size_t at = static_cast<std::size_t>(e - p);
    if (WindowMatches(text, at, pattern)) return static_cast<int>(at) + 1;
  }
  return 0;
}

void StrArrayFindWild(std::span<const std::string> elements, int& last,
                      std::string_view pattern) {
  if (elements.empty()) {
    last = -1;
    return;
  }
  // The first element is tested whatever `last` says; the array's end bounds the rest.
  long long end = last < 0 ? 0 : last;
  if (end >= static_cast<long long>(elements.size()))
    end = static_cast<long long>(elements.size()) - 1;
  // The first matching element wins and its 0-based index replaces last. With last 5 and three
  // elements, only 0..2 are tested, and no match gives -1.
  for (long long k = 0; k <= end; ++k) {
    if (ContainsWild(elements[static_cast<std::size_t>(k)], pattern)) {
      last = static_cast<int>(k);
      return;
    }
  }
  last = -1;
}

}  // namespace lib
