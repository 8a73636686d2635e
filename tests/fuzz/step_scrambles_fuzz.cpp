// types: 06
#include "fuzz/engine_fuzz.h"
#include "playr-b/program_b.h"
#include "playr-b/step_scrambles/step_scrambles_play.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // With no stop check, any Complete that leaves type 06 unsolved aborts the run.
  return fuzz::FuzzEngine(playrb::ProgramB(), playrb::kStepScramblesRow, "06", data, size);
}
