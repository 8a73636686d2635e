// PLAYR-B.EXE as a process: started with CPU.EXE's launch tail in a play directory, keys from
// a script on standard input, and a stub CPU.EXE beside it that writes down the tail it gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "playr-b/records_b.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::ReadFileBytes;

class PlayrBProgram : public testsupport::ProgramRun {
 protected:
  PlayrBProgram() : ProgramRun(PLAYR_PROGRAM_EXE) {}
  void SetUp() override {
    ProgramRun::SetUp();
    AddPuzzle("172COLDS.PUZ", playrb_test::MakeRecord17({"COLD", "CORD", "WORD", "WARD", "WARM"}));
  }
};

TEST_F(PlayrBProgram, SolvesALetterMorphsPuzzleAndReturnsToTheMenu) {
  const ProcessResult r = Play("17", "c o r d w o r d w a r d Esc");
  EXPECT_EQ(r.status, 0) << r.err;  // the stub's status: the hand-over happened
  EXPECT_EQ(MenuTail(), ReturnTail());
  EXPECT_FALSE(fs::exists(play() / "172COLDS.PUZ"));
}

TEST_F(PlayrBProgram, SavesAndWaitsWhenTheScriptRunsOut) {
  const ProcessResult r = Play("17", "c F2");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(ReadFileBytes(play() / "172COLDS.SAV"),
            playrb_test::MakeRecord17({"COLD", "C", "", "", "WARM"}));
}

// Under a file-size limit smaller than the record (`ulimit -f 1`), F2 fails as on a full disk:
// the box that says so waits for a key (Esc closes it and the script runs out in the game), the
// program lives on, and the last save is untouched.
TEST_F(PlayrBProgram, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
  AddSample("062SEASK.PUZ");
  LimitFileSize(1024);
  ProcessResult r = Play("06", "t F2 Esc");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_FALSE(fs::exists(play() / "062SEASK.SAV"));

  const std::string old(2328, ' ');
  testsupport::WriteFileBytes(play() / "062SEASK.SAV", old);
  r = Play("06", "t F2 Esc");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(ReadFileBytes(play() / "062SEASK.SAV"), old);
}

TEST_F(PlayrBProgram, TypesItDoesNotServeTakeTheExitPathWithoutAMessage) {
  for (const char* type : {"03", "15", "99"}) {
    const ProcessResult r = Play(type, "");
    EXPECT_EQ(r.status, 0) << type << r.err;
    EXPECT_EQ(MenuTail(), ReturnTail()) << type;
  }
}

}  // namespace
