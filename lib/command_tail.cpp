// The command tail for the next program and the start of that program.
#include "lib/command_tail.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/machine.h"

namespace lib {

void SetNextCommandTail(const std::string& tail) {
  const std::size_t first = tail.find_first_not_of(' ');
  if (first == std::string::npos) return;  // the next program keeps this one's tail
  platform::machine().SetNextTail(tail.substr(first, kMaxTailLength));
}

int IsSuiteProgram(const std::string& program) {
  if (program == "CPU.EXE") return -1;
  // "PLAYR-" + a letter A to F + ".EXE": letters read from data name nothing else.
  const bool solver = program.size() == 11 && program.compare(0, 6, "PLAYR-") == 0 &&
                      program[6] >= 'A' && program[6] <= 'F' && program.compare(7, 4, ".EXE") == 0;
  return solver ? -1 : 0;
}

ProgramFile ProgramFileState(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return ProgramFile::kMissing;
  return access(path.c_str(), X_OK) == 0 ? ProgramFile::kRunnable : ProgramFile::kNotRunnable;
}

bool PathIsLink(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

void RunProgram(const std::string& program) {
  if (!IsSuiteProgram(program)) return;
  platform::machine().HandOver(program);
}

}  // namespace lib
