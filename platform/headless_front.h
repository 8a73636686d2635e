// The headless machine: keys from a key script, time standing still but for the tick count,
// which every read advances by one.
#pragma once

#include "platform/front_end.h"
#include "platform/key_script.h"

namespace platform {

class HeadlessFrontEnd final : public FrontEnd {
 public:
  HeadlessFrontEnd(KeyScript script, TimeOfDay time) : script_(std::move(script)), time_(time) {}

  void PumpKeys(Machine& m, bool wait) override;
  std::uint32_t Ticks() override { return ++ticks_; }
  void SleepUntilTickChange(Machine& m, std::uint32_t seen) override;
  TimeOfDay TimeNow() override { return time_; }
  Date Today() override { return Date{2000, 1, 1, 6}; }

  // 12:00:00.00 unless PLAYR_TIME=HH:MM:SS says otherwise.
  static TimeOfDay TimeFromEnvironment();

 private:
  KeyScript script_;
  TimeOfDay time_;
  std::uint32_t ticks_ = 0;
};

}  // namespace platform
