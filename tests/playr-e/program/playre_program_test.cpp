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

// A save that fills the grid with digits no hand could type is no solved game: at the first
// key the clashing digits are empty squares, so nothing is deleted (the files go together with
// the solved banner).
TEST_F(PlayrEProgram, ANineGridSaveOfClashingDigitsIsNotSolved) {
  const std::string solution =
      "273685149685941372941273586528164793397528461164397825832456917456719238719832654";
  std::string clashing = solution;
  clashing[0] = '7';
  const struct {
    const char* what;
    std::string grid;
  } saves[] = {
      {"81 nines", std::string(81, '9')},
      {"the solution with a 7 beside row 1's given 7", clashing},
  };
  for (const auto& save : saves) {
    testsupport::WriteFileBytes(play() / "133GRID1.SAV", std::string(81, ' ') + save.grid);
    fs::remove(play() / "menu-tail.txt");
    const ProcessResult r = Play("13", "C-Up Esc");
    EXPECT_EQ(r.status, 0) << save.what << ": " << r.err;
    EXPECT_EQ(MenuTail(), ReturnTail()) << save.what;
    EXPECT_TRUE(fs::exists(play() / "133GRID1.PUZ")) << save.what;
    EXPECT_TRUE(fs::exists(play() / "133GRID1.SAV")) << save.what;
  }
}

}  // namespace
