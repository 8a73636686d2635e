/*
 * Scans a blank-separated list of two-character codes, stepping over each code's second character
 * so no match starts mid-code.
 */
#include "shell/selection/type_code_list.h"

#include <cstddef>

namespace shell {

bool TypeCodeListHas(std::string_view codes, std::string_view typeCode) {
  if (typeCode.size() != 2) return false;
  for (std::size_t i = 0; i + 2 <= codes.size(); ++i) {
    if (codes[i] == ' ') continue;
    if (codes.substr(i, 2) == typeCode) return true;
    ++i;  // past the code's second digit
  }
  return false;
}

}  // namespace shell
