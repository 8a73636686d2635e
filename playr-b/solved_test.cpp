/*
 * Maps the engine's Evaluate onto pass flags: solved sets finished, wrong sets showErrors, open
 * leaves the pass unchanged.
 */
#include "playr-b/solved_test.h"

namespace playrb {

void JudgeAtPassEnd(const shell::Engine& engine, shell::Pass& pass) {
  switch (engine.Evaluate()) {
    case shell::SolvedState::kSolved:
      pass.finished = true;
      break;
    case shell::SolvedState::kWrong:
      pass.showErrors = true;
      break;
    case shell::SolvedState::kOpen:
      break;
  }
}

}  // namespace playrb
