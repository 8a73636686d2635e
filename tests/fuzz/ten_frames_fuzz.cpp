// types: 12 23
#include <vector>

#include "fuzz/engine_fuzz.h"
#include "playr-b/program_b.h"
#include "playr-b/ten_frames/ten_frames_play.h"
#include "playr-b/ten_frames/ten_frames_rules.h"

namespace {

// Per frame: 15 blanks, the strike, the two spares. The spares are saved as one field and split
// at its first blank when read: a lone first spare comes back as the second, a blank before it,
// and stays there; no letter leaves its spare.
std::vector<fuzz::SaveField> FrameFields() {
  std::vector<fuzz::SaveField> fields;
  for (int f = 0; f < playrb::kFrames12; ++f) {
    const int at = playrb::kFrameSize12 * f;
    fields.push_back({at, playrb::kGroupField12});
    fields.push_back({at + playrb::kGroupField12, playrb::kGroupField12});
    fields.push_back({at + 2 * playrb::kGroupField12, playrb::kSpareField12});
  }
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ReadBackRule rule(FrameFields());
  return fuzz::FuzzEngine(playrb::ProgramB(), playrb::kTenFramesRow, "12", data, size, nullptr, rule);
}
