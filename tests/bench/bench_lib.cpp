// Benchmarks of the library's hot routines: string searches and edits, the sorts and the
// scrambler. The scrambler over 32 KB is measured next to a plain byte-wise XOR of the same
// buffer, which it should stay within 4x of.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "lib/scrambler.h"
#include "lib/sort.h"
#include "lib/strings.h"

namespace {

constexpr std::size_t kBuffer = 32 * 1024;
const std::string kKey = "K3Y-0F-NINE";  // a FileKey-sized key, transformed

// Seed 1 gives the same bytes on every run and in both the XOR and scrambler benchmarks.
std::string Buffer() {
  std::string data(kBuffer, '\0');
  std::mt19937 rng(1);
  for (char& c : data) c = static_cast<char>(rng());
  return data;
}

void BM_PlainXor32K(benchmark::State& state) {
  std::string data = Buffer();
  for (auto _ : state) {
    // Each pass XORs with the same byte, so the buffer swaps between two states and never grows or
    // shrinks.
    for (char& c : data) c = static_cast<char>(c ^ 0x5A);
    benchmark::DoNotOptimize(data.data());
    benchmark::ClobberMemory();
  }
  // Bytes processed make the report show throughput, so the two 32 KB runs compare directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kBuffer);
}
BENCHMARK(BM_PlainXor32K);

void BM_ScrambleString32K(benchmark::State& state) {
  std::string data = Buffer();
  for (auto _ : state) {
    // Nothing restores data between iterations, so each pass works on the previous pass's output.
    lib::ScrambleString(data, kKey, 0x35);
    benchmark::DoNotOptimize(data.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kBuffer);
}
BENCHMARK(BM_ScrambleString32K);

void BM_StrFindWild(benchmark::State& state) {
  // The match lies after 2000 'A's, so the forward search from 1 must pass the whole run; the
  // backward version puts it at the front.
  std::string text(2000, 'A');
  text += "QUIZ";
  for (auto _ : state) benchmark::DoNotOptimize(lib::StrFindWild(1, text, "Q?IZ"));
}
BENCHMARK(BM_StrFindWild);

void BM_StrFindWildBack(benchmark::State& state) {
  std::string text = "QUIZ" + std::string(2000, 'A');
  for (auto _ : state) benchmark::DoNotOptimize(lib::StrFindWildBack(-1, text, "Q?IZ"));
}
BENCHMARK(BM_StrFindWildBack);

void BM_StrMidTrim(benchmark::State& state) {
  const std::string record = "  01 Block Totals of the week            " + std::string(200, ' ');
  // A 40-character slice from position 3, then trimmed, as a record field would be read.
  for (auto _ : state) benchmark::DoNotOptimize(lib::StrTrimAlias(lib::StrMidAlias(record, 3, 40)));
}
BENCHMARK(BM_StrMidTrim);

void BM_StrDeleteInsert(benchmark::State& state) {
  std::string board(400, 'B');
  for (auto _ : state) {
    // Deleting and inserting at the same place keeps the board at 400 characters, so each
    // iteration does equal work.
    lib::StrDeleteCharAt(board, 17);
    lib::StrInsertBlankAt(board, 17);
    benchmark::DoNotOptimize(board.data());
  }
}
BENCHMARK(BM_StrDeleteInsert);

void BM_StrToLong(benchmark::State& state) {
  // The input has a sign, leading blanks and blanks between the digits.
  for (auto _ : state) benchmark::DoNotOptimize(lib::StrToLong("  -12 345 678"));
}
BENCHMARK(BM_StrToLong);

// The puzzle list: 99 directory records of 30 bytes by an 11-byte name key.
void BM_SortRecords99(benchmark::State& state) {
  std::mt19937 rng(2);
  std::string base(99 * 30, ' ');
  // Characters run from '0' up to 39 places past it.
  for (char& c : base) c = static_cast<char>('0' + rng() % 40);
  for (auto _ : state) {
    // The copy is made outside the timing so that each sort starts from the same unsorted data.
    state.PauseTiming();
    std::string area = base;
    state.ResumeTiming();
    lib::SortRecords(std::as_writable_bytes(std::span(area)), 99, 0, 30, 0, 11);
    benchmark::DoNotOptimize(area.data());
  }
}
BENCHMARK(BM_SortRecords99);

void BM_SortStringArray300(benchmark::State& state) {
  std::mt19937 rng(3);
  std::vector<std::string> base(300);
  // Each string is 1 to 27 copies of one letter.
  for (auto& s : base) s = std::string(1 + rng() % 27, static_cast<char>('A' + rng() % 26));
  for (auto _ : state) {
    state.PauseTiming();
    auto v = base;
    state.ResumeTiming();
    lib::SortStringArray(v, 300, 0);
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_SortStringArray300);

void BM_SortIntArray300(benchmark::State& state) {
  std::mt19937 rng(4);
  std::vector<std::int16_t> base(300);
  for (auto& v : base) v = static_cast<std::int16_t>(rng());
  for (auto _ : state) {
    // Here the copy stays inside the timed part.
    auto v = base;
    lib::SortIntArray(v, 300, 0);
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_SortIntArray300);

}  // namespace
