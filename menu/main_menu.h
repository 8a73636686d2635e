// The main menu program's one flow: list the puzzle types of the current directory, let the
// player choose one and start the program that serves it.
#pragma once

#include "menu/menu_screen.h"

namespace menu {

// Moves the highlight for a movement key (Up, Down, Page-Up, Page-Down, Home, End; no wrap)
// and scrolls the window to keep it visible. False for any other key.
bool MoveSelection(MenuView& view, int key, int count);

// Runs the menu until the player leaves with Esc (result: the exit status, 0) or starts a
// program with Enter (no return). Nothing is started without a key press.
int RunMainMenu();

}  // namespace menu
