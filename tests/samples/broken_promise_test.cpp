// A record whose puzzle breaks a promise its type makes plays but can never be finished by hand
// (only Complete could fill it in): each such record is refused at load. Every case is a
// shipped sample with one edit; the sample itself loads.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "built_programs.h"
#include "shell/frame/program_frame.h"
#include "support/engine_harness.h"
#include "support/sample_puzzles.h"

namespace {

using samples_test::BuiltPrograms;

// True when the program serving the type takes the record; nullopt when no built program does.
std::optional<bool> Parses(const std::string& type, const std::string& record) {
  for (const samples_test::BuiltProgram& built : BuiltPrograms()) {
    const shell::EngineRow* row = shell::FindEngineRow(built.program(), type);
    if (row == nullptr) continue;
    const testsupport::EngineHarness h(built.program(), *row, type, record);
    return h.Parsed();
  }
  return std::nullopt;
}

TEST(BrokenPromise, ARecordThatBreaksWhatItsTypePromisesIsRefused) {
  const struct {
    const char* promise;
    const char* sample;
    std::size_t at;  // the one edit: these bytes at this offset
    const char* put;
  } cases[] = {
      {"a strike uses all the letters of its group (the N of SUNFLOWER made M in the group)",
       "122FRAME.PUZ", 8, "M"},
      {"a strike uses all the letters of its group", "234STRKE.PUZ", 0, "Z"},
      {"a letter's column holds it among the candidates (the S of SMALL taken out)",
       "224QUOTE.PUZ", 502, "X"},
      {"a middle letter ends the first word or starts the second (RUSH U HURRY)",
       "203LIKE1.PUZ", 15, "U"},
      {"a middle letter ends the first word or starts the second (STRONG E WEAK)",
       "213OPPS1.PUZ", 15, "E"},
      {"a listed word is what the grid holds along its run (EGG listed as EGT)",
       "022PLNET.PUZ", 982, "T"},
      {"a listed word is what the grid holds along its run (a row's first box made blank)",
       "022PLNET.PUZ", 0, " "},
      {"a listed number is what the grid holds along its run (156 listed as 1A6)",
       "043COUNT.PUZ", 961, "A"},
  };
  int checked = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sample) + ": " + c.promise);
    const std::string type = std::string(c.sample).substr(0, 2);
    const std::string sample = playra_test::SampleRecord(c.sample);
    const std::optional<bool> shipped = Parses(type, sample);
    if (!shipped) continue;  // a build without the program of this type
    ++checked;
    EXPECT_TRUE(*shipped) << "the sample as shipped";
    std::string edited = sample;
    edited.replace(c.at, std::string(c.put).size(), c.put);
    ASSERT_NE(edited, sample);
    EXPECT_FALSE(*Parses(type, edited));
  }
  if (BuiltPrograms().size() == samples_test::kAllPrograms) {
    EXPECT_EQ(checked, static_cast<int>(std::size(cases)));
  }
}

}  // namespace
