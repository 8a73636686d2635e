// Column Pick (type 22): the engine's verbs on the shell's key loop, and its row.
#pragma once

#include "shell/engine.h"

namespace playre {

extern const shell::EngineRow kColumnPickRow;

}  // namespace playre
