// PLAYR-D.EXE as a process: started with CPU.EXE's launch tail in a play directory, keys from a
// script on standard input, and a stub CPU.EXE beside it that writes down the tail it gets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

class PlayrDProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(bin());
    fs::create_directories(play());
    fs::copy_file(PLAYRD_EXE, bin() / "PLAYR-D.EXE");
    const fs::path cpu = bin() / "CPU.EXE";
    WriteFileBytes(cpu, "#!/bin/sh\nprintf '%s' \"$1\" > menu-tail.txt\nexit 0\n" + Tool({}));
    ::chmod(cpu.c_str(), 0755);
    fs::copy_file(fs::path(PLAYR_SOURCE_DIR) / "samples" / "013SMALL.PUZ", play() / "013SMALL.PUZ");
    const ProcessResult r = RunProcess({PUZZLEFILE_EXE, {"scramble", "013SMALL.PUZ"}, play(), "", {}});
    ASSERT_EQ(r.status, 0) << r.err;
  }

  ProcessResult Play(const std::string& script) {
    return RunProcess({(bin() / "PLAYR-D.EXE").string(), {Tool({"--tail", "01"})}, play(), script,
                       {{"PLAYR_HEADLESS", "1"}, {"ASAN_OPTIONS", "detect_leaks=0"}}});
  }

  fs::path bin() const { return scratch.path() / "bin"; }
  fs::path play() const { return scratch.path() / "play"; }
  testsupport::ScratchDir scratch;
};

// 013SMALL: boxes 1 2 / 3 4 under and beside the sums. The cursor slides to the first box.
TEST_F(PlayrDProgram, SolvesABlockTotalsPuzzleAndReturnsToTheMenu) {
  const ProcessResult r = Play("1 Right 2 Right 3 Right 4 x Esc");
  EXPECT_EQ(r.status, 0) << r.err;  // the stub's status: the hand-over happened
  EXPECT_EQ(ReadFileBytes(play() / "menu-tail.txt"), Tool({"--return-tail"}));
  EXPECT_FALSE(fs::exists(play() / "013SMALL.PUZ"));
  EXPECT_FALSE(fs::exists(play() / "013SMALL.SAV"));
}

TEST_F(PlayrDProgram, SavesDigitsAndPencilMarks) {
  const ProcessResult r = Play("1 Right A-5 A-7 F2");
  EXPECT_EQ(r.status, 3);
  EXPECT_FALSE(fs::exists(play() / "menu-tail.txt"));
  const std::string save = ReadFileBytes(play() / "013SMALL.SAV");
  ASSERT_EQ(save.size(), 10752u);
  EXPECT_EQ(save.substr(32, 3), " 1 ");
  EXPECT_EQ(save.substr(4608 + 9 * 5, 9), "    5 7  ");
}

}  // namespace
