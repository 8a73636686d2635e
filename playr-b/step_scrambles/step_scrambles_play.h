// Step Scrambles (type 06): the engine's verbs on the shell's key loop, and its row.
#pragma once

#include "playr-b/step_scrambles/step_scrambles_draw.h"
#include "playr-b/step_scrambles/step_scrambles_rules.h"
#include "shell/engine.h"

namespace playrb {

extern const shell::EngineRow kStepScramblesRow;

}  // namespace playrb
