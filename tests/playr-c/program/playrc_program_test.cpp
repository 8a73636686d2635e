// PLAYR-C.EXE as a process: started with the launch tail in a play directory, keys from a
// script on standard input, and a stub CPU.EXE beside it that writes down the tail it gets.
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

TEST(PlayrCProgram, SolvesACluePuzzleSavesAGameAndReturnsToTheMenu) {
  testsupport::ScratchDir scratch;
  const fs::path bin = scratch.path() / "bin";
  const fs::path play = scratch.path() / "play";
  fs::create_directories(bin);
  fs::create_directories(play);
  fs::copy_file(PLAYRC_EXE, bin / "PLAYR-C.EXE");
  WriteFileBytes(bin / "CPU.EXE", "#!/bin/sh\nprintf '%s' \"$1\" > menu-tail.txt\nexit 0\n" + Tool({}));
  ::chmod((bin / "CPU.EXE").c_str(), 0755);
  for (const char* sample : {"161STICH.PUZ", "053TILES.PUZ"}) {
    fs::copy_file(fs::path(PLAYR_SOURCE_DIR) / "samples" / sample, play / sample);
    ASSERT_EQ(RunProcess({PUZZLEFILE_EXE, {"scramble", sample}, play, "", {}}).status, 0);
  }
  const auto run = [&](const std::string& type, const std::string& script) {
    return RunProcess({(bin / "PLAYR-C.EXE").string(), {Tool({"--tail", type})}, play, script,
                       {{"PLAYR_HEADLESS", "1"}, {"ASAN_OPTIONS", "detect_leaks=0"}}});
  };

  // Lone Tiles: the draw anagrammed, the game saved; the script then runs out.
  ProcessResult r = run("05", "F8 F2");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(ReadFileBytes(play / "053TILES.SAV").size(), 674u);

  // Clue Sentence: completed, then Esc back to the menu.
  r = run("16", "F6 y Esc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(play / "menu-tail.txt"), Tool({"--return-tail"}));
  EXPECT_FALSE(fs::exists(play / "161STICH.PUZ"));
}

}  // namespace
