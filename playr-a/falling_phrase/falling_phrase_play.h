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
  // The last box a key was read on: where a slide that finds no box falls back to.
  int restingCursor = 1;
};

extern const shell::EngineRow kFallingPhraseRow;

}  // namespace playra
