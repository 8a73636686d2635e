// types: 20 21
#include "fuzz/engine_fuzz.h"
#include "playr-e/pairs/pairs_play.h"
#include "playr-e/program_e.h"

// One engine serves both codes and reads nothing of the code itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FuzzEngine(playre::ProgramE(), playre::kPairsRow, "20", data, size);
}
