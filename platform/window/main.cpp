// playr-window: the window of a session. Started by the first program with the socket to
// the programs and the shared video block; ends when the last program has ended or the
// window is closed.
#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <string_view>

#include "platform/stderr_line.h"
#include "platform/window/window_app.h"

namespace {

int Descriptor(const char* arg) {
  const std::string_view text(arg);
  int fd = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fd);
  return ec == std::errc() && end == text.data() + text.size() ? fd : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int sock = argc == 3 ? Descriptor(argv[1]) : -1;
  const int shared = argc == 3 ? Descriptor(argv[2]) : -1;
  if (sock < 0 || shared < 0) {
    platform::WriteLineToStderr("playr-window is started by the programs of the suite, not by hand");
    return 2;
  }
  void* p = ::mmap(nullptr, sizeof(platform::VideoState), PROT_READ, MAP_SHARED, shared, 0);
  if (p == MAP_FAILED) return 1;
  ::close(shared);
  platform::WindowApp app(sock, *static_cast<const platform::VideoState*>(p));
  return app.Run();
}
