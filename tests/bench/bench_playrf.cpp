// Letter Hunt on the largest grid the record holds (30 rows of 59 letters, the last row 29, and
// a list of 60 words of 20 letters): one key pass plus a full redraw, and Give Next Word with
// its second pass, beside a plain memset of the pixel surface.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-f/letter_hunt/hunt_play.h"
#include "playr-f/letter_hunt/hunt_records.h"
#include "playr-f/program_f.h"
#include "support/engine_harness.h"

namespace {

constexpr std::size_t kSurfaceBytes = platform::kScreenWidth * platform::kScreenHeight;

std::string Field(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Row r holds letters cycling from 'A' + r, so each word below reads along its row. The first
// word's run from (1,1) is broken at the end, so Give Next Word tries all eight directions
// before the bent search (type 26) builds and tries its candidates.
std::string LargestRecord() {
  std::string grid, answer, list, starts;
  for (int r = 0; r < 30; ++r) {
    std::string row;
    for (int c = 0; c < (r == 29 ? 29 : 59); ++c) row += static_cast<char>('A' + (r + c) % 26);
    grid += Field(row, 59);
    answer += Field(row, 59);
  }
  for (int w = 0; w < 60; ++w) {
    const int r = w % 29;
    std::string word;
    for (int c = 0; c < 20; ++c) word += static_cast<char>('A' + (r + c + w / 29) % 26);
    if (w == 0) word[19] = 'A' + (word[18] - 'A' + 27) % 26;  // bends down at the end
    list += Field(word, 20);
    const int col = 1 + w / 29;
    starts += playrf_test::Start(r + 1, col);
  }
  return Field(grid, 1740) + Field("Largest Grid", 30) + Field(list, 1200) + Field(answer, 1770) +
         Field(starts, 240);
}

// The same grid and words as Scrambled Letter Hunt: the list shows each word reversed.
std::string LargestScrambledRecord() {
  const std::string base = LargestRecord();
  std::string shown;
  for (int w = 0; w < 60; ++w) {
    std::string word = base.substr(static_cast<std::size_t>(1770 + 20 * w), 20);
    word = std::string(word.rbegin(), word.rend());
    shown += Field(word.substr(word.find_first_not_of(' ')), 20);
  }
  return base + shown + Field("Largest Grid", 30);
}

testsupport::EngineHarness& Shared() {
  static testsupport::EngineHarness harness{playrf::ProgramF(), playrf::kLetterHuntRow, "26",
                                            LargestRecord()};
  if (!harness.Parsed()) std::abort();
  return harness;
}

void BM_MemsetSurface(benchmark::State& state) {
  Shared();
  for (auto _ : state) {
    std::memset(platform::machine().Pixels(), 0, kSurfaceBytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetSurface);

// One pass (cursor box on and off, a move, the marking step) plus the whole screen again.
void BM_KeyPassAndRedrawHunt(benchmark::State& state) {
  testsupport::EngineHarness& h = Shared();
  const int keys[] = {lib::kKeyRight, lib::kKeyDown, lib::kKeyLeft, lib::kKeyUp};
  std::size_t i = 0;
  for (auto _ : state) {
    if (h.Key(keys[i++ % std::size(keys)]) != shell::FrameAction::kContinue) std::abort();
    h.Redraw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KeyPassAndRedrawHunt)->Unit(benchmark::kMicrosecond);

void BM_KeyPassAndRedrawScrambledHunt(benchmark::State& state) {
  static testsupport::EngineHarness h{playrf::ProgramF(), playrf::kScrambledHuntRow, "27",
                                      LargestScrambledRecord()};
  if (!h.Parsed()) std::abort();
  const int keys[] = {lib::kKeyRight, lib::kKeyDown, lib::kKeyLeft, lib::kKeyUp};
  std::size_t i = 0;
  for (auto _ : state) {
    if (h.Key(keys[i++ % std::size(keys)]) != shell::FrameAction::kContinue) std::abort();
    h.Redraw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KeyPassAndRedrawScrambledHunt)->Unit(benchmark::kMicrosecond);

// Give Next Word (the bent search, the path marked) and its second pass; the word is then taken
// back so every round gives the same word. The 19 one-tick pauses cost nothing headless.
void BM_GiveNextWordHunt(benchmark::State& state) {
  testsupport::EngineHarness& h = Shared();
  for (auto _ : state) {
    h.Key(lib::kKeyF7);
    h.Key(0);
    state.PauseTiming();
    if (playrf::HuntStateOf(h.engine())->progress.status[0] != playrf::kStatusFound) std::abort();
    h.engine().Parse(LargestRecord());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GiveNextWordHunt)->Unit(benchmark::kMicrosecond);

}  // namespace
