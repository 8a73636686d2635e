// PLAYR-D's engines on their largest boards that fit the screen: one key pass plus a full
// redraw each, measured against a plain memset of the pixel surface. Block Totals has pencil
// marks in every cell.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-d/block_totals/block_totals_play.h"
#include "playr-d/fit_in/fit_in_play.h"
#include "playr-d/fit_in_letters/letters_play.h"
#include "playr-d/fit_in_records.h"
#include "playr-d/program_d.h"
#include "support/engine_harness.h"

namespace {

constexpr std::size_t kSurfaceBytes = platform::kScreenWidth * platform::kScreenHeight;

// 19 rows of 28 cells: sums in row 1 and column 1, digits everywhere else.
std::string BlockTotalsRecord() {
  std::string r(10752, ' ');
  for (int i = 768; i < 2304; ++i) r[static_cast<std::size_t>(i)] = '\0';
  for (int row = 0; row < 19; ++row) {
    for (int c = 0; c < 28; ++c) {
      const bool sum = row == 0 || c == 0;
      r[static_cast<std::size_t>(32 * row + c)] = sum ? '\xB0' : static_cast<char>('1' + (row + c) % 9);
      if (c == 0 && row > 0) r[static_cast<std::size_t>(768 + 32 * row)] = 45;
      if (row == 0 && c > 0) r[static_cast<std::size_t>(1536 + c)] = 45;
    }
  }
  return r;
}

std::string BlockTotalsSave() {
  std::string s(10752, ' ');
  for (int k = 0; k < 19 * 28; ++k) s.replace(static_cast<std::size_t>(4608 + 9 * k), 9, "123456789");
  return s;
}

// 23 rows of 34 (the widest grid whose frame stays on the screen): twelve rows of four across
// words of eight, and between each two of them a row whose one box joins a down word of three;
// letters for Fit-In Words, digits (first = '0', count = 10) for Fit-In Digits. The save fills
// the grid but for its last box, so every key pass reads complete words and none ends the game.
std::vector<std::string> FitInRows(char first, int count) {
  std::vector<std::string> rows;
  for (int r = 0; r < 23; ++r) {
    std::string row(34, '#');
    for (int c = 0; c < 34; ++c) {
      const bool box = r % 2 == 0 ? c % 9 != 8 : c == 9 * ((r / 2) % 4);
      if (box) row[static_cast<std::size_t>(c)] = static_cast<char>(first + (r * 7 + c) % count);
    }
    rows.push_back(row);
  }
  return rows;
}

std::string FitInRecord(char first = 'A', int count = 26) {
  const std::vector<std::string> rows = FitInRows(first, count);
  std::vector<playrd_test::Listed> words;
  for (int r = 0; r < 23; r += 2) {
    for (int c = 0; c < 34; c += 9) words.push_back({rows[static_cast<std::size_t>(r)].substr(static_cast<std::size_t>(c), 8), r + 1, c + 1, 1});
  }
  for (int r = 1; r < 23; r += 2) {
    const int c = 9 * ((r / 2) % 4);
    std::string down;
    for (int k = r - 1; k <= r + 1; ++k) down += rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
    words.push_back({down, r, c + 1, 2});
  }
  return playrd_test::RecordOf(rows, words);
}

std::string FitInSave(char first = 'A', int count = 26) {
  std::string save(11072, ' ');
  const std::vector<std::string> rows = FitInRows(first, count);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string row = rows[r];
    std::replace(row.begin(), row.end(), '#', ' ');
    save.replace(40 * r, row.size(), row);
  }
  save[40 * (rows.size() - 1) + 33] = ' ';
  return save;
}

// 24 rows of 34 letters; the first 250 boxes open, the list their letters.
std::string LettersRecord() {
  std::string r(2200, ' ');
  std::string list;
  for (int row = 0; row < 24; ++row) {
    for (int c = 0; c < 34; ++c) {
      const char l = static_cast<char>('A' + (row * 5 + c) % 26);
      r[static_cast<std::size_t>(40 * row + c)] = l;
      const bool open = row * 34 + c < 250;
      r[static_cast<std::size_t>(960 + 40 * row + c)] = open ? ' ' : l;
      if (open) list += l;
    }
  }
  r.replace(1920, list.size(), list);
  return r;
}

testsupport::EngineHarness& Harness(const shell::EngineRow& row, const char* type,
                                    const std::string& record, const std::string& save = "") {
  static std::vector<std::unique_ptr<testsupport::EngineHarness>> all;
  all.push_back(std::make_unique<testsupport::EngineHarness>(playrd::ProgramD(), row, type, record, save));
  if (!all.back()->Parsed()) std::abort();
  return *all.back();
}

void BM_MemsetSurface(benchmark::State& state) {
  for (auto _ : state) {
    std::memset(platform::machine().Pixels(), 0, kSurfaceBytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetSurface);

void Run(benchmark::State& state, testsupport::EngineHarness& h, std::span<const int> keys) {
  std::size_t i = 0;
  for (auto _ : state) {
    if (h.Key(keys[i++ % keys.size()]) != shell::FrameAction::kContinue) std::abort();
    h.Redraw();
    benchmark::ClobberMemory();
  }
}

// Alt-5 twice leaves the marks as they were.
void BM_KeyPassAndRedraw01(benchmark::State& state) {
  static auto& h = Harness(playrd::kBlockTotalsRow, "01", BlockTotalsRecord(), BlockTotalsSave());
  const int keys[] = {lib::kKeyAlt1 - 4, lib::kKeyAlt1 - 4, lib::kKeyRight, lib::kKeyLeft};
  Run(state, h, keys);
}
BENCHMARK(BM_KeyPassAndRedraw01)->Unit(benchmark::kMicrosecond);

void BM_KeyPassAndRedraw02(benchmark::State& state) {
  static auto& h = Harness(playrd::kFitInRow, "02", FitInRecord(), FitInSave());
  const int keys[] = {lib::kKeySpace, 'A', lib::kKeyRight, lib::kKeyLeft};
  Run(state, h, keys);
}
BENCHMARK(BM_KeyPassAndRedraw02)->Unit(benchmark::kMicrosecond);

void BM_KeyPassAndRedraw04(benchmark::State& state) {
  static auto& h = Harness(playrd::kFitInRow, "04", FitInRecord('0', 10), FitInSave('0', 10));
  const int keys[] = {lib::kKeySpace, '0', lib::kKeyRight, lib::kKeyLeft};
  Run(state, h, keys);
}
BENCHMARK(BM_KeyPassAndRedraw04)->Unit(benchmark::kMicrosecond);

void BM_KeyPassAndRedraw19(benchmark::State& state) {
  static auto& h = Harness(playrd::kFitInLettersRow, "19", LettersRecord());
  const int keys[] = {lib::kKeyDel, lib::kKeyRight, lib::kKeyLeft};
  Run(state, h, keys);
}
BENCHMARK(BM_KeyPassAndRedraw19)->Unit(benchmark::kMicrosecond);

}  // namespace
