// PLAYR-F.EXE as a process: started with CPU.EXE's launch tail in a play directory holding a
// scrambled sample, played with Give Next Word until solved, and back to the stub menu
// program with the return tail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::ReadFileBytes;

class PlayrFProgram : public testsupport::ProgramRun {
 protected:
  PlayrFProgram() : ProgramRun(PLAYR_PROGRAM_EXE) {}
  void SetUp() override {
    ProgramRun::SetUp();
    AddSample("283COLOR.PUZ");
  }
};

TEST_F(PlayrFProgram, GivesEveryWordThenReturnsToTheMenu) {
  // Nine words, each given by F7 (its second pass reads no key), then Esc in the solved state.
  std::string script;
  for (int w = 0; w < 9; ++w) script += "F7 ";
  const ProcessResult r = Play("28", script + "Esc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(MenuTail(), ReturnTail());
  EXPECT_FALSE(fs::exists(play() / "283COLOR.PUZ"));
  EXPECT_FALSE(fs::exists(play() / "283COLOR.SAV"));
}

TEST_F(PlayrFProgram, CompleteThenSaveIsRefusedInTheSolvedStateAndEscLeaves) {
  const ProcessResult r = Play("28", "F6 y F2 Esc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(play() / "283COLOR.SAV"));
  EXPECT_FALSE(fs::exists(play() / "283COLOR.PUZ"));
}

TEST_F(PlayrFProgram, SavesAndEndsWhenTheScriptRunsOut) {
  const ProcessResult r = Play("28", "F7 F2");
  EXPECT_EQ(r.status, 3);
  EXPECT_FALSE(fs::exists(play() / "menu-tail.txt"));
  const std::string save = ReadFileBytes(play() / "283COLOR.SAV");
  ASSERT_EQ(save.size(), 4980u);
  EXPECT_EQ(save.substr(4740, 4), " 6 1");
}

}  // namespace
