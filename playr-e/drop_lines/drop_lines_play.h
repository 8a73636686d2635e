// Drop Lines (type 07): the engine's verbs on the shell's key loop, and its row.
#pragma once

#include "shell/engine.h"

namespace playre {

extern const shell::EngineRow kDropLinesRow;

}  // namespace playre
