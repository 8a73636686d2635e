// types: 27
#include "fuzz/engine_fuzz.h"
#include "playr-f/letter_hunt/hunt_play.h"
#include "playr-f/program_f.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Type 27 runs on the scrambled hunt row, checked with the driver's defaults throughout.
  return fuzz::FuzzEngine(playrf::ProgramF(), playrf::kScrambledHuntRow, "27", data, size);
}
