// types: 05 24
#include "fuzz/engine_fuzz.h"
#include "playr-c/lone_tiles/lone_tiles_play.h"
#include "playr-c/program_c.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Only type code 05 is fuzzed, and the row runs with no Complete stop check.
  return fuzz::FuzzEngine(playrc::ProgramC(), playrc::kLoneTilesRow, "05", data, size);
}
