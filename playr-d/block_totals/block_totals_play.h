// Block Totals (01): the engine's verbs on the shell's key loop, and its row.
#pragma once

#include "shell/engine.h"

namespace playrd {

extern const shell::EngineRow kBlockTotalsRow;

}  // namespace playrd
