// types: 01
#include "fuzz/engine_fuzz.h"
#include "playr-d/block_totals/block_totals_play.h"
#include "playr-d/program_d.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Type 01 goes through the shared driver with its defaults: exact read-back, harness boot, and
  // Complete must solve.
  return fuzz::FuzzEngine(playrd::ProgramD(), playrd::kBlockTotalsRow, "01", data, size);
}
