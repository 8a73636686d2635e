// Fit-In Words (02) and Fit-In Digits (04): the engine's verbs on the shell's key loop, and
// its row.
#pragma once

#include "shell/engine.h"

namespace playrd {

extern const shell::EngineRow kFitInRow;

}  // namespace playrd
