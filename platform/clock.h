// Time sources: the timer tick at the PC's rate and the time of day.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/machine.h"

namespace platform {

// The 8253 timer's 1193182 Hz divided by 65536.
inline constexpr double kTicksPerSecond = 1193182.0 / 65536.0;

// Tick count from a steady clock, counted from construction.
class TickClock {
 public:
  TickClock() : start_(std::chrono::steady_clock::now()) {}
  std::uint32_t Ticks() const;
  // Milliseconds until the count next changes (at least 1).
  int MillisecondsToNextTick() const;

 private:
  double Elapsed() const;
  std::chrono::steady_clock::time_point start_;
};

TimeOfDay LocalTimeNow();
Date LocalToday();

// "HH:MM:SS" (two digits each, a valid time of day).
std::optional<TimeOfDay> ParseClockTime(std::string_view text);

}  // namespace platform
