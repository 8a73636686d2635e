// Letter Hunt, all five types: what a saved game may claim, on every shipped sample. Words are
// marked by hand along the path Give would take; a save that calls every word found is believed
// only where its working grid marks them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hunt_records.h"
#include "playr-f/letter_hunt/hunt_parse.h"
#include "playr-f/letter_hunt/hunt_search.h"
#include "playr-f/program_f.h"
#include "support/sample_puzzles.h"
#include "support/saved_progress.h"

namespace {

using namespace playrf;

// The cursor key for one step between touching cells (across an edge in type 25).
std::string StepKey(int dr, int dc) {
  if (dr == 0) return dc > 0 ? "Right" : "Left";
  if (dc == 0) return dr > 0 ? "Down" : "Up";
  if (dr < 0) return dc < 0 ? "Home" : "PgUp";
  return dc < 0 ? "End" : "PgDn";
}

// A difference of rows or columns as one step, the shorter way round the grid.
int Step(int d, int size) {
  if (d > 1) return d - size;
  if (d < -1) return d + size;
  return d;
}

// The keys that mark word i: Ctrl-Home, down and right to its first cell, Return, a step onto
// each further cell of its path, Return.
std::string MarkWord(const HuntPuzzle& p, int i) {
  const std::vector<int> cells = GiveWordCells(p, i).value();
  const auto row = [&p](int cell) { return (cell - 1) / p.cols; };
  const auto col = [&p](int cell) { return (cell - 1) % p.cols; };
  std::string keys = "C-Home ";
  for (int r = 0; r < row(cells[0]); ++r) keys += "Down ";
  for (int c = 0; c < col(cells[0]); ++c) keys += "Right ";
  keys += "Enter ";
  for (std::size_t k = 1; k < cells.size(); ++k) {
    keys += StepKey(Step(row(cells[k]) - row(cells[k - 1]), p.rows),
                    Step(col(cells[k]) - col(cells[k - 1]), p.cols)) + " ";
  }
  return keys + "Enter ";
}

std::string MarkWords(const HuntPuzzle& p, int from, int to) {
  std::string keys;
  for (int i = from; i <= to; ++i) keys += MarkWord(p, i);
  return keys;
}

TEST(HuntSavedProgress, AFoundWordIsBelievedOnlyWhereTheWorkingGridMarksIt) {
  for (const char* type : {"14", "25", "26", "27", "28"}) {
    const auto samples = playra_test::SamplePuzzlesOf(type);
    ASSERT_GE(samples.size(), 2u) << type;
    for (const auto& sample : samples) {
      HuntPuzzle p;
      ASSERT_TRUE(ParseHunt(type, sample.record, p)) << sample.name;
      const int words = p.WordCount();
      const int half = words / 2;
      const testsupport::ProgressKeys keys{
          .firstHalf = MarkWords(p, 1, half),
          .rest = MarkWords(p, half + 1, words),
          .oneMoveFresh = "Right " + MarkWord(p, 1),
          .oneMoveHalf = "Right " + MarkWord(p, half + 1),
      };
      testsupport::SavedProgressRun(ProgramF(), type, sample.name.substr(0, 8), sample.record)
          .Check(keys, testsupport::EveryStatusSix(4740, words), testsupport::ForgedPlaysAs::kItsRealSave);
    }
  }
}

// T E S    TEST lies down column 1 (right from its start it comes back round to its T), SET
// E B E    down column 3: marked by hand there, or given, the record is solved.
// S K T
// T Q V
TEST(HuntSavedProgress, AWraparoundWordALaterDirectionGivesIsMarkedByHandAndByComplete) {
  std::string record(kRecordSize14, ' ');
  const char* rows[] = {"TES", "EBE", "SKT", "TQV"};
  for (int r = 0; r < 4; ++r) {
    record.replace(static_cast<std::size_t>(59 * r), 3, rows[r]);
    record.replace(static_cast<std::size_t>(2970 + 59 * r), 3, rows[r]);
  }
  record.replace(1770, 3, "SET");
  record.replace(1790, 4, "TEST");
  record.replace(4740, 8, " 1 3 1 1");  // SET from row 1 column 3, TEST from row 1 column 1
  HuntPuzzle p;
  ASSERT_TRUE(ParseHunt("25", record, p));
  const struct {
    const char* how;
    std::string keys;
  } cases[] = {
      {"by hand", "Enter Down Down Down Enter C-Home Right Right Enter Down Down Enter"},
      {"by Complete", "F6 y"},
  };
  for (const auto& c : cases) {
    testsupport::SavedProgressRun run(ProgramF(), "25", "253WRAPS", record);
    EXPECT_EQ(run.Play("", c.keys), "(gone)") << c.how;
  }
}

// Seventeen A's and a B cover a 2 x 9 grid, down-right from row 2 column 5 round the edges,
// where the cell above is also the one below; AA is the other word. The long word, marked by
// hand or given and then saved, comes back found: the save reads back the same, and Give then
// finishes the game with AA.
TEST(HuntSavedProgress, ALongWraparoundWordOverEveryCellOfTwoRowsStaysFoundThroughASave) {
  playrf_test::HuntDraft draft;
  draft.type = "25";
  draft.grid = {"AAABAAAAA", "AAAAAAAAA"};
  draft.words = {std::string(17, 'A') + "B", "AA"};
  draft.starts = {{2, 5}, {1, 1}};
  const std::string record = playrf_test::MakeHuntRecord(draft);
  HuntPuzzle p;
  ASSERT_TRUE(ParseHunt("25", record, p));
  ASSERT_EQ(GiveWordCells(p, 1).value().size(), 18u);
  const struct {
    const char* how;
    std::string keys;
  } cases[] = {
      {"by hand", MarkWord(p, 1)},
      {"by Give", "F7"},
  };
  for (const auto& c : cases) {
    testsupport::SavedProgressRun run(ProgramF(), "25", "252ROWSA", record);
    const std::string saved = run.Play("", c.keys + " F2");
    ASSERT_EQ(saved.substr(4740, 4), " 615") << c.how << ": " << testsupport::Compact(saved);
    const std::string again = run.Play(saved, "F2");
    EXPECT_TRUE(again == saved) << c.how << ": " << testsupport::Compact(again);
    const std::string given = run.Play(saved, "F7");
    EXPECT_TRUE(given == "(gone)") << c.how << ": " << testsupport::Compact(given);
  }
}

}  // namespace
