// types: 17
#include "fuzz/engine_fuzz.h"
#include "playr-b/letter_morphs/letter_morphs_play.h"
#include "playr-b/program_b.h"

// Words are saved as they stand and trimmed when read: a leading blank settles on the first read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FuzzEngine(playrb::ProgramB(), playrb::kLetterMorphsRow, "17", data, size, nullptr,
                          fuzz::SaveReadBack::kMovesBlanks);
}
