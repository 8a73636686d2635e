#include "platform/window_front.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <new>
#include <string_view>

#include "platform/stderr_line.h"

namespace platform {

namespace {

[[noreturn]] void Fail(std::string_view what) {
  WriteLineToStderr("PLAYR: " + std::string(what));
  std::exit(1);
}

// Closing the window ends the program on the spot: nothing saved, nothing started.
[[noreturn]] void WindowClosed() { std::exit(0); }

std::optional<int> ParseDescriptor(std::string_view text) {
  int fd = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fd);
  if (ec != std::errc() || end != text.data() + text.size() || fd <= 2) return std::nullopt;
  return fd;
}

bool IsPacketSocket(int fd) {
  int type = 0;
  socklen_t len = sizeof type;
  return ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &len) == 0 && type == SOCK_SEQPACKET;
}

bool HoldsVideoState(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(sizeof(VideoState));
}

VideoState* MapVideo(int fd) {
  void* p = ::mmap(nullptr, sizeof(VideoState), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return p == MAP_FAILED ? nullptr : static_cast<VideoState*>(p);
}

// In the window program's process before its exec: only its own two descriptors and the
// standard ones stay open.
void KeepOnly(int a, int b) {
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) return;
  const int own = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd <= 2 || fd == own) continue;
    const int flags = ::fcntl(static_cast<int>(fd), F_GETFD);
    if (flags < 0) continue;
    const bool keep = fd == a || fd == b;
    ::fcntl(static_cast<int>(fd), F_SETFD, keep ? (flags & ~FD_CLOEXEC) : (flags | FD_CLOEXEC));
  }
  ::closedir(dir);
}

}  // namespace

WindowFrontEnd::WindowFrontEnd() {
  if (!AttachInherited()) CreateShared();
}

WindowFrontEnd::~WindowFrontEnd() {
  if (video_ != nullptr) ::munmap(video_, sizeof(VideoState));
  if (socket_ >= 0) ::close(socket_);
  if (shared_ >= 0) ::close(shared_);
}

bool WindowFrontEnd::AttachInherited() {
  const char* env = std::getenv(kWindowEnv);
  if (env == nullptr) return false;
  const std::string_view text(env);
  const std::size_t comma = text.find(',');
  std::optional<int> sock, shared;
  if (comma != std::string_view::npos) {
    sock = ParseDescriptor(text.substr(0, comma));
    shared = ParseDescriptor(text.substr(comma + 1));
  }
  ::unsetenv(kWindowEnv);
  if (!sock || !shared || !IsPacketSocket(*sock) || !HoldsVideoState(*shared)) return false;
  VideoState* video = MapVideo(*shared);
  if (video == nullptr) return false;
  ::fcntl(*sock, F_SETFD, FD_CLOEXEC);
  ::fcntl(*shared, F_SETFD, FD_CLOEXEC);
  socket_ = *sock;
  shared_ = *shared;
  video_ = video;
  return true;
}

void WindowFrontEnd::CreateShared() {
  shared_ = ::memfd_create("playr-video", MFD_CLOEXEC);
  if (shared_ < 0 || ::ftruncate(shared_, sizeof(VideoState)) != 0) Fail("cannot make the shared screen");
  video_ = MapVideo(shared_);
  if (video_ == nullptr) Fail("cannot make the shared screen");
  new (video_) VideoState();
}

void WindowFrontEnd::StartWindowProgram(const Machine& m) {
  const std::string dir = m.OwnDirectory();
  const std::string path = (dir == "/" ? std::string() : dir) + "/" + std::string(kWindowProgram);
  if (dir.empty() || ::access(path.c_str(), X_OK) != 0) Fail("the window program " + path + " is missing");
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) Fail("cannot start the window program");
  const std::string sockArg = std::to_string(pair[1]);
  const std::string sharedArg = std::to_string(shared_);
  const pid_t pid = ::fork();
  if (pid == 0) {
    KeepOnly(pair[1], shared_);
    // It reads and writes nothing of the terminal's but errors; a pipe on standard output
    // must see its end when the programs end.
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
      ::dup2(null, 0);
      ::dup2(null, 1);
    }
    std::string arg0(kWindowProgram);
    std::string arg1 = sockArg, arg2 = sharedArg;
    char* argv[] = {arg0.data(), arg1.data(), arg2.data(), nullptr};
    ::execv(path.c_str(), argv);
    ::_exit(127);
  }
  ::close(pair[1]);
  if (pid < 0) {
    ::close(pair[0]);
    Fail("cannot start the window program");
  }
  socket_ = pair[0];
}

