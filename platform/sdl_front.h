// The window: the screen scaled to the window in a 4:3 frame, keys from the keyboard.
// It shows a frame only when the screen has changed, and it sleeps in the window system's
// event wait whenever the program waits.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/front_end.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace platform {

class SdlFrontEnd final : public FrontEnd {
 public:
  SdlFrontEnd() = default;
  ~SdlFrontEnd() override;

  void PumpKeys(Machine& m, bool wait) override;
  void BeforeFlush(Machine& m) override;
  std::uint32_t Ticks() override { return clock_.Ticks(); }
  void SleepUntilTickChange(Machine& m, std::uint32_t seen) override;
  TimeOfDay TimeNow() override { return LocalTimeNow(); }
  Date Today() override { return LocalToday(); }
  void Shutdown() override;

 private:
  void Open(const Machine& m);  // the window appears the first time the program waits
  void PresentIfNeeded(Machine& m);
  void DrainEvents(Machine& m);
  void WaitForEvent(Machine& m, int milliseconds);
  void Handle(Machine& m, const SDL_Event& e);
  void KeyDown(Machine& m, const SDL_KeyboardEvent& k);
  void TextInput(Machine& m, const SDL_Event& e);
  void DropText();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  bool exposed_ = false;   // the window needs a frame whatever the machine holds
  bool dropText_ = false;  // a key already taken may still arrive as text: drop that text
  std::vector<std::uint32_t> argb_;
  TickClock clock_;
};

}  // namespace platform
