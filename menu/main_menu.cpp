#include "menu/main_menu.h"

#include <algorithm>
#include <string>

#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "lib/text_screen.h"
#include "shell/handover/handover.h"
#include "shell/fonts/palette.h"
#include "shell/context/shell_config.h"
#include "shell/context/suite_keys.h"

namespace menu {

namespace {

// Starts the program that serves the type; comes back only with the line to show when its
// program file is missing or cannot be started. The menu then goes on.
std::string StartType(const MenuType& type) {
  const std::string program = shell::SolvingProgramFile(type.letter);
  const std::string name = shell::SolvingProgramName(type.letter);
  if (!shell::ProgramFileExists(program)) return shell::MissingSolvingModuleLine(name);
  if (shell::ProgramFileRunnable(program) &&
      shell::TryStartProgram(program, type.code + std::string(shell::keys::kLaunchToken))) {
    return {};
  }
  return shell::UnstartableSolvingModuleLine(name);
}

}  // namespace

bool MoveSelection(MenuView& view, int key, int count) {
  if (count <= 0) return false;
  int current = view.current;
  switch (key) {
    case lib::kKeyUp: current -= 1; break;
    case lib::kKeyDown: current += 1; break;
    case lib::kKeyPgUp: current -= kListRows; break;
    case lib::kKeyPgDn: current += kListRows; break;
    case lib::kKeyHome: current = 0; break;
    case lib::kKeyEnd: current = count - 1; break;
    default: return false;
  }
  view.current = std::clamp(current, 0, count - 1);
  if (view.current < view.top) view.top = view.current;
  if (view.current >= view.top + kListRows) view.top = view.current - kListRows + 1;
  return true;
}

int RunMainMenu() {
  shell::ShellConfig config;
  shell::LoadShellConfig(config);

  // The screen every program leaves behind when it hands back: text mode, standard palette.
  lib::GfxSetMode(3);
  shell::SetStandardPalette();
  lib::CursorHide();

  const std::vector<MenuType> types = FindPuzzleTypes(config);
  const int count = static_cast<int>(types.size());
  MenuView view;
  std::string message;
  for (;;) {  // one key per pass
    DrawMainMenu(types, view, message);
    const int key = lib::KbdFlushAndWait();
    message.clear();
    if (key == lib::kKeyEsc) break;
    if (MoveSelection(view, key, count)) continue;
    if (key == lib::kKeyReturn && count > 0) {
      message = StartType(types[static_cast<std::size_t>(view.current)]);
      lib::CursorHide();  // a start that failed left the cursor shown
    }
  }
  ClearMenuScreen();
  lib::CursorShow();
  return 0;
}

}  // namespace menu
