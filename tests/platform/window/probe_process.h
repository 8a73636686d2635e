// machine_probe run as a program of a session would be, with its window on a given display.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace window_test {

// The process started by `parent` (the window program is the probe's child); 0 when none.
inline pid_t ChildOf(pid_t parent) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state;
    pid_t ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent) return static_cast<pid_t>(std::stol(name));
  }
  return 0;
}

// The exit status of a child (or orphan taken in) once it has ended, -1 for a signal; nothing
// while it runs after the timeout.
inline std::optional<int> Reap(pid_t pid, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  do {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < until);
  return std::nullopt;
}

// machine_probe in a window on the given display; its standard output and error are read
// as they come. Standard error is the window program's too, as it is a player's terminal.
// The test process takes in the probe's orphans, so that the window program's end is seen
// once the probe has ended.
class Probe {
 public:
  Probe(const std::string& display, const std::string& tail) {
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      dup2(err[1], 2);
      for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
      for (const char* name : {"PLAYR_HEADLESS", "PLAYR_SCREEN", "PLAYR_TIME", "PLAYR_WINDOW_FDS", "SDL_VIDEODRIVER",
                               "WAYLAND_DISPLAY", "DISPLAY"}) {
        unsetenv(name);
      }
      if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
      std::string arg0 = "machine_probe", arg1 = tail;
      char* argv[] = {arg0.data(), tail.empty() ? nullptr : arg1.data(), nullptr};
      execv(MACHINE_PROBE, argv);
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
    fcntl(err_, F_SETFL, O_NONBLOCK);
  }
  ~Probe() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    // Left to the test process now, if it had not ended.
    if (window_ > 0 && !windowEnded_) {
      kill(window_, SIGKILL);
      waitpid(window_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    if (err_ >= 0) close(err_);
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  // Waits until standard output holds `text`.
  bool WaitForOutput(const std::string& text, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (out.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
      if (left <= 0) return false;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
      char buf[512];
      const ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) return false;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return true;
  }

  // The exit status once the probe has ended; nothing while it runs after the timeout.
  // Standard error holds what was written by then.
  std::optional<int> WaitForEnd(std::chrono::milliseconds timeout) {
    if (!ended_) status_ = Reap(pid_, timeout);
    ended_ = status_.has_value();
    ReadErr(std::chrono::steady_clock::now());
    return status_;
  }
  bool ended() const { return ended_; }

  // Notes the window program, once the probe has started it.
  void FindWindowProgram() {
    if (window_ <= 0) window_ = ChildOf(pid_);
  }
  pid_t windowProgram() const { return window_; }

  // The window program's exit status once it and the probe have ended, with all that either
  // wrote to standard error read; nothing after the timeout, or when it was never found.
  std::optional<int> WaitForWindowProgramEnd(std::chrono::milliseconds timeout) {
    if (window_ <= 0 || !ended_) return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + timeout;
    if (!windowEnded_) windowStatus_ = Reap(window_, timeout);
    windowEnded_ = windowStatus_.has_value();
    if (windowEnded_) ReadErr(until);
    return windowStatus_;
  }

  pid_t pid() const { return pid_; }
  std::string out, err;

 private:
  // Reads standard error until its end (every writer has ended) or, at the latest, `until`.
  void ReadErr(std::chrono::steady_clock::time_point until) {
    for (;;) {
      char buf[512];
      const ssize_t n = read(err_, buf, sizeof buf);
      if (n > 0) {
        err.append(buf, static_cast<std::size_t>(n));
        continue;
      }
      if (n == 0) return;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
      if (left <= 0) return;
      pollfd p{err_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) return;
    }
  }

  pid_t pid_ = -1;
  pid_t window_ = 0;
  int out_ = -1, err_ = -1;
  bool ended_ = false, windowEnded_ = false;
  std::optional<int> status_, windowStatus_;
};

}  // namespace window_test
