// types: 08
#include "fuzz/engine_fuzz.h"
#include "playr-c/clues/clue_play.h"
#include "playr-c/program_c.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Fuzzes type 08 with exact save read-back, and Complete must leave it solved.
  return fuzz::FuzzEngine(playrc::ProgramC(), playrc::kClueQuotationRow, "08", data, size);
}
