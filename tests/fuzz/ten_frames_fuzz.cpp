// types: 12 23
#include "fuzz/engine_fuzz.h"
#include "playr-b/program_b.h"
#include "playr-b/ten_frames/ten_frames_play.h"

// The two spares are saved as one field and split at its first blank when read: a lone first
// spare comes back as the second, a blank before it, and stays there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FuzzEngine(playrb::ProgramB(), playrb::kTenFramesRow, "12", data, size, nullptr,
                          fuzz::SaveReadBack::kMovesBlanks);
}
