// The built CPU.EXE as a whole program on the headless machine, with a stub solving program
// beside it that records the tail it was started with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menu_fixture.h"
#include "support/run_process.h"
#include "shell/context/config_block.h"
#include "shell/context/suite_keys.h"
#include "shell/handover/handover.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;

class CpuExeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dirs_.AddPuzzles({"03100001.PUZ", "10100001.SAV", "06100001.PUZ"});
    dirs_.AddStub(dirs_.bin(), "PLAYR-A.EXE");
  }

  testsupport::ProcessResult Run(const std::string& script, const std::string& tail = "") {
    testsupport::ProcessRun run{(dirs_.bin() / "CPU.EXE").string(), {}, dirs_.play(), script,
                                {{"PLAYR_HEADLESS", "1"}}};
    if (!tail.empty()) run.args.push_back(tail);
    return testsupport::RunProcess(run);
  }

  bool Started() const { return fs::exists(dirs_.TailFile()); }

  menutest::MenuDirs dirs_;
};

TEST_F(CpuExeRun, EnterStartsTheProgramBesideItWithTheTypeTail) {
  // Cipher Quote (10, a saved game only) is first, Falling Phrase (03) second.
  const auto r = Run("Down Enter Esc F1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(Started());
  EXPECT_EQ(ReadFileBytes(dirs_.TailFile()), "03" + std::string(shell::keys::kLaunchToken));
  // What the menu did not read passes on to the program it started.
  const std::string rest = ReadFileBytes(dirs_.RestFile());
  EXPECT_NE(rest.find("Esc F1"), std::string::npos) << rest;
}

TEST_F(CpuExeRun, ReturnTailShowsTheMenuAgain) {
  auto r = Run("Enter", std::string(shell::keys::kReturnTail));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFileBytes(dirs_.TailFile()), "10" + std::string(shell::keys::kLaunchToken));

  fs::remove(dirs_.TailFile());
  r = Run("Esc", std::string(shell::keys::kReturnTail));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(Started());
}

TEST_F(CpuExeRun, EscEndsWithStatus0) {
  const auto r = Run("Down Esc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(Started());
}

TEST_F(CpuExeRun, ScriptRunningOutEndsWithStatus3AndStartsNothing) {
  for (const char* script : {"", "Down", "Down Down Up"}) {
    const auto r = Run(script);
    EXPECT_EQ(r.status, 3) << script << r.err;
    EXPECT_FALSE(Started()) << script;
  }
}

TEST_F(CpuExeRun, ProgramPlantedInThePuzzleDirectoryIsNeverRun) {
  fs::remove(dirs_.bin() / "PLAYR-A.EXE");
  dirs_.AddStub(dirs_.play(), "PLAYR-A.EXE");
  const auto r = Run("Enter");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_FALSE(Started());
}

TEST_F(CpuExeRun, ProgramThatCannotBeStartedLeavesTheMenuRunning) {
  fs::permissions(dirs_.bin() / "PLAYR-A.EXE", fs::perms::owner_read | fs::perms::owner_write);
  const auto r = Run("Down Enter Esc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(Started());
}

TEST_F(CpuExeRun, DamagedConfigurationBlockIsFatalAndNamed) {
  // The built CPU.EXE carries its block as its last bytes: cut them off.
  const fs::path exe = dirs_.bin() / "CPU.EXE";
  const std::string bytes = ReadFileBytes(exe);
  testsupport::WriteFileBytes(exe, bytes.substr(0, bytes.size() - 2000));
  fs::permissions(exe, fs::perms::owner_all);
  const auto r = Run("Enter Esc");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("The configuration block of CPU.EXE is missing or damaged"),
            std::string::npos) << r.err;
  EXPECT_FALSE(Started());
}

// A block that names no program for any type, and a CPU.EXE reached through a link, end the
// menu with their own line instead of "No puzzles found" or the damaged-block line.
TEST_F(CpuExeRun, ABlockWithoutProgramsOrALinkedCpuExeIsFatalAndTold) {
  const fs::path exe = dirs_.bin() / "CPU.EXE";
  const std::string built = ReadFileBytes(exe);
  const std::string block = shell::BuildConfigBlock();
  const std::size_t at = built.rfind(block);
  ASSERT_NE(at, std::string::npos);

  std::string letterless = built;
  letterless.replace(at + shell::kProgramLetterMapOffset, shell::kProgramLetterMapLength,
                     std::string(shell::kProgramLetterMapLength, ' '));
  testsupport::WriteFileBytes(exe, letterless);
  fs::permissions(exe, fs::perms::owner_all);
  auto r = Run("Enter Esc");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find(shell::kDamagedConfigLine), std::string::npos) << r.err;
  EXPECT_FALSE(Started());

  testsupport::WriteFileBytes(dirs_.bin() / "REAL.EXE", built);
  fs::permissions(dirs_.bin() / "REAL.EXE", fs::perms::owner_all);
  fs::remove(exe);
  fs::create_symlink(dirs_.bin() / "REAL.EXE", exe);
  r = testsupport::RunProcess({exe.string(), {}, dirs_.play(), "Enter Esc", {{"PLAYR_HEADLESS", "1"}}});
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find(shell::kLinkedMainProgramLine), std::string::npos) << r.err;
  EXPECT_FALSE(Started());
}

}  // namespace
