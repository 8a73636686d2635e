// PLAYR-C's engines on their largest boards: one key pass plus a full redraw for Clue Sentence
// (16 words, two lines), Clue Quotation (36 words, 360 characters) and Lone Tiles (12 x 12),
// and ScoreCrossWords05 on a full grid, measured against a plain memset of the pixel surface;
// and Lone Tiles' place search over a grid of one letter that spends its whole step budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-c/clues/clue_play.h"
#include "playr-c/lone_tiles/lone_tiles_play.h"
#include "playr-c/lone_tiles/lone_tiles_rules.h"
#include "playr-c/program_c.h"
#include "support/engine_harness.h"

namespace {

constexpr std::size_t kSurfaceBytes = platform::kScreenWidth * platform::kScreenHeight;

std::string Fit(const std::string& s, std::size_t n) { return (s + std::string(n, ' ')).substr(0, n); }

// 16 words of 16 letters linked to an 80-character sentence of one repeated letter pattern.
std::string Largest16() {
  std::string sentence;
  while (sentence.size() < 80) sentence += "ABCDEFGHIJKLMNO ";
  sentence = Fit(sentence, 79) + "P";
  std::string record = Fit(sentence, 80);
  for (int i = 0; i < 16; ++i) {
    std::string answer, links;
    for (int k = 0; k < 16; ++k) {
      const int place = (i * 16 + k) % 75;  // a letter of the sentence
      int number = 0;
      char letter = ' ';
      for (std::size_t c = 0, n = 0; c < sentence.size(); ++c) {
        if (sentence[c] == ' ') continue;
        if (static_cast<int>(n++) == place) {
          number = static_cast<int>(n);
          letter = sentence[c];
          break;
        }
      }
      answer += letter;
      links += static_cast<char>(170 + number);
    }
    record += Fit(answer, 16) + Fit(links, 16) + Fit("A clue of forty-eight characters, or close to it", 48);
  }
  return Fit(record, 1360);
}

// 36 words of 10 letters, one quotation letter each, in 36 words of the quotation.
std::string Largest08() {
  std::string quotation, digits, slots;
  int number = 0;
  for (int w = 0; w < 36; ++w) {
    std::string answer, links;
    for (int k = 0; k < 9; ++k) {
      const char c = static_cast<char>('A' + (w + k) % 26);
      quotation += c;
      answer += c;
      char buf[12];
      std::snprintf(buf, sizeof buf, "%03d", ++number);
      digits += buf;
      links += buf;
    }
    if (w < 35) {
      quotation += ' ';
      digits += "000";
    }
    slots += Fit(answer, 16) + Fit(links, 48) + Fit("A clue of some length for the window", 48);
  }
  return Fit(std::string(48, ' ') + Fit(quotation, 360) + Fit(digits, 1080) +
                 Fit("An Author, A Work ++ Some text.   ", 720) + slots,
             6240);
}

// 24 turns: a 12 x 12 grid.
std::string Largest05() {
  std::string record(674, ' ');
  record.replace(2, 96, std::string(96, 'E'));
  for (int s = 0; s < 144; ++s) record[static_cast<std::size_t>(98 + s)] = static_cast<char>(1 + s % 10);
  record[98 + 66] = 13;
  for (int s = 0; s < 144; ++s) record[static_cast<std::size_t>(242 + s)] = static_cast<char>('A' + s % 26);
  for (int t = 0; t < 24; ++t) record.replace(static_cast<std::size_t>(386 + 12 * t), 12, "WORDSWORDSWO");
  return record;
}

void BM_MemsetSurface(benchmark::State& state) {
  for (auto _ : state) {
    std::memset(platform::machine().Pixels(), 0, kSurfaceBytes);
    benchmark::ClobberMemory();
  }
}

template <int N>
void KeyPassAndRedraw(benchmark::State& state, const shell::EngineRow& row, const char* type,
                      const std::string& record, const int (&keys)[N]) {
  testsupport::EngineHarness h(playrc::ProgramC(), row, type, record);
  if (!h.Parsed()) std::abort();
  std::size_t i = 0;
  for (auto _ : state) {
    if (h.Key(keys[i++ % N]) != shell::FrameAction::kContinue) std::abort();
    h.Redraw();
    benchmark::ClobberMemory();
  }
}

void BM_KeyPassAndRedraw16(benchmark::State& state) {
  const int keys[] = {'a', lib::kKeyLeft, ' ', lib::kKeyLeft, lib::kKeyPgDn, lib::kKeyPgUp};
  KeyPassAndRedraw(state, playrc::kClueSentenceRow, "16", Largest16(), keys);
}

void BM_KeyPassAndRedraw08(benchmark::State& state) {
  const int keys[] = {'a', lib::kKeyLeft, ' ', lib::kKeyLeft, lib::kKeyCtrlPgDn, lib::kKeyCtrlPgUp};
  KeyPassAndRedraw(state, playrc::kClueQuotationRow, "08", Largest08(), keys);
}

void BM_KeyPassAndRedraw05(benchmark::State& state) {
  const int keys[] = {'e', ' ', lib::kKeyRight, lib::kKeyLeft};
  KeyPassAndRedraw(state, playrc::kLoneTilesRow, "05", Largest05(), keys);
}

// A full 12 x 12 grid of earlier letters but for one square: four long cross walks.
void BM_ScoreCrossWords05FullBoard(benchmark::State& state) {
  playrc::LoneTiles g;
  if (!playrc::ParseLoneTiles(Largest05(), g)) std::abort();
  g.grid = g.solution;
  g.turnStart = g.grid;
  const int square = 6 * 12 + 7;
  g.Put(g.turnStart, square, ' ');
  for (auto _ : state) {
    playrc::CrossScore05 score;
    score.direction = 'R';
    playrc::ScoreCrossWords05(g, square, score);
    benchmark::DoNotOptimize(score.total);
    playrc::Placement05 p = playrc::CheckPlacement05(g);
    benchmark::DoNotOptimize(p.total);
  }
}

// 24 turns on a 12 x 12 grid: six BB on a row of B, then every row and column of a 9 x 9
// block of A. No order of the turns is found before the budget is spent.
void BM_PlaceSearch05WholeBudget(benchmark::State& state) {
  std::string record(674, ' ');
  record.replace(2, 96, std::string(89, 'A') + std::string(7, 'B'));
  for (int s = 0; s < 144; ++s) record[static_cast<std::size_t>(98 + s)] = static_cast<char>(s == 0 ? 13 : 2);
  record.replace(242, 144, std::string(144, '\xF9'));
  for (int t = 0; t < 24; ++t) record.replace(static_cast<std::size_t>(386 + 12 * t), 4, "WORD");
  playrc::LoneTiles g;
  if (!playrc::ParseLoneTiles(record, g)) std::abort();
  std::fill_n(g.grid.begin(), 9, "AAAAAAAAA   ");
  g.grid.back() = "BBBBBBB     ";
  for (int t = 0; t < 24; ++t) g.words[static_cast<std::size_t>(t)] = t < 6 ? "BB" : "AAAAAAAAA";
  std::fill(g.status.begin() + 1, g.status.end(), playrc::kStatusDrawn05);
  int steps = 0;
  for (auto _ : state) {
    const std::string fault = playrc::LoneTilesPositionFault(g, g.grid, g.words, g.status, &steps);
    if (!fault.empty() || steps != playrc::kPlaceSearchSteps05) std::abort();
  }
  state.counters["steps"] = steps;
}

}  // namespace

BENCHMARK(BM_MemsetSurface);
BENCHMARK(BM_KeyPassAndRedraw16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyPassAndRedraw08)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyPassAndRedraw05)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScoreCrossWords05FullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceSearch05WholeBudget)->Unit(benchmark::kMillisecond);
