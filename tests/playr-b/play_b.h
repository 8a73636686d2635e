// Running PLAYR-B in process on the headless machine for the engine tests.
#pragma once

#include <string>
#include <string_view>

#include "playr-b/program_b.h"
#include "support/play_dir.h"

namespace playrb_test {

using playra_test::PlayDir;

inline platform::ProgramEnd RunB(PlayDir& dir, std::string_view typeCode, std::string_view script) {
  return dir.Run(script, playra_test::TailFor(typeCode), playrb::ProgramB());
}

inline std::string ReadSave(const PlayDir& dir, const std::string& name) {
  return PlayDir::ReadFile(dir.play() / (name + ".SAV")).value_or("");
}

}  // namespace playrb_test
