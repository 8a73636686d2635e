#include "menu/puzzle_types.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "lib/files.h"

namespace menu {

std::vector<MenuType> FindPuzzleTypes(const shell::ShellConfig& config) {
  std::vector<MenuType> types;
  for (const char* pattern : {"*.PUZ", "*.SAV"}) {
    std::int32_t total = 0;
    for (const lib::DirRecord& record : lib::DirReadEntries(pattern, total)) {
      const std::string code(record.data() + lib::kDirNameOffset, 2);
      const int n = shell::TypeCodeNumber(code);
      if (n < 1) continue;
      // A type no program serves could not be started from the menu.
      const char letter = shell::ProgramLetter(config, n);
      if (letter == ' ') continue;
      const bool known = std::any_of(types.begin(), types.end(),
                                     [&](const MenuType& t) { return t.code == code; });
      if (!known) types.push_back({code, shell::TypeName(config, code), letter});
    }
  }
  std::sort(types.begin(), types.end(), [](const MenuType& a, const MenuType& b) {
    return std::tie(a.name, a.code) < std::tie(b.name, b.code);
  });
  return types;
}

}  // namespace menu