void WindowFrontEnd::Send(const WindowMessage& msg) {
  if (!SendWindowMessage(socket_, msg)) WindowClosed();
}

WindowMessage WindowFrontEnd::Receive() {
  auto msg = ReceiveWindowMessage(socket_);
  if (!msg) WindowClosed();
  return *msg;
}

void WindowFrontEnd::Connect(Machine& m) {
  if (connected_) return;
  const bool inherited = socket_ >= 0;
  if (!inherited) StartWindowProgram(m);
  WindowMessage hello;
  hello.type = WindowMsg::kHello;
  // A window program without a display may have said so and ended before the hello: its
  // answer is still there to read.
  (void)SendWindowMessage(socket_, hello);
  const auto answer = ReceiveWindowMessage(socket_);
  if (!answer) {
    // The window of the program before this one was closed while this one started; a window
    // program of this one's own that ends unasked is a broken install or display.
    if (inherited) WindowClosed();
    Fail("the window program has ended");
  }
  if (answer->type == WindowMsg::kNoDisplay) Fail("no display was found; PLAYR_HEADLESS=1 runs without one");
  connected_ = true;
}

void WindowFrontEnd::Present(Machine& m, bool always) {
  Connect(m);
  if (TitleChanged(m)) {
    Send(TextMessage(WindowMsg::kTitle, m.Title()));
    ClearTitleChanged(m);
  }
  if (!always && !Dirty(m)) return;
  ClearDirty(m);
  WindowMessage msg;
  msg.type = WindowMsg::kPresent;
  Send(msg);
  // The window program answers once it has its own copy: drawing may go on after that.
  while (Receive().type != WindowMsg::kPresented) {
  }
}

void WindowFrontEnd::PumpKeys(Machine& m, bool wait) {
  Present(m, false);
  // One key at a time, and only into an empty buffer: the window program keeps the rest,
  // so a program that flushes loses nothing that was typed.
  if (!KbdEmpty(m)) return;
  WindowMessage ask;
  ask.type = wait ? WindowMsg::kKeyWait : WindowMsg::kKeyPoll;
  Send(ask);
  for (;;) {
    const WindowMessage answer = Receive();
    if (answer.type == WindowMsg::kKey) {
      KbdPush(m, answer.key);
      return;
    }
    if (answer.type == WindowMsg::kNoKey) return;
  }
}

void WindowFrontEnd::SleepUntilTickChange(Machine& m, std::uint32_t seen) {
  Present(m, false);
  while (clock_.Ticks() == seen) {
    // Nothing comes unasked from the window program but its end (the window was closed).
    pollfd p{socket_, POLLIN, 0};
    const int n = ::poll(&p, 1, clock_.MillisecondsToNextTick());
    if (n > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      char byte;
      if (::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0 || (p.revents & (POLLHUP | POLLERR)) != 0) {
        WindowClosed();
      }
      (void)ReceiveWindowMessage(socket_);  // a stray message: dropped
    }
  }
}

void WindowFrontEnd::BeforeExit(Machine& m) {
  if (!hold_) return;
  // The fatal screen stays until the player has read it: a key or closing the window.
  Present(m, true);
  WindowMessage msg;
  msg.type = WindowMsg::kHold;
  if (!SendWindowMessage(socket_, msg)) return;
  for (;;) {
    const auto answer = ReceiveWindowMessage(socket_);
    if (!answer || answer->type == WindowMsg::kReleased) return;
  }
}

std::vector<int> WindowFrontEnd::HandOverDescriptors() {
  // Without a window yet, the next program makes its own block and starts the window itself.
  if (socket_ < 0) return {};
  const std::string value = std::to_string(socket_) + "," + std::to_string(shared_);
  ::setenv(kWindowEnv, value.c_str(), 1);
  return {socket_, shared_};
}

}  // namespace platform
