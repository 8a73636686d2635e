// types: 22
#include "fuzz/engine_fuzz.h"
#include "playr-e/column_pick/column_pick_play.h"
#include "playr-e/program_e.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Only type 22 is run, so the flags byte's bits above bit 0 choose nothing here.
  return fuzz::FuzzEngine(playre::ProgramE(), playre::kColumnPickRow, "22", data, size);
}
