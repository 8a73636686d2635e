// PLAYR-F.EXE as a process: started with CPU.EXE's launch tail in a play directory holding a
// scrambled sample, played with Give Next Word until solved, and back to the stub menu
// program with the return tail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::ReadFileBytes;
using testsupport::RunProcess;
using testsupport::WriteFileBytes;

std::string Tool(const std::vector<std::string>& args) {
  const ProcessResult r = RunProcess({CONFIGBLOCK_EXE, args, {}, "", {}});
  EXPECT_EQ(r.status, 0);
  return r.out;
}

class PlayrFProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(bin());
    fs::create_directories(play());
    fs::copy_file(PLAYRF_EXE, bin() / "PLAYR-F.EXE");
    const fs::path cpu = bin() / "CPU.EXE";
    WriteFileBytes(cpu, "#!/bin/sh\nprintf '%s' \"$1\" > menu-tail.txt\nexit 0\n" + Tool({}));
    ::chmod(cpu.c_str(), 0755);
    fs::copy_file(fs::path(PLAYR_SOURCE_DIR) / "samples" / "283COLOR.PUZ", play() / "283COLOR.PUZ");
    const ProcessResult r = RunProcess({PUZZLEFILE_EXE, {"scramble", "283COLOR.PUZ"}, play(), "", {}});
    ASSERT_EQ(r.status, 0) << r.err;
  }

  ProcessResult Play(const std::string& script) {
    return RunProcess({(bin() / "PLAYR-F.EXE").string(), {Tool({"--tail", "28"})}, play(), script,
                       {{"PLAYR_HEADLESS", "1"}, {"ASAN_OPTIONS", "detect_leaks=0"}}});
  }

  fs::path bin() const { return scratch.path() / "bin"; }
  fs::path play() const { return scratch.path() / "play"; }
  testsupport::ScratchDir scratch;
};

TEST_F(PlayrFProgram, GivesEveryWordThenReturnsToTheMenu) {
  // Nine words, each given by F7 (its second pass reads no key), then Esc in the solved state.
  std::string script;
  for (int w = 0; w < 9; ++w) script += "F7 ";
  const ProcessResult r = Play(script + "Esc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(play() / "menu-tail.txt"), Tool({"--return-tail"}));
  EXPECT_FALSE(fs::exists(play() / "283COLOR.PUZ"));
  EXPECT_FALSE(fs::exists(play() / "283COLOR.SAV"));
}

TEST_F(PlayrFProgram, CompleteThenSaveIsRefusedInTheSolvedStateAndEscLeaves) {
  const ProcessResult r = Play("F6 y F2 Esc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(play() / "283COLOR.SAV"));
  EXPECT_FALSE(fs::exists(play() / "283COLOR.PUZ"));
}

TEST_F(PlayrFProgram, SavesAndEndsWhenTheScriptRunsOut) {
  const ProcessResult r = Play("F7 F2");
  EXPECT_EQ(r.status, 3);
  EXPECT_FALSE(fs::exists(play() / "menu-tail.txt"));
  const std::string save = ReadFileBytes(play() / "283COLOR.SAV");
  ASSERT_EQ(save.size(), 4980u);
  EXPECT_EQ(save.substr(4740, 4), " 6 1");
}

}  // namespace
