// Graphics package timings: a full-screen box against a plain memset of the surface, a
// full-screen image put of four strips, a line of 100 characters of text, and the pieces the
// boards are made of: a grid of large letters, rows of small marks, cell boxes, grid lines,
// frames and diagonals.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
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

// Letter Hunt's board: 30 rows of 59 single large letters, as one call each.
void BM_TextLargeLetterGrid(benchmark::State& state) {
  SetUpScreen();
  int height = 0;
  shell::FontArray font;
  shell::LoadFontA(height, font);
  for (auto _ : state) {
    for (int r = 0; r < 30; ++r) {
      for (int c = 0; c < 59; ++c) {
        lib::GfxTextLarge(std::string(1, static_cast<char>('A' + (r + c) % 26)), 8 + 17 * c, 40 + 24 * r, 2);
      }
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextLargeLetterGrid)->Unit(benchmark::kMicrosecond);

// Pencil marks: three digits a text, three texts a cell, 28 x 19 cells, in every raster
// operation a board uses.
void BM_TextMarkRows(benchmark::State& state) {
  SetUpScreen();
  lib::GfxSetCharAdvance(11);
  for (auto _ : state) {
    for (int cell = 0; cell < 28 * 19; ++cell) {
      const int x = 20 + 36 * (cell % 28);
      const int y = 40 + 36 * (cell / 28);
      lib::GfxText("123", x, y, 2);
      lib::GfxText("456", x, y + 11, 1);
      lib::GfxText("789", x, y + 22, 0);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextMarkRows)->Unit(benchmark::kMicrosecond);

// 28 x 19 cell boxes of 34 x 34 pixels, filled and then XORed as a cursor box would be.
void BM_FillBoxCells(benchmark::State& state) {
  SetUpScreen();
  for (auto _ : state) {
    for (int cell = 0; cell < 28 * 19; ++cell) {
      const int x = 20 + 36 * (cell % 28);
      const int y = 40 + 36 * (cell / 28);
      lib::GfxFillBox(x, y, x + 33, y + 33, 1);
      lib::GfxFillBox(x, y, x + 33, y + 33, 0);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillBoxCells)->Unit(benchmark::kMicrosecond);

// Grid lines across the whole board: 56 vertical and 38 horizontal.
void BM_GridLines(benchmark::State& state) {
  SetUpScreen();
  for (auto _ : state) {
    for (int c = 0; c < 56; ++c) lib::GfxLine(18 + 18 * c, 38, 18 + 18 * c, 730, 2);
    for (int r = 0; r < 38; ++r) lib::GfxLine(18, 38 + 18 * r, 1010, 38 + 18 * r, 2);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GridLines)->Unit(benchmark::kMicrosecond);

// A frame and two diagonals in each of 28 x 19 cells.
void BM_FramesAndDiagonals(benchmark::State& state) {
  SetUpScreen();
  for (auto _ : state) {
    for (int cell = 0; cell < 28 * 19; ++cell) {
      const int x = 20 + 36 * (cell % 28);
      const int y = 40 + 36 * (cell / 28);
      lib::GfxFrameBox(x, y, x + 33, y + 33, 0);
      lib::GfxLine(x, y, x + 33, y + 33, 1);
      lib::GfxLine(x + 1, y, x + 33, y + 32, 1);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FramesAndDiagonals)->Unit(benchmark::kMicrosecond);

}  // namespace
