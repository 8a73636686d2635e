// PLAYR-E's engines on their largest boards, measured against a plain memset of the pixel
// surface: an entry and its undo (two key passes) plus a full redraw, for each engine, and
// Drop Lines leaving a line (match, drop, redraw) and coming back up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-e/column_pick/column_pick_play.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/nine_grid/nine_grid_play.h"
#include "playr-e/pairs/pairs_play.h"
#include "playr-e/program_e.h"
#include "playr-e/drop_lines/drop_lines_records.h"
#include "support/engine_harness.h"

namespace {

using testsupport::EngineHarness;

constexpr std::size_t kSurfaceBytes = platform::kScreenWidth * platform::kScreenHeight;

// Line 1 full, line 2 empty (DOG leaves eight letters to drop into it), lines 3 to 11 full:
// every square of the grid draws a letter.
std::string DropLinesRecord() {
  std::vector<std::string> rows = {"CATSDOGBIRD", playre_test::kEmptyRow07};
  for (int i = 3; i <= 11; ++i) rows.push_back("WORDSTAKERS");
  return playre_test::MakeRecord07(rows, {"DOG"});
}

// A solution with row 1 open: the first empty square after square 1 is square 2.
std::string NineGridRecord() {
  const std::string solution =
      "273685149685941372941273586528164793397528461164397825832456917456719238719832654";
  return solution + std::string(9, ' ') + solution.substr(9);
}

// Ten rows of two pairs of 13-letter words, the widest the saved rows hold (2 x 30 <= 62);
// each pool is its word reversed.
std::string WidestPairsRecord() {
  const std::string first = "ABCDEFGHIJKLM", second = "NOPQRSTUVWXYZ";
  const std::string firstPool(first.rbegin(), first.rend());
  const std::string secondPool(second.rbegin(), second.rend());
  std::string solution, scrambled;
  for (int i = 0; i < 20; ++i) {
    solution += " " + first + " M " + second + " ";
    scrambled += " " + firstPool + "   " + secondPool + " ";
  }
  return solution + scrambled;
}

// A quotation that fills four rows of about 41 characters, over five candidate lines.
std::string LargestColumnPickRecord() {
  const std::string words = "EVERY GOOD PUZZLE HIDES ITS WORDS IN PLAIN SIGHT, ";
  std::string quotation;
  while (quotation.size() < 160) quotation += words;
  quotation.resize(163);
  std::string record = quotation;
  record.resize(250, ' ');
  for (int k = 0; k < 5; ++k) {
    std::string line = quotation;
    for (char& c : line) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 3 * k) % 26);
    }
    line.resize(250, ' ');
    record += line;
  }
  return record;
}

void Check(EngineHarness& h) {
  if (!h.Parsed()) std::abort();
}

void Pass(EngineHarness& h, int key) {
  if (h.Key(key) != shell::FrameAction::kContinue) std::abort();
}

// An entry and the key that takes it back, then the whole board again; the board ends as it
// began, so every iteration does the same work.
void EntryUndoAndRedraw(benchmark::State& state, const shell::EngineRow& row, const char* code,
                        const std::string& record, int entry, int undo) {
  EngineHarness h(playre::ProgramE(), row, code, record);
  Check(h);
  for (auto _ : state) {
    Pass(h, entry);
    Pass(h, undo);
    h.Redraw();
    benchmark::ClobberMemory();
  }
}

void BM_MemsetSurface(benchmark::State& state) {
  EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", DropLinesRecord());
  for (auto _ : state) {
    std::memset(platform::machine().Pixels(), 0, kSurfaceBytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetSurface)->Unit(benchmark::kMicrosecond);

void BM_EntryUndoAndRedraw07(benchmark::State& state) {
  EntryUndoAndRedraw(state, playre::kDropLinesRow, "07", DropLinesRecord(), 'c',
                     lib::kKeyBackspace);
}
BENCHMARK(BM_EntryUndoAndRedraw07)->Unit(benchmark::kMicrosecond);

void BM_EntryUndoAndRedraw13(benchmark::State& state) {
  EntryUndoAndRedraw(state, playre::kNineGridRow, "13", NineGridRecord(), '7', lib::kKeyDel);
}
BENCHMARK(BM_EntryUndoAndRedraw13)->Unit(benchmark::kMicrosecond);

void BM_EntryUndoAndRedraw20(benchmark::State& state) {
  EntryUndoAndRedraw(state, playre::kPairsRow, "20", WidestPairsRecord(), 'A',
                     lib::kKeyBackspace);
}
BENCHMARK(BM_EntryUndoAndRedraw20)->Unit(benchmark::kMicrosecond);

void BM_EntryUndoAndRedraw22(benchmark::State& state) {
  EntryUndoAndRedraw(state, playre::kColumnPickRow, "22", LargestColumnPickRecord(), 'E',
                     lib::kKeyBackspace);
}
BENCHMARK(BM_EntryUndoAndRedraw22)->Unit(benchmark::kMicrosecond);

// Return leaves line 1 with DOG (the letters matched, eight dropped, the board drawn); Up
// comes back, undoing the drop (drawn again). Line 1's word stays, so each round is the same.
void BM_LeaveLineAndBack07(benchmark::State& state) {
  EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07", DropLinesRecord());
  Check(h);
  for (int key : {int{'d'}, int{'o'}, int{'g'}, lib::kKeyHome}) Pass(h, key);
  for (auto _ : state) {
    Pass(h, lib::kKeyReturn);
    Pass(h, lib::kKeyUp);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LeaveLineAndBack07)->Unit(benchmark::kMicrosecond);

}  // namespace
