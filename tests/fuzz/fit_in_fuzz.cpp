// types: 02 04
#include "fuzz/engine_fuzz.h"
#include "playr-d/fit_in/fit_in_play.h"
#include "playr-d/program_d.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Bit 1 of the flags byte picks Fit-In Digits.
  const char* type = size > 0 && (data[0] & 2) != 0 ? "04" : "02";
  return fuzz::FuzzEngine(playrd::ProgramD(), playrd::kFitInRow, type, data, size);
}
