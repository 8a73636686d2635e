// Test support: runs a built program as its own process in a chosen directory with a given
// standard input and environment, and creates scratch directories.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace testsupport {

struct ProcessResult {
  int status = -1;  // exit status; -1 when the process did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

struct ProcessRun {
  std::string program;                                   // path of the executable
  std::vector<std::string> args;                         // argv[1] onwards
  std::filesystem::path cwd;                             // empty: the test's own
  std::string input;                                     // standard input
  std::vector<std::pair<std::string, std::string>> env;  // set on top of the test's own
  long long fileSizeLimit = -1;                          // bytes a file may grow to; -1: no limit
};

ProcessResult RunProcess(const ProcessRun& run);

// The file's bytes; empty for a directory or a missing file.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace testsupport
