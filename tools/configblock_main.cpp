// configblock: writes this build's configuration block (the bytes CPU.EXE ends with) to standard
// output, or one of the command tails of this build, so that scripts and tests can start the
// programs the way the main menu program does.
//
//   configblock                the 3666-byte configuration block
//   configblock --tail NN      the tail that starts puzzle type NN (01 to 99), no newline
//   configblock --return-tail  the tail with which a program returns to the main menu program

#include <cstdio>
#include <string>
#include <string_view>

#include "shell/context/config_block.h"
#include "shell/context/shell_config.h"
#include "shell/context/suite_keys.h"

namespace {

constexpr int kStatusUsage = 2;
constexpr int kStatusWriteFailed = 1;

int Usage() {
  std::fputs(
      "usage: configblock                 write the configuration block to standard output\n"
      "       configblock --tail NN       write the command tail that starts type NN (01 to 99)\n"
      "       configblock --return-tail   write the command tail of a return to the menu\n",
      stderr);
  return kStatusUsage;
}

// Binary write of the whole text; the block and the tails hold bytes above 127.
int WriteAll(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    std::fputs("configblock: cannot write to standard output\n", stderr);
    return kStatusWriteFailed;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return WriteAll(shell::BuildConfigBlock());

  const std::string_view option = argv[1];
  if (option == "--return-tail" && argc == 2) return WriteAll(shell::keys::kReturnTail);
  if (option == "--tail" && argc == 3) {
    const std::string code = argv[2];
    if (shell::TypeCodeNumber(code) < 1) {
      std::fputs("configblock: the type code must be two digits from 01 to 99\n", stderr);
      return kStatusUsage;
    }
    return WriteAll(code + std::string(shell::keys::kLaunchToken));
  }
  return Usage();
}
