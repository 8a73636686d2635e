/*
 * Sets up and runs a built solving program as a child process, using a scratch bin directory and
 * play directory. SetUp must run before any puzzle is added or any run is played, because it
 * creates both directories. The configuration block tool supplies the block appended to the stub
 * menu program and the launch tail passed to the program.
 */
#include "support/program_run.h"

#include <sys/stat.h>

namespace testsupport {

namespace fs = std::filesystem;

std::string ConfigBlockTool(const std::vector<std::string>& args) {
  // A non-zero status fails the test, but the output is still returned.
  const ProcessResult r = RunProcess({CONFIGBLOCK_EXE, args, {}, "", {}});
  EXPECT_EQ(r.status, 0);
  return r.out;
}

ProgramRun::ProgramRun(fs::path builtProgram) : builtProgram_(std::move(builtProgram)) {}

void ProgramRun::SetUp() {
  fs::create_directories(bin());
  fs::create_directories(play());
  fs::copy_file(builtProgram_, bin() / builtProgram_.filename());
  // The stub menu program: a script that records its argument, with the block appended.
  const fs::path cpu = bin() / "CPU.EXE";
  // MenuTail looks for the file the stub writes only in play(), so it is found only when the stub
  // runs there.
  WriteFileBytes(cpu, "#!/bin/sh\nprintf '%s' \"$1\" > menu-tail.txt\nexit 0\n" + ConfigBlockTool({}));
  ::chmod(cpu.c_str(), 0755);
}

void ProgramRun::AddSample(const std::string& file) {
  fs::copy_file(fs::path(PLAYR_SOURCE_DIR) / "samples" / file, play() / file);
  Scramble(file);
}

void ProgramRun::AddPuzzle(const std::string& file, const std::string& record) {
  WriteFileBytes(play() / file, record);
  Scramble(file);
}

void ProgramRun::Scramble(const std::string& file) {
  // The file name is relative, so the tool runs with play() as its working directory.
  const ProcessResult r = RunProcess({PUZZLEFILE_EXE, {"scramble", file}, play(), "", {}});
  ASSERT_EQ(r.status, 0) << file << ": " << r.err;
}

ProcessResult ProgramRun::Play(std::string_view type, const std::string& script) {
  return RunProcess({(bin() / builtProgram_.filename()).string(),
                     {ConfigBlockTool({"--tail", std::string(type)})},
                     play(),
                     script,
                     {{"PLAYR_HEADLESS", "1"}, {"ASAN_OPTIONS", "detect_leaks=0"}},
                     fileSizeLimit_});
}

std::string ProgramRun::MenuTail() const { return ReadFileBytes(play() / "menu-tail.txt"); }

std::string ProgramRun::ReturnTail() { return ConfigBlockTool({"--return-tail"}); }

}  // namespace testsupport
