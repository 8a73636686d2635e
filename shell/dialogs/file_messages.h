// Message boxes about puzzle files: a file the program refuses, and a save that failed. Both
// draw in the font in force, wait for a key and restore the screen.
#pragma once

#include <string_view>

#include "shell/dialogs/message_box.h"

namespace shell {

// Message box that names a puzzle file the program refuses, with the reason (e.g. "cannot be
// read", "cannot be played"), then waits for a key. The caller then takes its exit path.
// `spacer`: the one-character line that leaves the empty row above the prompt (a program's own,
// where it has one).
void ShowUnreadablePuzzle(std::string_view fileName, std::string_view reason = "cannot be read",
                          char spacer = kSpacerLine[0]);

// "The game could not be saved." The previous save is still on disk.
void ShowSaveFailed();

}  // namespace shell
