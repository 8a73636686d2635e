// Like Pairs and Opposite Pairs (types 20 and 21): one engine on the shell's key loop.
#pragma once

#include "shell/engine.h"

namespace playre {

extern const shell::EngineRow kPairsRow;

}  // namespace playre
