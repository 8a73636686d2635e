// Letter arithmetic (types 11, 29, 30, 31) on the shell's key loop: its row.
#pragma once

#include "shell/engine.h"

namespace playra {

extern const shell::EngineRow kLetterArithmeticRow;

}  // namespace playra
