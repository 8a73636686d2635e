#include "platform/stderr_line.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {

void WriteLineToStderr(std::string_view line) {
  std::string out(line);
  out.push_back('\n');
  std::size_t done = 0;
  while (done < out.size()) {  // each pass writes at least one byte or ends the loop
    const ssize_t n = ::write(2, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace platform
