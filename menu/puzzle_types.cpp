#include "menu/puzzle_types.h"

#include <algorithm>
#include <tuple>

#include "shell/selection/type_select.h"

namespace menu {

std::vector<MenuType> FindPuzzleTypes(const shell::ShellConfig& config) {
  std::vector<MenuType> types;
  for (const std::string& code : shell::TypeCodesOfPuzzleFiles()) {
    // A type no program serves could not be started from the menu.
    const char letter = shell::ProgramLetter(config, shell::TypeCodeNumber(code));
    if (letter == ' ') continue;
    types.push_back({code, shell::TypeName(config, code), letter});
  }
  std::sort(types.begin(), types.end(), [](const MenuType& a, const MenuType& b) {
    return std::tie(a.name, a.code) < std::tie(b.name, b.code);
  });
  return types;
}

}  // namespace menu
