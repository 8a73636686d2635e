/*
 * Tests the headless Machine run in process. It covers the two video modes and their reset of
 * screen, palette, overscan and cursor, and the EGA palette codes. It also covers the counted tick
 * count, the clock's fixed or PLAYR_TIME start, the real-time TickClock, and hand-over and exit to
 * the next program. Each Machine test takes the shared machine() and calls BootInProcess first, so
 * earlier tests' state is reset. In process, HandOver and Exit end by throwing ProgramEnd, which
 * the tests catch to read its status, program and tail.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/machine.h"

namespace platform {
namespace {

// Leaves the machine with a changed screen, palette and cursor.
void Scribble(Machine& m) {
  // Sets cell (3,4) to Q in attribute 0x4E, and pixel x 6, y 5 to 9 in the row-major buffer of
  // kScreenWidth bytes per row. It also changes register 2, the overscan and the cursor to (7,8);
  // the tests check which of these a call resets or keeps.
  m.Text(3, 4) = {'Q', 0x4E};
  m.Pixels()[5 * kScreenWidth + 6] = 9;
  m.SetPaletteRegister(2, 0x3F);
  m.SetOverscan(0x11);
  m.SetCursorPos(7, 8);
}

TEST(MachineVideo, ModeSetClearsItsSurfaceAndResetsThePalette) {
  Machine& m = machine();
  m.BootInProcess("");
  Scribble(m);
  // The graphics mode clears the pixels, so Pixel(6, 5) reads 0 after holding 9. All sixteen
  // registers return to kDefaultPalette and the overscan to 0.
  m.SetVideoMode(kModeSvga16);
  EXPECT_EQ(m.BiosMode(), kModeSvga16);
  EXPECT_EQ(m.Pixel(6, 5), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.PaletteRegister(i), kDefaultPalette[i]) << i;
  EXPECT_EQ(m.Overscan(), 0);

  Scribble(m);
  m.SetVideoMode(kModeText);
  EXPECT_EQ(m.BiosMode(), kModeText);
  // Text mode fills every cell with a space in attribute 0x07 and moves the cursor to (0,0).
  for (const TextCell& cell : m.TextSurface()) {
    ASSERT_EQ(cell.ch, ' ');
    ASSERT_EQ(cell.attr, 0x07);
  }
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.PaletteRegister(i), kDefaultPalette[i]) << i;
  EXPECT_EQ(m.Overscan(), 0);
  EXPECT_EQ(m.CursorRow(), 0);
  EXPECT_EQ(m.CursorCol(), 0);
}

TEST(MachineVideo, OtherModesChangeNothing) {
  Machine& m = machine();
  // Any mode number besides the two supported ones is ignored from either current mode, including
  // -1 and values above a byte. Everything Scribble set therefore remains.
  for (int mode : {0x00, 0x01, 0x02, 0x04, 0x07, 0x12, 0x13, 0x6A, 0x83, 0xB7, 0x103, 0x137, -1}) {
    for (std::uint8_t current : {kModeText, kModeSvga16}) {
      m.BootInProcess("");
      m.SetVideoMode(current);
      Scribble(m);
      m.SetVideoMode(mode);
      EXPECT_EQ(m.BiosMode(), current) << mode;
      EXPECT_EQ(m.Text(3, 4).ch, 'Q') << mode;
      EXPECT_EQ(m.Pixel(6, 5), 9) << mode;
      EXPECT_EQ(m.PaletteRegister(2), 0x3F) << mode;
      EXPECT_EQ(m.Overscan(), 0x11) << mode;
      EXPECT_EQ(m.CursorRow(), 7) << mode;
    }
  }
}

TEST(MachineVideo, EgaCodesOfTheDefaultPaletteGiveTheSixteenColours) {
  const std::uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                      0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                      0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(EgaToRgb(kDefaultPalette[i]), expected[i]) << i;
  // The low-intensity bits alone.
  EXPECT_EQ(EgaToRgb(0x20), 0x550000u);
  EXPECT_EQ(EgaToRgb(0x10), 0x005500u);
  EXPECT_EQ(EgaToRgb(0x08), 0x000055u);
}

TEST(MachineTime, EveryReadOfTheTickCountAdvancesItByOne) {
  Machine& m = machine();
  m.BootInProcess("");
  const std::uint32_t first = m.Ticks();
  EXPECT_EQ(first, 1u);  // the count starts at 0 and this read moved it on
  EXPECT_EQ(m.Ticks(), first + 1);
  EXPECT_EQ(m.Ticks(), first + 2);
  // A pause ends at once, whatever tick it was told it saw.
  m.SleepUntilTickChange(m.Ticks());
  m.SleepUntilTickChange(m.Ticks() + 1);
  // A second boot restarts the count at 0, so the next read gives 1 again.
  m.BootInProcess("");
  EXPECT_EQ(m.Ticks(), 1u);
}

TEST(MachineTime, ClockStandsAtNoonOnTheFirstOfJanuary2000) {
  // PLAYR_TIME is removed first so a value left by another test cannot set the clock.
  unsetenv("PLAYR_TIME");
  Machine& m = machine();
  m.BootInProcess("");
  const TimeOfDay t = m.TimeNow();
  EXPECT_EQ(t.hour, 12);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 0);
  EXPECT_EQ(t.hundredths, 0);
  m.Ticks();
  EXPECT_EQ(m.TimeNow().second, 0);  // ticks do not move the clock
  const Date d = m.Today();
  EXPECT_EQ(d.year, 2000);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(d.weekday, 6);  // a Saturday
}

TEST(MachineTime, ClockTimeFromTheEnvironment) {
  struct Case {
    const char* text;
    int h, m, s;
  };
  // Only exact HH:MM:SS with two digits per field, hour 0..23 and minute and second 0..59 is used.
  // Anything else falls back to 12:00:00, such as a one-digit hour, a trailing x, dashes or an
  // empty string.
  const std::vector<Case> cases = {
      {"08:30:15", 8, 30, 15}, {"00:00:00", 0, 0, 0},   {"23:59:59", 23, 59, 59},
      {"24:00:00", 12, 0, 0},  {"12:60:00", 12, 0, 0},  {"12:00:60", 12, 0, 0},
      {"8:30:15", 12, 0, 0},   {"ab:cd:ef", 12, 0, 0},  {"", 12, 0, 0},
      {"08:30:15x", 12, 0, 0}, {"08-30-15", 12, 0, 0},
  };
  Machine& m = machine();
  for (const Case& c : cases) {
    setenv("PLAYR_TIME", c.text, 1);
    // Whatever the boot writes to standard error is captured and dropped, which keeps the test log
    // clear.
    testing::internal::CaptureStderr();
    m.BootInProcess("");
    testing::internal::GetCapturedStderr();
    const TimeOfDay t = m.TimeNow();
    EXPECT_EQ(t.hour, c.h) << c.text;
    EXPECT_EQ(t.minute, c.m) << c.text;
    EXPECT_EQ(t.second, c.s) << c.text;
  }
  // Removed again so later tests start from the default noon.
  unsetenv("PLAYR_TIME");
}

// The bounds come from steady clock readings taken on either side of the tick clock's start and
// read: a test held up by a busy machine only widens them.
TEST(MachineTime, WindowTickClockRunsAtThePcRate) {
  using Steady = std::chrono::steady_clock;
  // At this rate, 300 ms is 5.46 ticks, so at least 5 whole ticks must have passed by the read.
  EXPECT_NEAR(kTicksPerSecond, 18.2065, 0.0001);
  // Converts an elapsed time to whole ticks, rounding down.
  const auto ticksIn = [](Steady::duration d) {
    return static_cast<std::uint32_t>(std::chrono::duration<double>(d).count() * kTicksPerSecond);
  };
  const auto beforeStart = Steady::now();
  const TickClock clock;
  const auto afterStart = Steady::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // five ticks and a half
  const auto beforeRead = Steady::now();
  const std::uint32_t ticks = clock.Ticks();
  const auto afterRead = Steady::now();
  // The lower bound uses the shortest time the clock can have run, from after its start to before
  // the read; the upper bound uses the longest.
  EXPECT_GE(ticks, ticksIn(beforeRead - afterStart));
  EXPECT_LE(ticks, ticksIn(afterRead - beforeStart));
  EXPECT_GE(ticks, 5u);

  // A pause of the time to the next tick ends on a later tick.
  const std::uint32_t before = clock.Ticks();
  // One tick lasts about 54.9 ms, so the wait to the next one lies within 1..56 ms, and sleeping
  // that long must reach a later tick.
  const int ms = clock.MillisecondsToNextTick();
  EXPECT_GE(ms, 1);
  EXPECT_LE(ms, 56);
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  EXPECT_GT(clock.Ticks(), before);
}

TEST(MachinePrograms, HandOverInProcessEndsWithTheProgramAndTail) {
  Machine& m = machine();
  // BootInProcess takes the key script, the command tail and the programs' own directory. The tail
  // bytes reach ProgramEnd unchanged.
  m.BootInProcess("", "03 \xB0XYZ", "/opt/play");
  EXPECT_EQ(m.OwnDirectory(), "/opt/play");
  // A next tail set before HandOver replaces the machine's own tail in the ProgramEnd it throws.
  m.SetNextTail("13 \xB0XYZ");
  try {
    m.HandOver("PLAYR-B.EXE");
    FAIL() << "hand-over returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.program, "PLAYR-B.EXE");
    EXPECT_EQ(end.tail, "13 \xB0XYZ");
  }
}

TEST(MachinePrograms, HandOverWithoutNextTailPassesOnItsOwnTail) {
  Machine& m = machine();
  m.BootInProcess("", "07 \xB0XYZ");
  try {
    m.HandOver("CPU.EXE");
    FAIL() << "hand-over returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.program, "CPU.EXE");
    EXPECT_EQ(end.tail, "07 \xB0XYZ");
  }
}

// Only a plain file name in the programs' own directory can be started.
TEST(MachinePrograms, HandOverRefusesNamesThatLeaveTheDirectory) {
  Machine& m = machine();
  m.BootInProcess("");
  // Empty and dot names, names with a slash and a name holding a NUL byte are refused. HandOver
  // then returns without throwing ProgramEnd.
  for (const std::string& name : {std::string(""), std::string("."), std::string(".."), std::string("../CPU.EXE"),
                                  std::string("/bin/sh"), std::string("sub/CPU.EXE"), std::string("CPU\0.EXE", 8)}) {
    EXPECT_NO_THROW(m.HandOver(name)) << name;
  }
}

TEST(MachinePrograms, ExitInProcessEndsWithItsStatus) {
  Machine& m = machine();
  m.BootInProcess("");
  try {
    // Exit throws ProgramEnd with the given status and an empty program name.
    m.Exit(5);
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 5);
    EXPECT_EQ(end.program, "");
  }
}

TEST(MachinePrograms, BootInProcessStartsFromAFreshMachine) {
  Machine& m = machine();
  // Every kind of state is changed before the second boot: mode, screen, palette, both tails, the
  // tick count and a key brought in by a peek.
  m.BootInProcess("k", "tail");
  m.SetVideoMode(kModeSvga16);
  Scribble(m);
  m.SetNextTail("next");
  m.Ticks();
  m.KbdPeek();
  m.BootInProcess("z");
  EXPECT_EQ(m.BiosMode(), kModeText);
  EXPECT_EQ(m.Text(3, 4).ch, ' ');
  EXPECT_EQ(m.Pixel(6, 5), 0);
  EXPECT_EQ(m.PaletteRegister(2), kDefaultPalette[2]);
  EXPECT_EQ(m.CommandTail(), "");
  EXPECT_EQ(m.NextTail(), "");
  EXPECT_EQ(m.Ticks(), 1u);
  EXPECT_EQ(m.KbdRead().ch, 'z');  // the old script's peeked key is gone
  EXPECT_TRUE(m.InProcess());
}

TEST(MachinePrograms, FatalLineGoesToStandardError) {
  Machine& m = machine();
  m.BootInProcess("");
  testing::internal::CaptureStderr();
  using namespace std::string_literals;
  // The s suffix keeps the NUL inside the string. The expected output shows ReportFatal writes the
  // whole line, NUL included, and adds a newline.
  m.ReportFatal("The solving module PLAYR-B.EXE cannot be located\0!"s);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "The solving module PLAYR-B.EXE cannot be located\0!\n"s);
}

}  // namespace
}  // namespace platform
