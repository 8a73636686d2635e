// Graphics package timings: a full-screen box against a plain memset of the surface, a
// full-screen image put of four strips, and a line of 100 characters of text.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "lib/gfx/gfx.h"
#include "platform/machine.h"
#include "shell/fonts/fonts.h"

namespace {

void SetUpScreen() {
  platform::machine().BootInProcess("");
  lib::GfxResetState();
  lib::GfxSetSvgaMode(1);
  lib::GfxSetColor(15);
}

void BM_MemsetSurface(benchmark::State& state) {
  SetUpScreen();
  std::uint8_t* p = platform::machine().Pixels();
  std::uint8_t v = 0;
  for (auto _ : state) {
    std::memset(p, ++v & 15, platform::kScreenWidth * platform::kScreenHeight);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetSurface);

void BM_FillBoxFullScreen(benchmark::State& state) {
  SetUpScreen();
  int c = 0;
  for (auto _ : state) {
    lib::GfxSetColor(++c & 15);
    lib::GfxFillBox(0, 0, 1023, 767, 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillBoxFullScreen);

void BM_PutImageFourStrips(benchmark::State& state) {
  SetUpScreen();
  lib::GfxSetAspect(350, 350);
  for (int r = 10; r < 380; r += 7) {
    lib::GfxSetColor(r & 15);
    lib::GfxCircle(512, 384, r, 2);
  }
  // A quarter of the screen is more than one 64 KB buffer holds: these buffers are larger.
  std::vector<std::vector<std::uint8_t>> strips(4);
  for (int i = 0; i < 4; ++i) {
    strips[i].resize(lib::GfxImageSize(0, i * 192, 1023, i * 192 + 191));
    lib::GfxGetImage(strips[i], 0, i * 192, 1023, i * 192 + 191);
  }
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) lib::GfxPutImage(strips[i], 0, i * 192, 2);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PutImageFourStrips);

void BM_Text100Characters(benchmark::State& state) {
  SetUpScreen();
  int height = 0;
  shell::FontArray font;
  shell::LoadFontA(height, font);
  std::string line;
  while (line.size() < 100) line += "The quick brown fox jumps over the lazy dog 0123456789. ";
  line.resize(100);
  for (auto _ : state) {
    benchmark::DoNotOptimize(lib::GfxText(line, 10, 300, 2));
  }
}
BENCHMARK(BM_Text100Characters);

}  // namespace
