/*
 * PadTo cuts the text first and then blank-pads it, so the result is always exactly width
 * characters long.
 */
#include "playr-e/common/text_rows.h"

#include "lib/strings.h"

namespace playre {

std::string Trimmed(std::string_view text) { return lib::StrTrimAlias(text); }

std::string PadTo(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, std::min(text.size(), width)));
  s.resize(width, ' ');
  return s;
}

}  // namespace playre
