#include "platform/window/window_app.h"

#include <sys/socket.h>

#include "platform/screen_take.h"

namespace platform {

WindowApp::WindowApp(int socket, const VideoState& shared)
    : socket_(socket), shared_(shared), copy_(std::make_unique<VideoState>()) {}

WindowApp::~WindowApp() { StopReader(); }

void WindowApp::StartReader() {
  messageEvent_ = SDL_RegisterEvents(1);
  // Each message becomes one event; the end of the socket (the last program has ended)
  // an event without one.
  reader_ = std::thread([this] {
    for (;;) {
      auto msg = ReceiveWindowMessage(socket_);
      SDL_Event e{};
      e.type = messageEvent_;
      e.user.data1 = msg ? new WindowMessage(*msg) : nullptr;
      SDL_PushEvent(&e);
      if (!msg) return;
    }
  });
}

void WindowApp::StopReader() {
  if (!reader_.joinable()) return;
  // Ends a wait for the next message (the reader pushes the end and returns); the programs
  // find the socket closed, as they would once this program has ended.
  ::shutdown(socket_, SHUT_RD);
  reader_.join();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, messageEvent_, messageEvent_) > 0) {
    delete static_cast<WindowMessage*>(e.user.data1);
  }
}

void WindowApp::Reply(WindowMsg type, KeyEntry key) {
  WindowMessage msg;
  msg.type = type;
  msg.key = key;
  SendWindowMessage(socket_, msg);
}

void WindowApp::GiveWaitingKey() {
  if (!keyWanted_) return;
  if (const auto key = keys_.Pop()) {
    keyWanted_ = false;
    Reply(WindowMsg::kKey, *key);
  }
}

bool WindowApp::OnMessage(const WindowMessage& msg) {
  switch (msg.type) {
    case WindowMsg::kHello:
      keyWanted_ = false;
      holding_ = false;
      Reply(WindowMsg::kReady);
      break;
    case WindowMsg::kTitle:
      view_.SetTitle(std::string_view(msg.text, msg.length));
      break;
    case WindowMsg::kPresent: {
      const RowSpan changed = TakeScreen(shared_, *copy_);
      Reply(WindowMsg::kPresented);
      view_.Show(*copy_, changed);
      break;
    }
    case WindowMsg::kKeyPoll:
      if (const auto key = keys_.Pop()) {
        Reply(WindowMsg::kKey, *key);
      } else {
        Reply(WindowMsg::kNoKey);
      }
      break;
    case WindowMsg::kKeyWait:
      keyWanted_ = true;
      GiveWaitingKey();
      break;
    case WindowMsg::kHold:
      // Only a key pressed after the message is on screen lets it go.
      keys_.Clear();
      holding_ = true;
      break;
    default:
      break;
  }
  return true;
}

bool WindowApp::OnEvent(const SDL_Event& e) {
  if (e.type == messageEvent_) {
    std::unique_ptr<WindowMessage> msg(static_cast<WindowMessage*>(e.user.data1));
    if (!msg) return false;  // the last program has ended
    return OnMessage(*msg);
  }
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        view_.Resized();
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        view_.Exposed();
      }
      return true;
    case SDL_KEYDOWN:
      if (holding_) {
        if (e.key.repeat == 0) {
          holding_ = false;
          Reply(WindowMsg::kReleased);
        }
        return true;
      }
      sdlKeys_.Handle(e);
      GiveWaitingKey();
      return true;
    case SDL_TEXTINPUT:
      if (!holding_) sdlKeys_.Handle(e);
      GiveWaitingKey();
      return true;
    default:
      sdlKeys_.Handle(e);
      return true;
  }
}

int WindowApp::Run() {
  if (!view_.Open()) {
    // The answer to the program's hello; read first, so that closing leaves nothing unread
    // (which would reset the connection before the answer is read).
    (void)ReceiveWindowMessage(socket_);
    Reply(WindowMsg::kNoDisplay);
    return 1;
  }
  StartReader();
  SDL_Event e;
  // Closing the window ends the window program; the program then finds the socket closed.
  int status = 1;
  while (SDL_WaitEvent(&e)) {
    if (!OnEvent(e)) {
      status = 0;
      break;
    }
  }
  StopReader();
  return status;
}

}  // namespace platform
