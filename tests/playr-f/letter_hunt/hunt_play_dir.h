// A play directory that runs PLAYR-F in process on the headless machine.
#pragma once

#include "playr-f/program_f.h"
#include "support/play_dir.h"

namespace playrf_test {

class HuntPlayDir : public playra_test::PlayDir {
 public:
  platform::ProgramEnd RunF(std::string_view script, std::string_view typeCode) {
    platform::machine().BootInProcess(script, playra_test::TailFor(typeCode), bin().string());
    lib::GfxResetState();
    try {
      shell::PlayerStartup(playrf::ProgramF());
    } catch (const platform::ProgramEnd& end) {
      return end;
    }
  }
};

}  // namespace playrf_test
