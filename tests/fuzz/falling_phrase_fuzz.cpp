// types: 03
#include "fuzz/engine_fuzz.h"
#include "playr-a/falling_phrase/falling_phrase_play.h"
#include "playr-a/program_a.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Every load goes through EngineHarness here, since no Boot is passed and kHarness is the
  // default.
  return fuzz::FuzzEngine(playra::ProgramA(), playra::kFallingPhraseRow, "03", data, size);
}
