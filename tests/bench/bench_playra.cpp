// Key handling and a full redraw through the engine harness, on the largest boards the records
// allow: Falling Phrase (30 columns by 8 rows, 240 boxes), Cipher Quote (250 characters, 9 rows
// of 32) and Coded Items (16 items, 8 rows of 36), measured against a plain memset of the pixel
// surface.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-a/ciphers/cipher_play.h"
#include "playr-a/digits/clue_digits_play.h"
#include "playr-a/digits/letter_arithmetic_play.h"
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

// Every letter one on (Z to A): a cipher in which no letter stands for itself.
std::string Shifted(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = c == 'Z' ? 'A' : static_cast<char>(c + 1);
  }
  return text;
}

std::string PaddedTo(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

// 250 characters of words, ending in a letter.
std::string LargestQuote() {
  std::string text;
  while (text.size() < 250) text += "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG ";
  text.resize(250);
  text.back() = 'S';
  return text + Shifted(text);
}

// 16 items of 16 characters under a title and an example.
std::string LargestItems() {
  const char* words[] = {"BLACKBIRD", "WOODPECKER", "NIGHTINGALE", "KINGFISHER"};
  std::string record = PaddedTo("ROBIN", 16) + PaddedTo("GARDEN BIRDS", 48);
  for (int i = 0; i < 16; ++i) {
    const std::string item = PaddedTo(std::string(words[i % 4]) + " " + "ABCDEFGHIJ"[i % 10], 16);
    record += PaddedTo(item + Shifted(item), 80);
  }
  return record;
}

struct Setup {
  testsupport::EngineHarness harness;
  Setup(const shell::EngineRow& row, std::string_view typeCode, const std::string& record)
      : harness(playra::ProgramA(), row, typeCode, record) {
    if (!harness.Parsed()) std::abort();
  }
};

Setup& Shared() {
  static Setup setup(playra::kFallingPhraseRow, "03", LargestRecord());
  return setup;
}

// One key pass plus a full redraw, the keys cycling so that the board stays as it was.
void KeyPassAndRedraw(benchmark::State& state, Setup& s, std::span<const int> keys) {
  std::size_t i = 0;
  for (auto _ : state) {
    if (s.harness.Key(keys[i++ % keys.size()]) != shell::FrameAction::kContinue) std::abort();
    s.harness.Redraw();
    benchmark::ClobberMemory();
  }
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
// Falling Phrase: a letter placed, back, taken out again.
void BM_KeyPassAndRedraw03(benchmark::State& state) {
  const int keys[] = {'t', lib::kKeyLeft, lib::kKeyReturn, lib::kKeyDown, lib::kKeyUp};
  KeyPassAndRedraw(state, Shared(), keys);
}
BENCHMARK(BM_KeyPassAndRedraw03)->Unit(benchmark::kMicrosecond);

// The ciphers: a letter put in for its cipher letter everywhere, back, taken out everywhere.
// The redraw puts the cursor on cell 1 again.
const int kCipherKeys[] = {'t', lib::kKeyLeft, lib::kKeyReturn};

void BM_KeyPassAndRedraw09(benchmark::State& state) {
  static Setup setup(playra::kCodedItemsRow, "09", LargestItems());
  KeyPassAndRedraw(state, setup, kCipherKeys);
}
BENCHMARK(BM_KeyPassAndRedraw09)->Unit(benchmark::kMicrosecond);

void BM_KeyPassAndRedraw10(benchmark::State& state) {
  static Setup setup(playra::kCipherQuoteRow, "10", LargestQuote());
  KeyPassAndRedraw(state, setup, kCipherKeys);
}
BENCHMARK(BM_KeyPassAndRedraw10)->Unit(benchmark::kMicrosecond);

// The digit puzzles draw the same help grid whatever the problem; the samples with the most
// working lines and the most clues stand for the largest boards. A letter goes into the answer
// row, the cursor comes back and the letter is taken out again.
std::string Sample(const char* file) {
  std::ifstream in(std::string(PLAYR_SOURCE_DIR) + "/samples/" + file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const int kDigitKeys[] = {'e', lib::kKeyLeft, lib::kKeyReturn};

void BM_KeyPassAndRedraw11(benchmark::State& state) {
  static Setup setup(playra::kLetterArithmeticRow, "11", Sample("117LQ002.PUZ"));
  KeyPassAndRedraw(state, setup, kDigitKeys);
}
BENCHMARK(BM_KeyPassAndRedraw11)->Unit(benchmark::kMicrosecond);

void BM_KeyPassAndRedraw18(benchmark::State& state) {
  static Setup setup(playra::kClueDigitsRow, "18", Sample("188CD003.PUZ"));
  KeyPassAndRedraw(state, setup, kDigitKeys);
}
BENCHMARK(BM_KeyPassAndRedraw18)->Unit(benchmark::kMicrosecond);

}  // namespace
