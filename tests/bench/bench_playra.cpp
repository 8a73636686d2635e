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
  Setup() {
    platform::machine().BootInProcess("");
    lib::GfxResetState();
    lib::GfxSetSvgaMode(1);
    shell::LoadFontB(ctx.fontHeight, ctx.fontB);
    shell::LoadFontA(ctx.fontHeight, ctx.fontA);
    ctx.program = &playra::ProgramA();
    ctx.typeCode = "03";
    ctx.cellWidth = playra::kCellWidth03;
    shell::SelectFontA(ctx);
    if (playra::ParsePuzzle03(LargestRecord(), game.board) != playra::RecordFault03::kNone) {
      std::abort();
    }
  }
  shell::FrameContext ctx;
  playra::FallingPhrase game;
};

Setup& Shared() {
  static Setup setup;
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

void BM_DrawBoard03(benchmark::State& state) {
  Setup& s = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    std::memset(platform::machine().Pixels(), 0, kSurfaceBytes);  // the slab fills colour 0
    state.ResumeTiming();
    s.game.layout = playra::DrawBoard03(s.game.board, playra::kBoardModePlay);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawBoard03)->Unit(benchmark::kMicrosecond);

// One pass without the wait for the key: slide, markers on and off, then the key handled.
// The keys cycle so that the board stays as it was: a letter placed, back, taken out again.
void BM_KeyPass03(benchmark::State& state) {
  Setup& s = Shared();
  std::memset(platform::machine().Pixels(), 0, kSurfaceBytes);
  s.game.layout = playra::DrawBoard03(s.game.board, playra::kBoardModePlay);
  s.game.cursor = 1;
  const int keys[] = {'t', lib::kKeyLeft, lib::kKeyReturn, lib::kKeyDown, lib::kKeyUp};
  std::size_t i = 0;
  for (auto _ : state) {
    s.ctx.key = keys[i++ % std::size(keys)];
    playra::SlideOffBlockedBox03(s.game, s.ctx.key);
    playra::ToggleCursor03(s.game.board, s.game.layout, s.game.cursor);
    playra::ToggleCursor03(s.game.board, s.game.layout, s.game.cursor);
    if (playra::HandleKey03(s.ctx, s.game) != shell::FrameAction::kContinue) std::abort();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KeyPass03)->Unit(benchmark::kMicrosecond);

}  // namespace
