// Every sample puzzle of PLAYR-F's types loads, lays out on the screen, and can be completed:
// Give Next Word marks each of its words and the word check credits it.
#include <gtest/gtest.h>

#include <set>

#include "playr-f/letter_hunt/hunt_layout.h"
#include "playr-f/letter_hunt/hunt_parse.h"
#include "playr-f/letter_hunt/hunt_rules.h"
#include "playr-f/letter_hunt/hunt_search.h"
#include "shell/stored/square_keys.h"
#include "support/sample_puzzles.h"

namespace playrf_test {
namespace {

using namespace playrf;

// For each of the five types, at least two samples must load, fit on the screen and be completable
// word by word.
TEST(HuntSamples, EveryTypeHasTwoThatLoadAndCanBeCompleted) {
  for (const std::string type : {"14", "25", "26", "27", "28"}) {
    const auto samples = playra_test::SamplePuzzlesOf(type);
    EXPECT_GE(samples.size(), 2u) << type;
    for (const auto& sample : samples) {
      SCOPED_TRACE(sample.name);
      ASSERT_EQ(sample.record.size(), static_cast<std::size_t>(RecordSizeOf(type)));
      HuntPuzzle p;
      ASSERT_TRUE(ParseHunt(type, sample.record, p));
      const HuntLayout l = LayOutHunt(p);
      // The last letter row and column, with their added extents, must end by 767 and 1023, and
      // the word list's last line by 767.
      EXPECT_LE(l.LetterY(p.rows) + 24 + 6, 767);
      EXPECT_LE(l.LetterX(p.cols) + 17 + 6, 1023);
      EXPECT_LE(l.listY.back() + 16, 767);
      std::set<std::string> words;
      // Every word starts at the type's own not-found status rather than a fixed value.
      std::vector<int> status(p.WordCount(), p.NotFoundStatus());
      for (int i = 1; i <= p.WordCount(); ++i) {
        // After KeyedCharacters keeps only kLetterKeys, each real word must differ from every
        // earlier one.
        EXPECT_TRUE(words.insert(shell::KeyedCharacters(p.real[i - 1], shell::kLetterKeys)).second)
            << "words differ";
        const auto cells = GiveWordCells(p, i);
        ASSERT_TRUE(cells.has_value()) << p.real[i - 1];
        MarkList marks;
        // Give's cells go into the slots in path order; CheckOrder then reorders them as the
        // type's word check reads them.
        for (std::size_t k = 0; k < cells->size(); ++k) marks.slots[k] = (*cells)[k];
        EXPECT_EQ(CheckMarking(p, status, CheckOrder(p.shape, marks), false), i) << p.real[i - 1];
        // Marking it found before the next word means that, after the last one, AllFound must
        // hold.
        status[i - 1] = kStatusFound;
      }
      EXPECT_TRUE(AllFound(status));
    }
  }
}

}  // namespace
}  // namespace playrf_test
