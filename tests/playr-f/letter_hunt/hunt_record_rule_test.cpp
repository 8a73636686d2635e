// What a shipped Letter Hunt puzzle may hold and still load: a listed word is marked by its
// capitals A to Z, whatever else it holds, and lies in the grid where its start cell puts it,
// so that Give Next Word and Complete can always mark it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hunt_records.h"
#include "playr-f/letter_hunt/hunt_parse.h"
#include "support/sample_puzzles.h"

namespace playrf_test {
namespace {

using namespace playrf;
using namespace std::string_literals;

constexpr int kListOffset = 1770;  // type 27: the real words, which are the ones marked
constexpr int kStartOffset = 4740;
constexpr int kSlot = 20;

int SlotOf(const std::string& record, const std::string& word) {
  for (int i = 1; i <= 60; ++i) {
    std::string padded = word;
    padded.resize(kSlot, ' ');
    if (record.compare(kListOffset + kSlot * (i - 1), kSlot, padded) == 0) return i;
  }
  ADD_FAILURE() << "no word " << word;
  return 1;
}

std::string WithWord(std::string record, int slot, std::string word) {
  word.resize(kSlot, ' ');
  return record.replace(kListOffset + kSlot * (slot - 1), kSlot, word);
}

bool Parses(const std::string& type, const std::string& record) {
  HuntPuzzle p;
  return ParseHunt(type, record, p);
}

// One word of a sample of each type, with one character put in before its last letter: a word
// is found by its capitals A to Z alone, so whatever else it holds is shown and passed over, and
// the record still loads.
TEST(HuntRecordRule, AListedWordMayHoldAnyCharacterBesideItsCapitals) {
  const struct {
    const char* sample;
    const char* word;
  } samples[] = {
      {"142GARDN", "ROSE"}, {"253WINDS", "GALE"},  {"262BIRDS", "ROBIN"},
      {"274FRUIT", "LEMON"}, {"283COLOR", "GREEN"},
  };
  const std::string puts[] = {"e", "4", "\x01", "\x8E", "\0"s, "-", " ", "'.", "66 "};
  for (const auto& s : samples) {
    const std::string type = std::string(s.sample).substr(0, 2);
    const std::string record = playra_test::SampleRecord(std::string(s.sample) + ".PUZ");
    EXPECT_TRUE(Parses(type, record)) << s.sample;
    const int slot = SlotOf(record, s.word);
    for (const std::string& put : puts) {
      std::string word = s.word;
      word.insert(word.size() - 1, put);
      EXPECT_TRUE(Parses(type, WithWord(record, slot, word))) << s.sample << " " << ::testing::PrintToString(word);
    }
  }
}

// A word whose letters do not lie along any allowed direction from its stored start would stop
// Give Next Word and Complete for good: such a record is refused.
TEST(HuntRecordRule, EveryWordLiesWhereItsStartCellPutsIt) {
  const struct {
    const char* sample;
    const char* word;
    const char* spelt;  // nullptr: the word as it stands
    const char* start;  // nullptr: the start as it stands
  } cases[] = {
      {"142GARDN", "ROSE", "RUSE", nullptr},
      {"142GARDN", "ROSE", nullptr, " 1 1"},     // the start of another cell
      {"142GARDN", "ROSE", nullptr, "99 1"},     // a start off the grid
      {"142GARDN", "ROSE", "XOSE", nullptr},     // the start letter itself is wrong
      {"253WINDS", "GALE", "GAZE", nullptr},     // wraps round the edges, still not there
      {"262BIRDS", "ROBIN", "ROBBIN", nullptr},  // bends once, still not there
      {"274FRUIT", "LEMON", "LEMUR", nullptr},   // type 27: its real word
      {"283COLOR", "GREEN", nullptr, " 1 1"},
  };
  for (const auto& c : cases) {
    const std::string type = std::string(c.sample).substr(0, 2);
    std::string record = playra_test::SampleRecord(std::string(c.sample) + ".PUZ");
    const int slot = SlotOf(record, c.word);
    if (c.spelt != nullptr) record = WithWord(record, slot, c.spelt);
    if (c.start != nullptr) record.replace(kStartOffset + 4 * (slot - 1), 4, c.start);
    EXPECT_FALSE(Parses(type, record))
        << c.sample << " " << c.word << " " << (c.spelt ? c.spelt : "") << (c.start ? c.start : "");
  }
}

// A wraparound word comes back across an edge as often as it needs, but a player marks a cell
// once only: a word whose every path from its start passes a cell twice could be found by Give
// alone, and is refused. One that crosses an edge twice over cells it has not passed loads, and
// so does one whose first direction comes round to a cell while a later one does not.
TEST(HuntRecordRule, AWraparoundWordPassesNoCellTwice) {
  struct Word {
    std::string word;
    std::pair<int, int> start;
  };
  const struct {
    std::vector<std::string> grid;
    std::vector<Word> words;
    bool loads;
  } cases[] = {
      {{"ABC", "DEF", "GHI"}, {{"ABCA", {1, 1}}}, false},  // along row 1, back to its A
      {{"ABC", "DEF", "GHI"}, {{"BEHB", {1, 2}}}, false},  // down column 2, back to its B
      {{"ABC", "DEF", "GHI"}, {{"CAB", {1, 3}}}, true},    // across the edge once
      {{"ABC", "DEF", "GHI"}, {{"EIAE", {2, 2}}}, false},  // down-right round to its start
      {{"ABC", "DEF"}, {{"AECDB", {1, 1}}}, true},         // down-right across the bottom twice, five cells
      // TEST reads right round to its T, and down column 1 over four cells; SET down column 3.
      {{"TES", "EBE", "SKT", "TQV"}, {{"TEST", {1, 1}}, {"SET", {1, 3}}}, true},
  };
  for (const auto& c : cases) {
    HuntDraft d;
    d.type = "25";
    d.grid = c.grid;
    for (const Word& w : c.words) {
      d.words.push_back(w.word);
      d.starts.push_back(w.start);
    }
    HuntPuzzle p;
    EXPECT_EQ(ParseHunt("25", MakeHuntRecord(d), p), c.loads) << d.words.front();
  }
}

}  // namespace
}  // namespace playrf_test
