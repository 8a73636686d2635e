// PLAYR-E.EXE as a process: started with CPU.EXE's tail in a play directory, keys from a script
// on standard input, and a stub CPU.EXE beside it that writes down the tail it gets back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;

class PlayrEProgram : public testsupport::ProgramRun {
 protected:
  PlayrEProgram() : ProgramRun(PLAYR_PROGRAM_EXE) {}
  void SetUp() override {
    ProgramRun::SetUp();
    AddSample("133GRID1.PUZ");
  }
};

TEST_F(PlayrEProgram, CompletesANineGridAndReturnsToTheMenu) {
  const ProcessResult r = Play("13", "F6 y Esc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(MenuTail(), ReturnTail());
  EXPECT_FALSE(fs::exists(play() / "133GRID1.PUZ"));
}

TEST_F(PlayrEProgram, ATypeItDoesNotServeTakesTheExitPath) {
  const ProcessResult r = Play("14", "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(MenuTail(), ReturnTail());
  EXPECT_TRUE(fs::exists(play() / "133GRID1.PUZ"));
}

}  // namespace
