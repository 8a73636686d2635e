// types: 02 04
#include "fuzz/engine_fuzz.h"
#include "playr-d/fit_in/fit_in_play.h"
#include "playr-d/program_d.h"

// A word stays placed in play where the grid no longer spells it (Give writes its own word over
// another listed word typed in its run; the down check places every copy of a word listed
// twice with one run); the load keeps only what the grid holds, so such a save settles on the
// first read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Bit 1 of the flags byte picks Fit-In Digits.
  const char* type = size > 0 && (data[0] & 2) != 0 ? "04" : "02";
  return fuzz::FuzzEngine(playrd::ProgramD(), playrd::kFitInRow, type, data, size, nullptr,
                          fuzz::SaveReadBack::kSettles);
}
