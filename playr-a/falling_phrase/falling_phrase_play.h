// Falling Phrase (type 03): the engine's verbs on the shell's key loop, and its row.
#pragma once

#include "playr-a/falling_phrase/falling_phrase_draw.h"
#include "playr-a/falling_phrase/falling_phrase_rules.h"
#include "shell/engine.h"

namespace playra {

// The engine's state: rebuilt from the puzzle's files at every load.
struct FallingPhrase {
  Board03 board;
  Layout03 layout;
  int cursor = 1;
  int restingCursor = 1;  // the last cell the cursor stood on that takes a letter
};

// The cursor slide off a blocked box with the last movement key; keeps the last box that takes
// a letter as the place to fall back to.
void SlideOffBlockedBox03(FallingPhrase& game, int key);

extern const shell::EngineRow kFallingPhraseRow;

}  // namespace playra
