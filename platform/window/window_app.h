// The window program's work: answer the programs over the socket, keep every key press in
// order, and sleep in the window system's event wait in between (a reader thread turns the
// programs' messages into events, so there is one wait and no polling).
#pragma once

#include <SDL.h>

#include <memory>
#include <thread>

#include "platform/key_queue.h"
#include "platform/window/sdl_keys.h"
#include "platform/window/window_view.h"
#include "platform/window_protocol.h"

namespace platform {

class WindowApp {
 public:
  WindowApp(int socket, const VideoState& shared);
  // The reader has ended before the window and the video go.
  ~WindowApp();
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;
  // Runs until the last program has ended or the window is closed; the exit status.
  int Run();

 private:
  void StartReader();
  // Ends the reader and frees the messages it pushed that were never taken: after this no
  // event is pushed, so none can wake a window that is going. Called once the event loop has
  // ended: nothing waits for events then, so the reader's last pushes wake no window.
  void StopReader();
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
  Uint32 messageEvent_ = 0;
  std::thread reader_;
  bool keyWanted_ = false;  // a program waits for a key
  bool holding_ = false;    // a fatal screen waits for a key
};

}  // namespace platform
