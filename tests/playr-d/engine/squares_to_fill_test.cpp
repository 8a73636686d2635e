// Every PLAYR-D type refuses a record in which a box the player fills holds what no key enters
// (Complete would fill it in, no hand could), and still loads one whose shown characters differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playr-d/block_totals/block_totals_play.h"
#include "playr-d/fit_in/fit_in_play.h"
#include "playr-d/fit_in_letters/letters_play.h"
#include "playr-d/playr_d_test.h"

namespace {

using playrd_test::Sample;

struct Change {
  std::size_t at;
  std::string bytes;
};

struct Case {
  const shell::EngineRow* row;
  const char* type;
  const char* sample;
  std::vector<std::size_t> square;  // one box's answer, and its copy where the record keeps one
  std::vector<char> spoilt;         // what no key of the type enters
  std::vector<Change> shown;        // characters shown as they stand: anything goes
};

// Control, high, NUL and blank bytes, and what else a type's keys cannot enter.
std::vector<char> NoKeyEnters(const std::string& more) {
  std::vector<char> bytes{'\x01', '\x1F', '\x7F', '\xE9', '\0', ' '};
  for (const char c : more) bytes.push_back(c);
  return bytes;
}

const Case kCases[] = {
    // 017STEPS row 2 holds 98 between sum cells; '0' has no key either. The sums are shown bytes.
    {&playrd::kBlockTotalsRow, "01", "017STEPS.PUZ", {33}, NoKeyEnters("0aA"),
     {{768 + 32, "\xFF"}, {1536, "\x01"}}},
    // 027FROST row 3 is #DOES#: its O; the list's ICE AGE shows its blank, a hyphen as well.
    {&playrd::kFitInRow, "02", "027FROST.PUZ", {82}, NoKeyEnters("o7"),
     {{960 + 53, "-"}, {2210, "\xE9t\x01"}}},
    // 043COUNT row 1 is 1234: its 2. The title is shown as it stands.
    {&playrd::kFitInRow, "04", "043COUNT.PUZ", {1}, NoKeyEnters("aA"), {{2210, "ab\xE9\x01"}}},
    // 192FROST row 5 is FLAKES with F open, and F is in the list. A given is shown as it stands.
    {&playrd::kFitInLettersRow, "19", "192FROST.PUZ", {160, 1922}, NoKeyEnters("f7"),
     {{41, "-"}, {1001, "-"}, {42, "o"}, {1002, "o"}}},
};

bool Parses(const Case& c, const std::string& record) {
  shell::FrameContext ctx;
  ctx.typeCode = c.type;
  return c.row->make(ctx)->Parse(record);
}

TEST(SquaresToFill, ABoxNoKeyFillsIsRefusedAndShownCharactersAreFree) {
  for (const Case& c : kCases) {
    const std::string good = Sample(c.sample);
    EXPECT_TRUE(Parses(c, good)) << c.sample;
    for (char bad : c.spoilt) {
      std::string record = good;
      for (std::size_t at : c.square) record[at] = bad;
      EXPECT_FALSE(Parses(c, record)) << c.sample << " with byte " << int(static_cast<unsigned char>(bad));
    }
    std::string shown = good;
    for (const Change& ch : c.shown) shown.replace(ch.at, ch.bytes.size(), ch.bytes);
    EXPECT_TRUE(Parses(c, shown)) << c.sample << " with shown characters changed";
  }
}

}  // namespace
