// Fit-In Letters (19): the engine's verbs on the shell's key loop, and its row.
#pragma once

#include "shell/engine.h"

namespace playrd {

extern const shell::EngineRow kFitInLettersRow;

}  // namespace playrd
