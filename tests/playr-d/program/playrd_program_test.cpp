// PLAYR-D.EXE as a process: started with CPU.EXE's launch tail in a play directory, keys from a
// script on standard input, and a stub CPU.EXE beside it that writes down the tail it gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::ReadFileBytes;

class PlayrDProgram : public testsupport::ProgramRun {
 protected:
  PlayrDProgram() : ProgramRun(PLAYR_PROGRAM_EXE) {}
  void SetUp() override {
    ProgramRun::SetUp();
    AddSample("013SMALL.PUZ");
  }
};

// 013SMALL: boxes 1 2 / 3 4 under and beside the sums. The cursor slides to the first box.
TEST_F(PlayrDProgram, SolvesABlockTotalsPuzzleAndReturnsToTheMenu) {
  const ProcessResult r = Play("01", "1 Right 2 Right 3 Right 4 x Esc");
  EXPECT_EQ(r.status, 0) << r.err;  // the stub's status: the hand-over happened
  EXPECT_EQ(MenuTail(), ReturnTail());
  EXPECT_FALSE(fs::exists(play() / "013SMALL.PUZ"));
  EXPECT_FALSE(fs::exists(play() / "013SMALL.SAV"));
}

TEST_F(PlayrDProgram, SavesDigitsAndPencilMarks) {
  const ProcessResult r = Play("01", "1 Right A-5 A-7 F2");
  EXPECT_EQ(r.status, 3);
  EXPECT_FALSE(fs::exists(play() / "menu-tail.txt"));
  const std::string save = ReadFileBytes(play() / "013SMALL.SAV");
  ASSERT_EQ(save.size(), 10752u);
  EXPECT_EQ(save.substr(32, 3), " 1 ");
  EXPECT_EQ(save.substr(4608 + 9 * 5, 9), "    5 7  ");
}

}  // namespace
