// Conversions between decimal text and numbers.
#include <string>

#include "lib/strings.h"

namespace lib {

std::string StrFromLong(std::int32_t value) { return std::to_string(value); }

std::string StrFromInt(std::int16_t value) { return StrFromLong(value); }

std::int32_t StrToLong(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  // Unsigned arithmetic: the value wraps at 32 bits as it always did, without UB.
  std::uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;  // blanks may stand between digits
    if (c < '0' || c > '9') break;
    value = value * 10u + static_cast<std::uint32_t>(c - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::int16_t StrToInt(std::string_view text) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(StrToLong(text) & 0xFFFF));
}

}  // namespace lib
