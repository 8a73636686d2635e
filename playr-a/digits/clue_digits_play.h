// Clue Digits (type 18) on the shell's key loop, in FontB: its row.
#pragma once

#include "shell/engine.h"

namespace playra {

extern const shell::EngineRow kClueDigitsRow;

}  // namespace playra
