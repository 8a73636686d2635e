// What a solved test means for the pass that ran it.
#pragma once

#include "shell/engine.h"

namespace shell {

// A solved puzzle ends with this pass; a full but wrong one shows its errors at its end.
void TakeSolvedState(SolvedState state, Pass& pass);

// The engine's own solved test, for engines that run it at the end of every pass (after the
// common command keys) rather than only after a verb changed the board.
void JudgeAtPassEnd(const Engine& engine, Pass& pass);

}  // namespace shell
