/*
 * Tests key reading against a scripted machine: each boot gives a script of space-separated key
 * tokens, which KbdPeek, KbdFlush and KbdFlushAndWait consume. Ordinary keys come back as their
 * character, and keys whose character is 0 come back as minus the scan code. Waiting after the
 * script runs out throws ProgramEnd with status 3. WaitTicks is checked through the machine's tick
 * counter.
 */
#include <gtest/gtest.h>

#include <string>

#include "lib/keyboard.h"
#include "platform/machine.h"

namespace {

TEST(KeyCodeFromEntry, CharacterOrMinusScanCode) {
  const struct {
    std::uint8_t ch, scan;
    int want;
  } cases[] = {
      {13, 28, 13}, {27, 1, 27}, {'a', 30, 97}, {0, 68, -68}, {0, 72, -72}, {0, 15, -15},
      {0, 45, -45}, {224, 72, 224}, {0, 0, 0}, {0, 255, -255}, {255, 0, 255},
  };
  // Only a zero character selects the scan code: 224 with scan 72 stays 224, and 0 with scan 0
  // gives 0.
  for (const auto& c : cases) EXPECT_EQ(lib::KeyCodeFromEntry(c.ch, c.scan), c.want);
}

struct ScriptCase {
  const char* token;
  int code;
};

TEST(Keyboard, ScriptedKeysArriveAsKeyCodes) {
  const ScriptCase cases[] = {
      {"Enter", 13},          {"Esc", 27},          {"a", 97},           {"F10", -68},
      {"Up", -72},            {"S-Tab", -15},       {"A-X", -45},        {"F1", -59},
      {"F11", -133},          {"F12", -134},        {"C-Up", -141},      {"C-Down", -145},
      {"C-PgUp", -132},       {"A-Up", -152},       {"A-Down", -160},    {"A-Left", -155},
      {"A-Right", -157},      {"A-1", -120},        {"A-9", -128},       {"Del", -83},
      {"Bksp", 8},            {"Tab", 9},           {"Space", 32},       {"#176", 176},
      {"A-H", lib::kKeyAltH}, {"A-M", lib::kKeyAltM}, {"C-End", lib::kKeyCtrlEnd},
  };
  for (const auto& c : cases) {
    // Each case reboots with its token as the whole script, so it is the only key to read.
    platform::machine().BootInProcess(c.token);
    EXPECT_EQ(lib::KbdFlushAndWait(), c.code) << c.token;
  }
}

TEST(Keyboard, PeekLeavesTheKeyWaiting) {
  platform::machine().BootInProcess("x y");
  EXPECT_EQ(lib::KbdPeek(), 'x');
  EXPECT_EQ(lib::KbdPeek(), 'x');
  // The waiting key is discarded, the next one is waited for.
  EXPECT_EQ(lib::KbdFlushAndWait(), 'y');
  EXPECT_THROW(lib::KbdFlushAndWait(), platform::ProgramEnd);  // the script has run out
}

TEST(Keyboard, FlushDropsTheWaitingKeyOnly) {
  platform::machine().BootInProcess("a b c");
  EXPECT_EQ(lib::KbdPeek(), 'a');
  lib::KbdFlush();
  EXPECT_EQ(lib::KbdFlushAndWait(), 'b');  // keys still to come are not lost
  EXPECT_EQ(lib::KbdPeek(), 'c');
}

TEST(Keyboard, PeekWithoutKeysIsZero) {
  platform::machine().BootInProcess("");
  EXPECT_EQ(lib::KbdPeek(), 0);
  lib::KbdFlush();
  try {
    lib::KbdFlushAndWait();
    FAIL() << "waiting with no keys left must end the program";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.status, 3);
  }
}

TEST(WaitTicks, CountsTickChanges) {
  platform::machine().BootInProcess("");
  platform::Machine& m = platform::machine();
  // Zero and negative counts return without waiting.
  for (int n : {0, -5}) {
    const std::uint32_t before = m.Ticks();
    lib::WaitTicks(n);
    EXPECT_EQ(m.Ticks(), before + 1) << n;  // returned at once: only the two reads here
  }
  // For positive n, at least n ticks must pass before WaitTicks returns.
  for (int n : {1, 18}) {
    const std::uint32_t before = m.Ticks();
    lib::WaitTicks(n);
    EXPECT_GE(m.Ticks() - before, static_cast<std::uint32_t>(n)) << n;
  }
}

}  // namespace
