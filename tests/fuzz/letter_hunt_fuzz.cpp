// types: 14 25 26 28
#include "fuzz/engine_fuzz.h"
#include "playr-f/letter_hunt/hunt_play.h"
#include "playr-f/program_f.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kTypes[] = {"14", "25", "26", "28"};
  if (size < 1) return 0;
  // The flags byte's upper bits choose the type, so each shape is fuzzed from one target.
  const char* type = kTypes[(data[0] >> 1) % 4];
  return fuzz::FuzzEngine(playrf::ProgramF(), playrf::kLetterHuntRow, type, data, size);
}
