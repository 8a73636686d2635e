// Letter arithmetic (types 11, 29, 30, 31): loading a chosen puzzle and its saved game,
// the screen, and play through the digit puzzles' shared key loop.
#pragma once

#include <string>

#include "playr-a/digits/digit_help_grid_play.h"
#include "playr-a/digits/letter_arithmetic_rules.h"
#include "shell/frame/program_frame.h"

namespace playra {

// The engine's state: rebuilt from the puzzle's files at every load.
struct LetterArithmetic {
  ArithmeticProblem problem;
  ArithmeticLayout layout;
  DigitPlay play;
  std::string record2;  // the saved game as read (zero bytes without one), written on save
};

// The engine's load entry (also the restart entry) for 11, 29, 30 and 31.
shell::FrameAction PlayLetterArithmetic(shell::FrameContext& ctx);

// Loads ctx.fileName's .PUZ and, when there is a full one, its .SAV. False after the player
// was told that the puzzle cannot be read or played.
bool LoadPuzzle11(shell::FrameContext& ctx, ArithmeticKind kind, LetterArithmetic& game);

}  // namespace playra
