// Key presses of the window as BIOS keyboard entries, into the window program's queue.
// One key press is one entry: a window system that reports Alt+X both as a key and as
// typed text "x" still gives the one key Alt-X.
#pragma once

#include <SDL.h>

#include "platform/key_queue.h"

namespace platform {

class SdlKeys {
 public:
  explicit SdlKeys(KeyQueue& queue) : queue_(queue) {}

  // A key or text event; every other event ends the text that belongs to the last key.
  void Handle(const SDL_Event& e);

 private:
  void KeyDown(const SDL_KeyboardEvent& k);
  void TextInput(const SDL_TextInputEvent& t);
  void DropText();

  KeyQueue& queue_;
  bool dropText_ = false;  // a key already taken may still arrive as text: drop that text
};

}  // namespace platform
