// types: 17
#include <vector>

#include "fuzz/engine_fuzz.h"
#include "playr-b/letter_morphs/letter_morphs_play.h"
#include "playr-b/letter_morphs/letter_morphs_rules.h"
#include "playr-b/program_b.h"

namespace {

// One field a word. Words are saved as they stand and trimmed when read: a leading blank
// settles on the first read, and no letter moves to another word.
std::vector<fuzz::SaveField> WordFields() {
  std::vector<fuzz::SaveField> fields;
  for (int k = 0; k < playrb::kSlots17; ++k) fields.push_back({playrb::kSlotSize17 * k, playrb::kSlotSize17});
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ReadBackRule rule(WordFields());
  return fuzz::FuzzEngine(playrb::ProgramB(), playrb::kLetterMorphsRow, "17", data, size, nullptr, rule);
}
