// Lone Tiles (types 05 and 24): the scored word-placing game on the shell's key loop, and its
// row.
#pragma once

#include <cstdint>

#include "playr-c/lone_tiles/lone_tiles_record.h"
#include "shell/engine.h"

namespace playrc {

// The shuffle's seed: the machine's time of day, read at every shuffle.
std::uint32_t ClockSeed05();

extern const shell::EngineRow kLoneTilesRow;

}  // namespace playrc
