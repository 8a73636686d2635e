#include "platform/window/window_app.h"

#include "platform/screen_take.h"
#include "platform/window/display_wait.h"

namespace platform {

WindowApp::WindowApp(int socket, const VideoState& shared)
    : socket_(socket), shared_(shared), copy_(std::make_unique<VideoState>()) {}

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

bool WindowApp::TakeEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (!OnEvent(e)) return false;
  }
  return true;
}

int WindowApp::Run() {
  if (!view_.Open()) {
    // The answer to the program's hello; read first, so that closing leaves nothing unread
    // (which would reset the connection before the answer is read).
    (void)ReceiveWindowMessage(socket_);
    Reply(WindowMsg::kNoDisplay);
    return 1;
  }
  DisplayWait wait(view_.Window());
  // One message at a time, with the window system's events taken before each: keys typed
  // while a program sends frames as fast as it can still reach it in turn. Closing the window
  // ends the window program; the programs then find the socket closed.
  while (TakeEvents()) {
    if (!wait.Wait(socket_)) continue;
    const auto msg = ReceiveWindowMessage(socket_);
    if (!msg) break;  // the last program has ended
    if (!OnMessage(*msg)) break;
  }
  return 0;
}

}  // namespace platform
