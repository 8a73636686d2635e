// The row of data that describes one engine to its program's frame, and the per-engine
// differences of the one key loop as data. The engine's verbs are in shell/engine.h; the order
// of a pass is drawn in shell/README.md.
#pragma once

#include <memory>
#include <string_view>

namespace shell {

class Engine;
struct FrameContext;

// Where in a pass the loop runs the engine's move verb.
enum class MovePoint {
  kBeforeVerbs,      // right after the key is read (and the command menu answered)
  kAfterCommonKeys,  // after the key's verb and the common command keys, with the key the verb left
};

// Where in a pass the loop runs the solved test (the engine's Evaluate).
enum class JudgePoint {
  kAfterVerbs,      // after a verb that changed the board (pass.changed), before the common keys
  kPassEnd,         // at the end of every pass
  kAfterWordCheck,  // at the end of a pass whose word check found a word (pass.changed)
};

// The per-engine differences of the one key loop, as data.
struct LoopOptions {
  bool foldCase = true;          // a to z handled as A to Z (false: digits only, or folded by the engine)
  bool slide = true;             // never read a key on a cell that takes no input
  MovePoint move = MovePoint::kBeforeVerbs;
  JudgePoint judge = JudgePoint::kAfterVerbs;
  bool checkShowsErrors = true;  // F9 shows the errors (else it goes to OtherKey)
  // A full but wrong board turns the pass's key into Check (F9): the cursor stays where it is
  // and the next slide follows Check.
  bool wrongTurnsKeyToCheck = false;
  bool completeInFontA = false;  // the "Are you sure ?" box drawn in FontA (else in the engine's font)
};

// One row of a program's dispatch table.
struct EngineRow {
  std::string_view typeCodes;  // blank-separated ("03", "11 29 30 31")
  int recordSize = 0;
  int cellWidth = 0;           // half of it is the text advance
  std::unique_ptr<Engine> (*make)(const FrameContext& ctx) = nullptr;
  LoopOptions options;
};

}  // namespace shell
