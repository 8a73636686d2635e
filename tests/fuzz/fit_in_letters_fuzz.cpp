// types: 19
#include "fuzz/engine_fuzz.h"
#include "playr-d/fit_in_letters/letters_play.h"
#include "playr-d/program_d.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No ReadBackRule is given, so a save read back must pack byte for byte the same.
  return fuzz::FuzzEngine(playrd::ProgramD(), playrd::kFitInLettersRow, "19", data, size);
}
