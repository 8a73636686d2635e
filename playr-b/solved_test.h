// PLAYR-B runs its solved test once per pass, after the common command keys; a full but wrong
// board shows its errors in the same pass.
#pragma once

#include "shell/engine.h"

namespace playrb {

// The engine's Evaluate as the end of a pass takes it: solved ends the puzzle, wrong shows the
// errors.
void JudgeAtPassEnd(const shell::Engine& engine, shell::Pass& pass);

}  // namespace playrb
