// PLAYR-C.EXE as a process: started with the launch tail in a play directory, keys from a
// script on standard input, and a stub CPU.EXE beside it that writes down the tail it gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::ReadFileBytes;

class PlayrCProgram : public testsupport::ProgramRun {
 protected:
  PlayrCProgram() : ProgramRun(PLAYR_PROGRAM_EXE) {}
  void SetUp() override {
    ProgramRun::SetUp();
    AddSample("161STICH.PUZ");
    AddSample("053TILES.PUZ");
  }
};

TEST_F(PlayrCProgram, SolvesACluePuzzleSavesAGameAndReturnsToTheMenu) {
  // Lone Tiles: the draw anagrammed, the game saved; the script then runs out.
  ProcessResult r = Play("05", "F8 F2");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(ReadFileBytes(play() / "053TILES.SAV").size(), 674u);

  // Clue Sentence: completed, then Esc back to the menu.
  r = Play("16", "F6 y Esc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(MenuTail(), ReturnTail());
  EXPECT_FALSE(fs::exists(play() / "161STICH.PUZ"));
}

}  // namespace
