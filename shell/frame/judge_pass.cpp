/*
 * Turns an engine's solved test into pass flags: solved ends the pass's puzzle, full but wrong
 * shows errors, open changes nothing.
 */
#include "shell/frame/judge_pass.h"

namespace shell {

void TakeSolvedState(SolvedState state, Pass& pass) {
  switch (state) {
    case SolvedState::kSolved:
      pass.finished = true;
      break;
    case SolvedState::kWrong:
      pass.showErrors = true;
      break;
    case SolvedState::kOpen:
      break;
  }
}

void JudgeAtPassEnd(const Engine& engine, Pass& pass) { TakeSolvedState(engine.Evaluate(), pass); }

}  // namespace shell
