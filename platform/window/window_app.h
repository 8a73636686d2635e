// The window program's work: answer the programs over the socket, keep every key press in
// order, and sleep in between in one wait for both the window system and the socket, all on
// one thread.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/key_queue.h"
#include "platform/window/sdl_keys.h"
#include "platform/window/window_view.h"
#include "platform/window_protocol.h"

namespace platform {

class WindowApp {
 public:
  WindowApp(int socket, const VideoState& shared);
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;
  // Runs until the last program has ended or the window is closed; the exit status.
  int Run();

 private:
  // Takes every event SDL holds; false once the window program is to end.
  bool TakeEvents();
  // False once the window program is to end.
  bool OnMessage(const WindowMessage& msg);
  bool OnEvent(const SDL_Event& e);
  void Reply(WindowMsg type, KeyEntry key = {});
  void GiveWaitingKey();

  int socket_;
  const VideoState& shared_;
  std::unique_ptr<VideoState> copy_;  // the screen as presented, so drawing may go on meanwhile
  KeyQueue keys_;
  SdlKeys sdlKeys_{keys_};
  WindowView view_;
  bool keyWanted_ = false;  // a program waits for a key
  bool holding_ = false;    // a fatal screen waits for a key
};

}  // namespace platform
