/*
 * Counts PC timer ticks from a steady clock and reads the local time of day and date from the
 * system clock. Ticks depend only on the time since the TickClock was built, so clock changes do
 * not move them. ParseClockTime checks only the fixed HH:MM:SS shape and ranges.
 */
#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace platform {

double TickClock::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::uint32_t TickClock::Ticks() const {
  // The count is truncated to whole ticks and wraps modulo 2^32 through the 64-bit cast.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(Elapsed() * kTicksPerSecond));
}

int TickClock::MillisecondsToNextTick() const {
  const double ticks = Elapsed() * kTicksPerSecond;
  // next is the time at which the count next rises; at 10.4 ticks it is 11 / 18.2065, about 0.604
  // s.
  const double next = (std::floor(ticks) + 1.0) / kTicksPerSecond;
  const int ms = static_cast<int>(std::ceil((next - Elapsed()) * 1000.0));
  // Elapsed is read again here, so the tick may already have passed; rounding up and the 1 ms
  // floor keep the result positive.
  return ms < 1 ? 1 : ms;
}

namespace {

std::tm LocalNow(int& hundredths) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // These are milliseconds within the current second, taken from the same instant as t.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  hundredths = static_cast<int>(ms / 10);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

}  // namespace

TimeOfDay LocalTimeNow() {
  int hundredths = 0;
  const std::tm tm = LocalNow(hundredths);
  // tm_sec may be 60 during a leap second; it is held to 59.
  return TimeOfDay{tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59), hundredths};
}

Date LocalToday() {
  int hundredths = 0;
  const std::tm tm = LocalNow(hundredths);
  return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday};
}

std::optional<TimeOfDay> ParseClockTime(std::string_view text) {
  // Any other length, including trailing text, is refused.
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  auto two = [text](std::size_t at) -> int {
    const char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
  };
  const int h = two(0), m = two(3), s = two(6);
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
  return TimeOfDay{h, m, s, 0};
}

}  // namespace platform
