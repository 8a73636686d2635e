// puzzlefile: scrambles or unscrambles puzzle files in place with this build's FileKey, the way
// the solving programs read them. The two commands are the same operation (the scrambler is its
// own inverse); the names say what the caller means.
//
//   puzzlefile scramble FILE...
//   puzzlefile unscramble FILE...
//
// Every file is checked before any is changed, so a bad name leaves all of them as they were.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "lib/dos_error.h"
#include "lib/files.h"
#include "shell/context/config_block.h"
#include "shell/stored/puzzle_file.h"
#include "shell/context/shell_config.h"

namespace {

constexpr int kStatusRefused = 2;
constexpr int kStatusFailed = 1;

int Usage() {
  std::fputs("usage: puzzlefile scramble FILE...\n"
             "       puzzlefile unscramble FILE...\n",
             stderr);
  return kStatusRefused;
}

void Complain(const std::string& name, const std::string& reason) {
  const std::string line = "puzzlefile: " + name + ": " + reason + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string OpenFailure(int code) {
  switch (code) {
    case lib::kErrFileNotFound:
      return "no such puzzle file (a puzzle file is a regular file with an 8.3 name)";
    case lib::kErrPathNotFound: return "no such directory";
    case lib::kErrBadFileName: return "not a valid file name";
    case lib::kErrAccess:
    case lib::kErrReadOnlyFile: return "cannot be written (read-only or access denied)";
    default: return "cannot be opened (error " + std::to_string(code) + ")";
  }
}

// Empty when the file can be transformed, else the reason it cannot.
std::string CheckPuzzleFile(const std::string& name) {
  int handle = -1;
  lib::FileOpen(name, handle);
  if (handle < 0) return OpenFailure(lib::DosErrorCode());
  const std::int32_t size = lib::FileSize(handle);
  lib::FileClose(handle);
  if (size < 0) return "its size cannot be read";
  if (size > shell::kMaxPuzzleFileBytes) {
    return "too large for a puzzle file (" + std::to_string(size) + " bytes, at most " +
           std::to_string(shell::kMaxPuzzleFileBytes) + ")";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string_view command = argv[1];
  if (command != "scramble" && command != "unscramble") return Usage();
  const std::vector<std::string> names(argv + 2, argv + argc);

  bool refused = false;
  for (const std::string& name : names) {
    const std::string reason = CheckPuzzleFile(name);
    if (!reason.empty()) {
      Complain(name, reason);
      refused = true;
    }
  }
  if (refused) return kStatusRefused;

  // FileKey exactly as the programs take it from the block this build appends to CPU.EXE.
  shell::ShellConfig config;
  shell::ParseShellConfig(shell::BuildConfigBlock(), config);
  const std::string& fileKey = config[shell::kConfigFileKey];

  int status = 0;
  for (const std::string& name : names) {
    if (!shell::ScrambleFileInPlace(name, fileKey)) {
      Complain(name, "could not be rewritten");
      status = kStatusFailed;
    }
  }
  return status;
}
