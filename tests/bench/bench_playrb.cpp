// PLAYR-B's engines on their largest boards: one key pass plus a full redraw each, measured
// against a plain memset of the pixel surface. Step Scrambles with 12 rows (36 words and
// clues), Letter Morphs with 12 rows of 8 letters, Ten Frames with groups of 15.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-b/letter_morphs/letter_morphs_play.h"
#include "playr-b/program_b.h"
#include "playr-b/step_scrambles/step_scrambles_play.h"
#include "playr-b/ten_frames/ten_frames_play.h"
#include "support/engine_harness.h"

namespace {

constexpr std::size_t kSurfaceBytes = platform::kScreenWidth * platform::kScreenHeight;

std::string Pad(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string LargestRecord06() {
  std::string record = Pad("ABCDEFGHIJKLMNOPQRSTUVWX", 24);
  const char* words[] = {"STRANGERS", "GARNETS", "STRANGE"};
  for (int k = 0; k < 36; ++k) {
    const std::size_t length = 10 - k % 3;
    record += Pad(words[k % 3], length) + std::string(16 - length, ' ') +
              Pad("A clue of some length for the list", 48);
  }
  return record;
}

std::string LargestRecord17() {
  std::string record;
  for (int k = 0; k < 12; ++k) record += "ABCDEFGH";
  return record;
}

std::string LargestRecord12() {
  std::string record;
  for (int f = 0; f < 10; ++f) {
    record += std::string("NIGHTINGALESONG") + "NIGHTINGALESONG" + Pad("NIGHTINGALES ONG", 16);
  }
  return record;
}

struct Setups {
  testsupport::EngineHarness steps{playrb::ProgramB(), playrb::kStepScramblesRow, "06",
                                   LargestRecord06()};
  testsupport::EngineHarness morphs{playrb::ProgramB(), playrb::kLetterMorphsRow, "17",
                                    LargestRecord17()};
  testsupport::EngineHarness frames{playrb::ProgramB(), playrb::kTenFramesRow, "12",
                                    LargestRecord12()};
};

Setups& Shared() {
  static Setups setups;
  if (!setups.steps.Parsed() || !setups.morphs.Parsed() || !setups.frames.Parsed()) std::abort();
  return setups;
}

void BM_MemsetSurface(benchmark::State& state) {
  Shared();
  for (auto _ : state) {
    std::memset(platform::machine().Pixels(), 0, kSurfaceBytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetSurface);

// The redraw puts the cursor back where play starts, so the keys act there and the board
// stays as it is after the first round.
void KeyPassAndRedraw(benchmark::State& state, testsupport::EngineHarness& h,
                      const std::vector<int>& keys) {
  std::size_t i = 0;
  for (auto _ : state) {
    if (h.Key(keys[i++ % keys.size()]) != shell::FrameAction::kContinue) std::abort();
    h.Redraw();
    benchmark::ClobberMemory();
  }
}

void BM_KeyPassAndRedraw06(benchmark::State& state) {
  KeyPassAndRedraw(state, Shared().steps, {'s', lib::kKeyRight, lib::kKeyDown, lib::kKeyF8});
}
BENCHMARK(BM_KeyPassAndRedraw06)->Unit(benchmark::kMicrosecond);

void BM_KeyPassAndRedraw17(benchmark::State& state) {
  KeyPassAndRedraw(state, Shared().morphs, {'b', lib::kKeyRight, lib::kKeyDown, lib::kKeyF8});
}
BENCHMARK(BM_KeyPassAndRedraw17)->Unit(benchmark::kMicrosecond);

void BM_KeyPassAndRedraw12(benchmark::State& state) {
  KeyPassAndRedraw(state, Shared().frames, {'n', lib::kKeyRight, lib::kKeyDown, lib::kKeyF8});
}
BENCHMARK(BM_KeyPassAndRedraw12)->Unit(benchmark::kMicrosecond);

}  // namespace
