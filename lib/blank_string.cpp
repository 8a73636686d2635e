/*
 * Builds a string of n spaces; zero or negative n gives the empty string.
 */
#include "lib/strings.h"

namespace lib {

std::string MakeBlankString(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

}  // namespace lib
