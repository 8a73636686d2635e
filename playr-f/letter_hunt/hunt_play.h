// The Letter Hunt engine (types 14, 25, 26, 27, 28) on the shell's key loop, and its two rows
// (the type-27 record is longer).
#pragma once

#include <vector>

#include "playr-f/letter_hunt/hunt_layout.h"
#include "playr-f/letter_hunt/hunt_record.h"
#include "playr-f/letter_hunt/hunt_rules.h"
#include "shell/engine.h"

namespace playrf {

// Where the player's marking of a word stands.
enum class Marking {
  kNone,      // no marking
  kMarking,   // cells are being marked
  kChecking,  // ended: its word check runs in this pass
};

// The engine's state, rebuilt at every load.
struct LetterHunt {
  HuntPuzzle puzzle;
  HuntProgress progress;
  HuntLayout layout;
  std::vector<int> listX;  // where each word is drawn now (a found type-27 word moves)
  int cursor = 1;
  Marking marking = Marking::kNone;
  MarkList marks;
  char asked = 0;          // the letter Ask for a Letter shows in black; 0 for none
  int unusedColour = 10;   // filler letters: 10 shown, 1 hidden
  int givenWord = 0;       // the word Give Next Word marked, checked on the next pass
  bool completeMode = false;
};

// The state of a running engine, for tests that look inside; null for another engine.
const LetterHunt* HuntStateOf(const shell::Engine& engine);

extern const shell::EngineRow kLetterHuntRow;    // 14, 25, 26, 28
extern const shell::EngineRow kScrambledHuntRow; // 27

}  // namespace playrf
