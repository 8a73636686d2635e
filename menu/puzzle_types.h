// The puzzle types that the main menu offers: those with a puzzle or a saved game in the
// current directory and a program to serve them.
#pragma once

#include <string>
#include <vector>

#include "shell/context/shell_config.h"

namespace menu {

struct MenuType {
  std::string code;  // two digits, "01" to "99"
  std::string name;  // type name from the configuration; may be empty
  char letter;       // program letter, 'A' to 'F'
};

// One entry per type code that begins the name of a .PUZ or .SAV file of the current directory
// (two ASCII digits 01 to 99) and that a program serves, sorted by name and then by code.
std::vector<MenuType> FindPuzzleTypes(const shell::ShellConfig& config);

}  // namespace menu
