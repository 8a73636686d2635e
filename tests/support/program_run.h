// A solving program run as its own process, the way the main menu starts it: a bin directory
// holding the built program and a stub CPU.EXE (a script that writes down the tail it is
// started with, followed by this build's configuration block), and a play directory with the
// puzzles, scrambled with the build's key. Keys come from a script on standard input; a run
// whose script runs out ends with status 3.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/run_process.h"

namespace testsupport {

// What the configuration block tool prints for the arguments: the block itself for none,
// "--tail TYPE" the tail the menu starts a program with, "--return-tail" the one a program
// hands back.
std::string ConfigBlockTool(const std::vector<std::string>& args);

class ProgramRun : public ::testing::Test {
 protected:
  // `builtProgram`: the path of the built program; it keeps its file name in bin().
  explicit ProgramRun(std::filesystem::path builtProgram);

  void SetUp() override;

  // A sample puzzle of the source tree, copied into play() and scrambled.
  void AddSample(const std::string& file);
  // A puzzle record written into play() as `file` and scrambled.
  void AddPuzzle(const std::string& file, const std::string& record);

  // Starts the program from bin() in play() with the launch tail of the type and the key script.
  ProcessResult Play(std::string_view type, const std::string& script);
  // Later runs may write files of at most `bytes` bytes, as under `ulimit -f`.
  void LimitFileSize(long long bytes) { fileSizeLimit_ = bytes; }

  // The tail the stub CPU.EXE was started with; empty when it never ran.
  std::string MenuTail() const;
  // The tail a program hands back to the menu.
  static std::string ReturnTail();

  std::filesystem::path bin() const { return scratch_.path() / "bin"; }
  std::filesystem::path play() const { return scratch_.path() / "play"; }

 private:
  void Scramble(const std::string& file);

  std::filesystem::path builtProgram_;
  long long fileSizeLimit_ = -1;
  ScratchDir scratch_;
};

}  // namespace testsupport
