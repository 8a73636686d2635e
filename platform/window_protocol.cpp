/*
 * Carries one window message per packet, sending only the fixed head and the text bytes in use,
 * and builds text messages cut to the text limit.
 */
#include "platform/window_protocol.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

bool SendWindowMessage(int fd, const WindowMessage& msg) {
  // The head plus the used text only: with length 5, offsetof(text) + 5 bytes go out.
  const std::size_t size = offsetof(WindowMessage, text) + msg.length;
  for (;;) {
    const ssize_t n = ::send(fd, &msg, size, MSG_NOSIGNAL);
    if (n >= 0) return static_cast<std::size_t>(n) == size;
    if (errno != EINTR) return false;
  }
}

std::optional<WindowMessage> ReceiveWindowMessage(int fd) {
  WindowMessage msg;
  for (;;) {
    const ssize_t n = ::recv(fd, &msg, sizeof msg, 0);
    if (n < 0 && errno == EINTR) continue;
    // A closed peer gives 0 bytes, and a packet shorter than the head gives nothing, as a failure
    // does.
    if (n < static_cast<ssize_t>(offsetof(WindowMessage, text))) return std::nullopt;
    // Length is cut to the text bytes that arrived, so it never counts past the packet.
    msg.length = static_cast<std::uint8_t>(
        std::min<std::size_t>(msg.length, static_cast<std::size_t>(n) - offsetof(WindowMessage, text)));
    return msg;
  }
}

WindowMessage TextMessage(WindowMsg type, std::string_view text) {
  WindowMessage msg;
  msg.type = type;
  // Longer text is cut to 200 bytes, which fits the 8-bit length.
  msg.length = static_cast<std::uint8_t>(std::min(text.size(), kWindowTextMax));
  std::memcpy(msg.text, text.data(), msg.length);
  return msg;
}

}  // namespace platform
