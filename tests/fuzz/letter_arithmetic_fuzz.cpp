// types: 11 29 30 31
#include "fuzz/engine_fuzz.h"
#include "playr-a/digits/letter_arithmetic_play.h"
#include "playr-a/program_a.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No type code is passed: bits 1 to 3 of the flags byte pick one of the row's codes.
  return fuzz::FuzzEngine(playra::ProgramA(), playra::kLetterArithmeticRow, data, size);
}
