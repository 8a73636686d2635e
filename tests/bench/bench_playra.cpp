// Falling Phrase drawing and key handling on the largest board the record allows on the screen
// (30 columns by 8 rows, 240 boxes), measured against a plain memset of the pixel surface.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-a/falling_phrase/falling_phrase_play.h"
#include "playr-a/program_a.h"
#include "shell/fonts/fonts.h"
#include "support/engine_harness.h"

namespace {

constexpr std::size_t kSurfaceBytes = platform::kScreenWidth * platform::kScreenHeight;

// 240 letters and blanks: 30 columns of 8 rows, each row closed by "0" in the letter field.
std::string LargestRecord() {
  const std::string words = "THE EARLY BIRD CATCHES THE WORM BUT THE SECOND MOUSE GETS THE CHEESE ";
  std::string text;
  while (text.size() < 240) text += words;
  text.resize(240);
  text.back() = 'S';
  std::string field;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 30; ++c) {
      std::string column;
      for (int rr = 0; rr < 8; ++rr) {
        const char ch = text[rr * 30 + c];
        if (ch != ' ') column += ch;
      }
      std::sort(column.begin(), column.end());
      field += r < static_cast<int>(column.size()) ? column[r] : ' ';
    }
    field += '0';
  }
  text.resize(250, ' ');
  field.resize(250, ' ');
  return text + field;
}

struct Setup {
  testsupport::EngineHarness harness{playra::ProgramA(), playra::kFallingPhraseRow, "03",
                                     LargestRecord()};
};

Setup& Shared() {
  static Setup setup;
  if (!setup.harness.Parsed()) std::abort();
  return setup;
}

void BM_MemsetSurface(benchmark::State& state) {
  Shared();
  for (auto _ : state) {
    std::memset(platform::machine().Pixels(), 0, kSurfaceBytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetSurface);

// One key pass (slide, cursor box on and off, the key handled) plus a full redraw of the board.
// The keys cycle so that the board stays as it was: a letter placed, back, taken out again.
void BM_KeyPassAndRedraw03(benchmark::State& state) {
  Setup& s = Shared();
  const int keys[] = {'t', lib::kKeyLeft, lib::kKeyReturn, lib::kKeyDown, lib::kKeyUp};
  std::size_t i = 0;
  for (auto _ : state) {
    if (s.harness.Key(keys[i++ % std::size(keys)]) != shell::FrameAction::kContinue) std::abort();
    s.harness.Redraw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KeyPassAndRedraw03)->Unit(benchmark::kMicrosecond);

}  // namespace
