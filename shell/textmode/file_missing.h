// The fatal end of a text-mode program whose file is missing.
#pragma once

#include <string>

namespace shell {

// "The file " + name + " cannot be located" centred on row 12 (also on standard error), the
// cursor shown on row 22, the keyboard emptied; then the program ends.
[[noreturn]] void ShowFileMissingAndEnd(const std::string& name);

// Exit status of a text-mode program that ends because its settings cannot be read.
inline constexpr int kSettingsFailStatus = 1;

}  // namespace shell
