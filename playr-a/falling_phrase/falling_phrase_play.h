// Falling Phrase (type 03): loading a chosen puzzle, the key loop with its commands, the solved
// test with its end view, and the solved state.
#pragma once

#include "playr-a/falling_phrase/falling_phrase_draw.h"
#include "playr-a/falling_phrase/falling_phrase_rules.h"
#include "shell/frame/program_frame.h"

namespace playra {

// The engine's state: rebuilt from the puzzle's files at every load.
struct FallingPhrase {
  Board03 board;
  Layout03 layout;
  int cursor = 1;
  int restingCursor = 1;  // the last cell the cursor stood on that takes a letter
};

// The engine's load entry (also the restart entry): ctx.fileName is the chosen puzzle.
shell::FrameAction PlayType03(shell::FrameContext& ctx);

// Loads ctx.fileName's .PUZ and, when there is a full one, its .SAV. False after the player
// was told that the puzzle cannot be read or played.
bool LoadPuzzle03(shell::FrameContext& ctx, FallingPhrase& game);

// Step 1 of a pass: the cursor slide off a blocked box, with the key of the last pass.
void SlideOffBlockedBox03(FallingPhrase& game, int key);

// A pass after its key was read into ctx.key: the command menu, the movement, the type's keys
// and commands, the common command keys and Show Errors. kContinue: on to the next pass;
// anything else ends the key loop (after the solved state when the puzzle was finished).
shell::FrameAction HandleKey03(shell::FrameContext& ctx, FallingPhrase& game);

// The solved test after a change: kWrong puts F9 into the key; kSolved deletes both files and
// shows the end view and the banner.
Solved03 CheckSolved03(shell::FrameContext& ctx, FallingPhrase& game);

}  // namespace playra
