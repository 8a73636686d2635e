// Starting the next program of the suite when its file is there but cannot be run: the line
// shows on the text screen and on standard error, and the program ends.
#include <filesystem>
#include <string>

#include "shell/context/suite_keys.h"
#include "shell/handover/handover.h"
#include "support/shell_fixture.h"

namespace shell_test {
namespace {

class HandOverTest : public ShellTest {};

TEST_F(HandOverTest, AProgramThatCannotBeStartedIsToldOnTheScreen) {
  struct Case {
    const char* file;
    const char* line;
  };
  const Case cases[] = {
      {"PLAYR-B.EXE", "The solving module PLAYR-B.EXE cannot be started"},  // F4 to another type
      {"CPU.EXE", "The main program module, CPU.EXE, cannot be started"},  // the exit path
  };
  for (const Case& c : cases) {
    WriteFile(own_ / c.file, "not a program");
    std::filesystem::permissions(own_ / c.file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Boot("");
    testing::internal::CaptureStderr();
    try {
      shell::StartProgram(c.file, "06" + std::string(shell::keys::kLaunchToken));
      ADD_FAILURE() << c.file << " was started";
    } catch (const platform::ProgramEnd& end) {
      EXPECT_NE(end.status, 0) << c.file;
      EXPECT_EQ(end.program, "") << c.file;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.line), std::string::npos) << c.file;
    EXPECT_NE(TextRow(12).find(c.line), std::string::npos) << c.file << ": " << TextRow(12);
    EXPECT_EQ(platform::machine().BiosMode(), platform::kModeText);
  }
}

TEST_F(HandOverTest, ARunnableProgramIsStartedWithItsTail) {
  WriteFile(own_ / "PLAYR-B.EXE", "#!/bin/sh\n");
  std::filesystem::permissions(own_ / "PLAYR-B.EXE", std::filesystem::perms::owner_all);
  Boot("");
  try {
    shell::StartProgram("PLAYR-B.EXE", "06" + std::string(shell::keys::kLaunchToken));
    ADD_FAILURE() << "StartProgram returned";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.program, "PLAYR-B.EXE");
  }
}

}  // namespace
}  // namespace shell_test
