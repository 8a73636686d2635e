// PLAYR-A.EXE as a process: started with the launch tail in a play directory, keys from a
// script on standard input, and a stub CPU.EXE beside it that writes down the tail it gets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "playr-a/falling_phrase/falling_phrase_records.h"
#include "support/program_run.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::ReadFileBytes;
using testsupport::RunProcess;
using testsupport::WriteFileBytes;

std::string Tool(const std::vector<std::string>& args) { return testsupport::ConfigBlockTool(args); }

// The puzzle-file tool of this build, beside the programs.
const fs::path kPuzzleFileTool = fs::path(PLAYR_BIN_DIR) / "puzzlefile";

class PlayrAProgram : public testsupport::ProgramRun {
 protected:
  PlayrAProgram() : ProgramRun(PLAYR_PROGRAM_EXE) {}
  void SetUp() override {
    ProgramRun::SetUp();
    AddPuzzle("0310SOIT.PUZ", playra_test::MakeRecord03("SO, IT GO.", 3));
  }

  ProcessResult Play(const std::string& script) { return ProgramRun::Play("03", script); }
};

TEST_F(PlayrAProgram, SolvesAPuzzleAndReturnsToTheMenu) {
  const ProcessResult r = Play("s o i t g o Esc");
  EXPECT_EQ(r.status, 0) << r.err;  // the stub's status: the hand-over happened
  EXPECT_EQ(ReadFileBytes(play() / "menu-tail.txt"), Tool({"--return-tail"}));
  EXPECT_FALSE(fs::exists(play() / "0310SOIT.PUZ"));
  EXPECT_FALSE(fs::exists(play() / "0310SOIT.SAV"));
}

TEST_F(PlayrAProgram, SavesAndEndsWhenTheScriptRunsOut) {
  const ProcessResult r = Play("s F2");
  EXPECT_EQ(r.status, 3);
  EXPECT_FALSE(fs::exists(play() / "menu-tail.txt"));
  const std::string save = ReadFileBytes(play() / "0310SOIT.SAV");
  ASSERT_EQ(save.size(), 500u);
  EXPECT_EQ(save.substr(0, 9), "S 1  1  1");
  EXPECT_EQ(save.substr(250, 9), "GO IO  T ");
}

// A program file that is there but may not be run, reached by F4 or by the exit path: the
// line shows on the screen and on standard error, and the program ends.
TEST_F(PlayrAProgram, AProgramThatCannotBeStartedIsToldOnTheScreen) {
  AddPuzzle("0610STEP.PUZ", std::string(2328, ' '));  // a Step Scrambles puzzle for the type list
  struct Case {
    const char* file;
    const char* script;
    const char* line;
  };
  const Case cases[] = {
      {"PLAYR-B.EXE", "F4 Down Enter", "The solving module PLAYR-B.EXE cannot be started"},
      {"CPU.EXE", "Esc", "The main program module, CPU.EXE, cannot be started"},
  };
  for (const Case& c : cases) {
    const fs::path file = bin() / c.file;
    if (!fs::exists(file)) WriteFileBytes(file, "#!/bin/sh\nexit 0\n");
    ::chmod(file.c_str(), 0644);
    const ProcessResult r = ProgramRun::Play("03", c.script);
    EXPECT_EQ(r.status, 1) << c.file << ": " << r.err;
    EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(play() / "menu-tail.txt")) << c.file;
    ::chmod(file.c_str(), 0755);
  }
}

// scripts/play.sh in a copy of the tree whose set-up step is a stub: it lays out play/ with
// the programs and the scrambled samples, leaves games in progress alone, and starts CPU.EXE
// there.
TEST(PlayScript, LaysOutThePlayDirectoryAndStartsTheMenu) {
  testsupport::ScratchDir scratch;
  const fs::path root = scratch.path();
  const fs::path source = PLAYR_SOURCE_DIR;
  fs::create_directories(root / "scripts");
  fs::create_directories(root / "build" / "bin");
  fs::copy_file(source / "scripts" / "play.sh", root / "scripts" / "play.sh");
  WriteFileBytes(root / "scripts" / "setup.sh", "# set-up done elsewhere\n");
  fs::copy(source / "samples", root / "samples");
  const fs::path bin = root / "build" / "bin";
  fs::copy_file(PLAYR_PROGRAM_EXE, bin / "PLAYR-A.EXE");
  fs::copy_file(kPuzzleFileTool, bin / "puzzlefile");
  WriteFileBytes(bin / "CPU.EXE", "#!/bin/sh\npwd > started-in.txt\nexit 0\n" + Tool({}));
  ::chmod((bin / "CPU.EXE").c_str(), 0755);

  // A game in progress of one sample: neither its puzzle nor its save may be replaced.
  const fs::path play = root / "play";
  fs::create_directories(play);
  WriteFileBytes(play / "031FP001.SAV", "in progress");

  const ProcessResult r =
      RunProcess({"/bin/bash", {(root / "scripts" / "play.sh").string()}, root, "", {}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(play / "started-in.txt"), fs::canonical(play).string() + "\n");
  EXPECT_TRUE(fs::exists(play / "CPU.EXE"));
  EXPECT_TRUE(fs::exists(play / "PLAYR-A.EXE"));
  EXPECT_FALSE(fs::exists(play / "031FP001.PUZ"));
  EXPECT_EQ(ReadFileBytes(play / "031FP001.SAV"), "in progress");

  int samples = 0;
  for (const auto& entry : fs::directory_iterator(source / "samples")) {
    const std::string file = entry.path().filename().string();
    if (entry.path().extension() != ".PUZ" || file == "031FP001.PUZ") continue;
    ++samples;
    const std::string plain = ReadFileBytes(entry.path());
    const std::string laidOut = ReadFileBytes(play / file);
    EXPECT_EQ(laidOut.size(), plain.size()) << file;
    EXPECT_NE(laidOut, plain) << file << " is scrambled";
    // Unscrambled with the build's key it is the sample again.
    fs::copy_file(play / file, scratch.path() / file);
    ASSERT_EQ(RunProcess({kPuzzleFileTool.string(), {"unscramble", file}, scratch.path(), "", {}}).status, 0);
    EXPECT_EQ(ReadFileBytes(scratch.path() / file), plain) << file;
    fs::remove(scratch.path() / file);
  }
  EXPECT_GE(samples, 3);
}

}  // namespace
