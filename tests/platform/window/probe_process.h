// machine_probe run as a program of a session would be, with its window on a given display.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace window_test {

// machine_probe in a window on the given display; its standard output and error are read
// as they come.
class Probe {
 public:
  Probe(const std::string& display, const std::string& tail) {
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
  }
  ~Probe() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    if (err_ >= 0) close(err_);
  }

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
  std::optional<int> WaitForEnd(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    do {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        char buf[512];
        for (ssize_t n; (n = read(err_, buf, sizeof buf)) > 0;) err.append(buf, static_cast<std::size_t>(n));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
  }

  pid_t pid() const { return pid_; }
  std::string out, err;

 private:
  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  bool ended_ = false;
};

}  // namespace window_test
