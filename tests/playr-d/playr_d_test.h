// What PLAYR-D's tests share: the sample records by name, PLAYR-D run in process in a play
// directory, and an engine harness on PLAYR-D's program.
#pragma once

#include <string>
#include <string_view>

#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-d/program_d.h"
#include "support/engine_harness.h"
#include "support/play_dir.h"
#include "support/sample_puzzles.h"

namespace playrd_test {

// The bytes of samples/<name>.
inline std::string Sample(const std::string& name) {
  for (const auto& s : playra_test::SamplePuzzlesOf(name.substr(0, 2))) {
    if (s.name == name) return s.record;
  }
  ADD_FAILURE() << "no sample " << name;
  return {};
}

// PLAYR-D run in process, started with a type code's launch tail.
class PlayDirD : public playra_test::PlayDir {
 public:
  platform::ProgramEnd RunD(std::string_view script, std::string_view typeCode) {
    platform::machine().BootInProcess(script, playra_test::TailFor(typeCode), bin().string());
    lib::GfxResetState();
    try {
      shell::PlayerStartup(playrd::ProgramD());
    } catch (const platform::ProgramEnd& end) {
      return end;
    }
  }
};

// An engine of PLAYR-D on the headless machine without files.
inline testsupport::EngineHarness Harness(const shell::EngineRow& row, std::string_view typeCode,
                                          const std::string& record, const std::string& save = "",
                                          std::string_view script = "") {
  return testsupport::EngineHarness(playrd::ProgramD(), row, typeCode, record, save, script);
}

}  // namespace playrd_test
