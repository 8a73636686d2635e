// PLAYR-B.EXE as a process: started with CPU.EXE's launch tail in a play directory, keys from
// a script on standard input, and a stub CPU.EXE beside it that writes down the tail it gets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "playr-b/records_b.h"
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

class PlayrBProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(bin());
    fs::create_directories(play());
    fs::copy_file(PLAYRB_EXE, bin() / "PLAYR-B.EXE");
    const fs::path cpu = bin() / "CPU.EXE";
    WriteFileBytes(cpu, "#!/bin/sh\nprintf '%s' \"$1\" > menu-tail.txt\nexit 0\n" + Tool({}));
    ::chmod(cpu.c_str(), 0755);
    WriteFileBytes(play() / "172COLDS.PUZ",
                   playrb_test::MakeRecord17({"COLD", "CORD", "WORD", "WARD", "WARM"}));
    const ProcessResult r = RunProcess({PUZZLEFILE_EXE, {"scramble", "172COLDS.PUZ"}, play(), "", {}});
    ASSERT_EQ(r.status, 0) << r.err;
  }

  ProcessResult Play(const std::string& type, const std::string& script) {
    return RunProcess({(bin() / "PLAYR-B.EXE").string(), {Tool({"--tail", type})}, play(), script,
                       {{"PLAYR_HEADLESS", "1"}, {"ASAN_OPTIONS", "detect_leaks=0"}}});
  }

  fs::path bin() const { return scratch.path() / "bin"; }
  fs::path play() const { return scratch.path() / "play"; }
  testsupport::ScratchDir scratch;
};

TEST_F(PlayrBProgram, SolvesALetterMorphsPuzzleAndReturnsToTheMenu) {
  const ProcessResult r = Play("17", "c o r d w o r d w a r d Esc");
  EXPECT_EQ(r.status, 0) << r.err;  // the stub's status: the hand-over happened
  EXPECT_EQ(ReadFileBytes(play() / "menu-tail.txt"), Tool({"--return-tail"}));
  EXPECT_FALSE(fs::exists(play() / "172COLDS.PUZ"));
}

TEST_F(PlayrBProgram, SavesAndWaitsWhenTheScriptRunsOut) {
  const ProcessResult r = Play("17", "c F2");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(ReadFileBytes(play() / "172COLDS.SAV"),
            playrb_test::MakeRecord17({"COLD", "C", "", "", "WARM"}));
}

TEST_F(PlayrBProgram, TypesItDoesNotServeTakeTheExitPathWithoutAMessage) {
  for (const char* type : {"03", "15", "99"}) {
    const ProcessResult r = Play(type, "");
    EXPECT_EQ(r.status, 0) << type << r.err;
    EXPECT_EQ(ReadFileBytes(play() / "menu-tail.txt"), Tool({"--return-tail"})) << type;
  }
}

}  // namespace
