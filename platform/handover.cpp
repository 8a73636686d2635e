// Ending the process and starting the next program in its place.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/front_end.h"
#include "platform/machine.h"

namespace platform {

namespace {

std::string ExecutableDirectory() {
  std::vector<char> buf(4096);
  for (int attempt = 0; attempt < 5; ++attempt) {
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buf.size()) {
      std::string path(buf.data(), static_cast<std::size_t>(n));
      const std::size_t slash = path.rfind('/');
      if (slash == std::string::npos) return {};
      return slash == 0 ? std::string("/") : path.substr(0, slash);
    }
    buf.resize(buf.size() * 2);
  }
  return {};
}

// A program is a plain file name in the programs' directory: nothing that reaches elsewhere.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Nothing of this process but standard input, output and error (and what the front end
// passes on) goes on to the next program.
void MarkDescriptorsCloseOnExec() {
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) return;
  const int own = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd <= 2 || fd == own) continue;
    const int flags = ::fcntl(static_cast<int>(fd), F_GETFD);
    if (flags >= 0) ::fcntl(static_cast<int>(fd), F_SETFD, flags | FD_CLOEXEC);
  }
  ::closedir(dir);
}

void FlushOutput() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
}

}  // namespace

std::string Machine::OwnDirectory() const {
  if (!ownDirectory_.empty()) return ownDirectory_;
  return ExecutableDirectory();
}

void Machine::HandOver(const std::string& program) {
  if (!IsPlainFileName(program)) return;
  // An empty next tail leaves the next program the tail this one was started with.
  const std::string tail = nextTail_.empty() ? commandTail_ : nextTail_;
  if (inProcess_) throw ProgramEnd{0, program, tail};

  const std::string dir = OwnDirectory();
  if (dir.empty()) return;
  const std::string path = dir == "/" ? "/" + program : dir + "/" + program;
  // Keep the window when the program plainly cannot start: the caller reports it on screen.
  if (::access(path.c_str(), X_OK) != 0) return;

  WriteScreenIfAsked();
  MarkDescriptorsCloseOnExec();
  for (const int fd : front_->HandOverDescriptors()) {
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC);
  }
  FlushOutput();
  // No shell and no search path: the file itself, with the tail as its one argument.
  std::string arg0 = program;
  std::string arg1 = tail;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  ::execv(path.c_str(), argv);
  // Still here: the caller reports; the window comes back at the next wait.
}

void Machine::Exit(int status) {
  if (inProcess_) throw ProgramEnd{status, "", ""};
  WriteScreenIfAsked();
  front_->BeforeExit(*this);
  std::exit(status);
}

}  // namespace platform
