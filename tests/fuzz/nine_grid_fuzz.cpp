// types: 13
#include "fuzz/engine_fuzz.h"
#include "playr-e/nine_grid/nine_grid_play.h"
#include "playr-e/program_e.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Complete on the played save must end solved, as no stop check is passed.
  return fuzz::FuzzEngine(playre::ProgramE(), playre::kNineGridRow, "13", data, size);
}
