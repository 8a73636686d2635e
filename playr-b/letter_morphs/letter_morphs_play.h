// Letter Morphs (type 17): the engine's verbs on the shell's key loop, and its row.
#pragma once

#include "shell/engine.h"

namespace playrb {

extern const shell::EngineRow kLetterMorphsRow;

}  // namespace playrb
