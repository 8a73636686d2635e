// Ten Frames (types 12 and 23): the engine's verbs on the shell's key loop, and its row.
#pragma once

#include "shell/engine.h"

namespace playrb {

extern const shell::EngineRow kTenFramesRow;

}  // namespace playrb
