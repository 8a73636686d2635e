// Clue Digits (type 18): loading a chosen puzzle and its saved game, the screen, and play
// through the digit puzzles' shared key loop in FontB.
#pragma once

#include <string>

#include "playr-a/digits/clue_digits_rules.h"
#include "playr-a/digits/digit_help_grid_play.h"
#include "shell/frame/program_frame.h"

namespace playra {

// The engine's state: rebuilt from the puzzle's files at every load.
struct ClueDigits {
  CluePuzzle puzzle;
  ClueLayout layout;
  DigitPlay play;
  std::string record2;  // the saved game as read (zero bytes without one), written on save
};

// The engine's load entry (also the restart entry).
shell::FrameAction PlayType18(shell::FrameContext& ctx);

// Loads ctx.fileName's .PUZ and, when there is a full one, its .SAV. False after the player
// was told that the puzzle cannot be read or played.
bool LoadPuzzle18(shell::FrameContext& ctx, ClueDigits& game);

}  // namespace playra
