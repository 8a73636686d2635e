// What a program and the window program say to each other. Messages go over a Unix
// sequenced-packet socket, one message a packet; the video state itself is in the shared
// block. Program and window program are always the same build, so the layout is fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/machine.h"

namespace platform {

// The window program, looked for beside the programs themselves.
inline constexpr std::string_view kWindowProgram = "playr-window";

// Inherited across a hand-over: "SOCKET,SHARED" descriptor numbers.
inline constexpr const char* kWindowEnv = "PLAYR_WINDOW_FDS";

enum class WindowMsg : std::uint8_t {
  // program -> window program
  kHello = 1,  // a program has taken over the window: answered with kReady or kNoDisplay
  kPresent,    // the shared screen has changed: answered with kPresented once it is copied
  kKeyPoll,    // answered with kKey or kNoKey at once
  kKeyWait,    // answered with kKey once a key has been pressed
  kTitle,      // text: the window's title (code page 437)
  kHold,       // a fatal screen: answered with kReleased after a key press
  // window program -> program
  kReady,
  kNoDisplay,
  kPresented,
  kKey,
  kNoKey,
  kReleased,
};

inline constexpr std::size_t kWindowTextMax = 200;

struct WindowMessage {
  WindowMsg type = WindowMsg::kHello;
  KeyEntry key;
  std::uint8_t length = 0;  // bytes of text used
  char text[kWindowTextMax] = {};
};

// Sends one message (restarting after interruptions); false when the other side is gone.
bool SendWindowMessage(int fd, const WindowMessage& msg);
// Receives one message; nothing when the other side is gone.
std::optional<WindowMessage> ReceiveWindowMessage(int fd);

WindowMessage TextMessage(WindowMsg type, std::string_view text);

}  // namespace platform
