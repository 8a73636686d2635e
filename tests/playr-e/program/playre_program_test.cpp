// PLAYR-E.EXE as a process: started with CPU.EXE's tail in a play directory, keys from a script
// on standard input, and a stub CPU.EXE beside it that writes down the tail it gets back.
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

class PlayrEProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(bin());
    fs::create_directories(play());
    fs::copy_file(PLAYRE_EXE, bin() / "PLAYR-E.EXE");
    const fs::path cpu = bin() / "CPU.EXE";
    WriteFileBytes(cpu, "#!/bin/sh\nprintf '%s' \"$1\" > menu-tail.txt\nexit 0\n" + Tool({}));
    ::chmod(cpu.c_str(), 0755);
    fs::copy_file(fs::path(PLAYR_SOURCE_DIR) / "samples" / "133GRID1.PUZ", play() / "133GRID1.PUZ");
    const ProcessResult r = RunProcess({PUZZLEFILE_EXE, {"scramble", "133GRID1.PUZ"}, play(), "", {}});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  ProcessResult Play(const std::string& type, const std::string& script) {
    return RunProcess({(bin() / "PLAYR-E.EXE").string(), {Tool({"--tail", type})}, play(), script,
                       {{"PLAYR_HEADLESS", "1"}, {"ASAN_OPTIONS", "detect_leaks=0"}}});
  }
  fs::path bin() const { return scratch.path() / "bin"; }
  fs::path play() const { return scratch.path() / "play"; }
  testsupport::ScratchDir scratch;
};

TEST_F(PlayrEProgram, CompletesANineGridAndReturnsToTheMenu) {
  const ProcessResult r = Play("13", "F6 y Esc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(play() / "menu-tail.txt"), Tool({"--return-tail"}));
  EXPECT_FALSE(fs::exists(play() / "133GRID1.PUZ"));
}

TEST_F(PlayrEProgram, ATypeItDoesNotServeTakesTheExitPath) {
  const ProcessResult r = Play("14", "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(play() / "menu-tail.txt"), Tool({"--return-tail"}));
  EXPECT_TRUE(fs::exists(play() / "133GRID1.PUZ"));
}

}  // namespace
