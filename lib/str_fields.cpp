// Field and word extraction; results are fresh strings made by MakeBlankString.
#include <algorithm>

#include "lib/strings.h"

namespace lib {

namespace {

// Every field or word comes back as a string made by MakeBlankString of the slice's length and
// then filled byte by byte.
std::string FreshCopy(std::string_view part) {
  std::string result = MakeBlankString(static_cast<int>(part.size()));
  std::copy(part.begin(), part.end(), result.begin());
  return result;
}

}  // namespace

std::string StrCommaField(std::string_view text, int n) {
  if (text.empty() || n < 1) return {};
  std::size_t from = 0;
  // Field n runs from just after comma n-1 to the next comma or the end. For "a,,b", field 2 is ""
  // and field 3 is "b"; field 4 gives "" because no comma follows "b".
  for (int field = 1;; ++field) {
    const std::size_t comma = text.find(',', from);
    const std::size_t to = comma == std::string_view::npos ? text.size() : comma;
    if (field == n) return FreshCopy(text.substr(from, to - from));
    if (comma == std::string_view::npos) return {};
    from = comma + 1;
  }
}

std::string StrWordAt(std::string_view text, int n) {
  if (n < 1) return {};
  std::size_t at = 0;
  // Only the space byte separates words, and runs of them count as one. For "  ab  cd", word 2 is
  // "cd"; blanks at the end give "" once find_first_not_of reaches npos.
  for (int word = 1; at < text.size(); ++word) {
    at = text.find_first_not_of(' ', at);
    if (at == std::string_view::npos) return {};
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    if (word == n) return FreshCopy(text.substr(at, end - at));
    at = end;
  }
  return {};
}

}  // namespace lib
