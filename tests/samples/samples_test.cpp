// Every sample puzzle shipped in samples/ is a record the program of its type plays: the type
// code (the name's first two characters) has an engine row in exactly one program, the file has
// that row's record size, and the engine takes it without refusal.
#include <gtest/gtest.h>

#include <string>

#include "built_programs.h"
#include "shell/frame/program_frame.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"

namespace {

using samples_test::BuiltProgram;
using samples_test::BuiltPrograms;

TEST(Samples, EachParsesInTheProgramOfItsType) {
  const auto samples = playra_test::SamplePuzzlesOf("");
  ASSERT_FALSE(samples.empty());
  // With fewer programs built, the samples of the others are left out.
  const bool allBuilt = BuiltPrograms().size() == samples_test::kAllPrograms;
  int checked = 0;
  for (const auto& sample : samples) {
    const std::string code = sample.name.substr(0, 2);
    const BuiltProgram* server = nullptr;
    const shell::EngineRow* row = nullptr;
    for (const BuiltProgram& built : BuiltPrograms()) {
      const shell::EngineRow* found = shell::FindEngineRow(built.program(), code);
      if (found == nullptr) continue;
      if (server != nullptr) {
        ADD_FAILURE() << sample.name << ": type " << code << " in PLAYR-" << server->letter << " and PLAYR-"
                      << built.letter;
      }
      server = &built;
      row = found;
    }
    if (server == nullptr) {
      if (allBuilt) ADD_FAILURE() << sample.name << ": no program serves type " << code;
      continue;
    }
    ++checked;
    ASSERT_EQ(sample.record.size(), static_cast<std::size_t>(row->recordSize)) << sample.name;
    testsupport::EngineHarness h(server->program(), *row, code, sample.record);
    EXPECT_TRUE(h.Parsed()) << sample.name << " refused by PLAYR-" << server->letter;
    if (h.Parsed()) {
      EXPECT_EQ(h.engine().BrokenInvariant(), "") << sample.name;
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
