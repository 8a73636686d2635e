// Drop Lines (type 07): the engine's verbs on the shell's key loop, and its row.
#pragma once

#include "playr-e/drop_lines/drop_lines_record.h"
#include "shell/engine.h"

namespace playre {

extern const shell::EngineRow kDropLinesRow;

// The game an engine made by kDropLinesRow plays, for checks from outside its key loop.
const DropLines& DropLinesGame(const shell::Engine& engine);

}  // namespace playre
