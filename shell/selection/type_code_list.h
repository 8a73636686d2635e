// Lists of two-digit puzzle type codes, blank-separated ("11 29 30 31"), as the dispatch tables
// and the help book write them.
#pragma once

#include <string_view>

namespace shell {

// True when `codes` holds `typeCode` as one of its codes. A code is matched only at its own
// position in the list, never across the blank between two codes.
bool TypeCodeListHas(std::string_view codes, std::string_view typeCode);

}  // namespace shell
