// The window as a program sees it: the video state sits in a memory block shared with the
// window program (playr-window), which shows it when asked and queues the key presses. The
// first program of a session starts the window program the first time it waits; the block
// and the socket to the window program pass on to the next program at a hand-over, so one
// window lasts the whole session, and it closes when the last program ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/front_end.h"
#include "platform/window_protocol.h"

namespace platform {

class WindowFrontEnd final : public FrontEnd {
 public:
  // Takes over the window of the program before this one, or makes a new shared block.
  WindowFrontEnd();
  ~WindowFrontEnd() override;
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  void PumpKeys(Machine& m, bool wait) override;
  std::uint32_t Ticks() override { return clock_.Ticks(); }
  void SleepUntilTickChange(Machine& m, std::uint32_t seen) override;
  TimeOfDay TimeNow() override { return LocalTimeNow(); }
  Date Today() override { return LocalToday(); }
  VideoState* SharedVideo() override { return video_; }
  void FatalShown() override { hold_ = true; }
  void BeforeExit(Machine& m) override;
  std::vector<int> HandOverDescriptors() override;

 private:
  bool AttachInherited();
  void CreateShared();
  void StartWindowProgram(const Machine& m);
  void Connect(Machine& m);
  void Present(Machine& m, bool always);
  void Send(const WindowMessage& msg);
  WindowMessage Receive();

  int socket_ = -1;
  int shared_ = -1;
  VideoState* video_ = nullptr;
  bool connected_ = false;  // this program has been answered kReady
  bool hold_ = false;       // a fatal line stands on the screen
  TickClock clock_;
};

}  // namespace platform
