// A small program on the machine for the whole-process tests. It prints its command tail,
// the clock and every key it reads, and acts on a few keys:
//   g  graphics mode with a colour-12 block at x 100..199, y 50..59; register 12 becomes 0x3E
//   t  text mode with "OK" at row 2, column 3 in attribute 0x1E
//   h  hands over to itself with the tail "handed over"
//   H  hands over to itself with no next tail (so with its own)
//   q  ends with status 0
//   f  a fatal line on the text screen, then ends with status 1
//   n  names the window "PROBE - Coded Items"
//   b  turns the graphics block from colour 12 to 10 and back (a small change)
//   x  turns the cell at row 2, column 6 from green to red and back (a small change in text mode)
// With the tail "busy" it empties the buffer before every read and is busy for a tick after
// every key, as the puzzle programs are while they draw. With the tail "spin" it shows the
// graphics block and then changes it and asks for a key as fast as it can, until q is read.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/machine.h"

namespace {

void Say(const std::string& line) {
  const std::string out = line + "\n";
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::write(1, out.data() + done, out.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

std::string TwoDigits(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  platform::Machine& m = platform::machine();
  m.Boot(argc, argv);
  Say("tail=" + m.CommandTail());
  const platform::TimeOfDay t = m.TimeNow();
  const platform::Date d = m.Today();
  Say("time=" + TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second) + " date=" +
      std::to_string(d.year) + "-" + TwoDigits(d.month) + "-" + TwoDigits(d.day) + " weekday=" +
      std::to_string(d.weekday));
  const bool busy = m.CommandTail() == "busy";
  if (m.CommandTail() == "spin") {
    m.SetVideoMode(platform::kModeSvga16);
    m.SetPaletteRegister(12, 0x3E);
    for (std::uint8_t colour = 12;; colour ^= 12 ^ 10) {
      for (int y = 50; y < 60; ++y) {
        for (int x = 100; x < 200; ++x) m.Pixels()[y * platform::kScreenWidth + x] = colour;
      }
      const auto k = m.KbdPeek();  // the frame goes out first, then the poll
      if (k && k->ch == 'q') m.Exit(0);
      if (k) m.KbdRead();
    }
  }
  bool green = false;
  for (int presses = 0; presses < 1000; ++presses) {
    if (busy) m.KbdFlush();
    const platform::KeyEntry k = m.KbdRead();  // ends the program with status 3 when the script runs out
    const int code = k.ch != 0 ? k.ch : -k.scan;
    Say("key=" + std::to_string(code));
    if (busy) m.SleepUntilTickChange(m.Ticks());
    switch (code) {
      case 'g':
        m.SetVideoMode(platform::kModeSvga16);
        for (int y = 50; y < 60; ++y) {
          for (int x = 100; x < 200; ++x) m.Pixels()[y * platform::kScreenWidth + x] = 12;
        }
        m.SetPaletteRegister(12, 0x3E);
        m.MarkDirty();
        break;
      case 't':
        m.SetVideoMode(platform::kModeText);
        m.Text(2, 3) = {'O', 0x1E};
        m.Text(2, 4) = {'K', 0x1E};
        m.MarkDirty();
        break;
      case 'h':
        m.SetNextTail("handed over");
        m.HandOver("machine_probe");
        Say("hand-over failed");
        m.Exit(1);
      case 'H':
        m.HandOver("machine_probe");
        Say("hand-over failed");
        m.Exit(1);
      case 'q':
        m.Exit(0);
      case 'f': {
        m.SetVideoMode(platform::kModeText);
        const std::string line = "PROBE.EXE cannot be located";
        for (std::size_t i = 0; i < line.size(); ++i) m.Text(12, 10 + static_cast<int>(i)) = {static_cast<std::uint8_t>(line[i]), 0x0C};
        m.ReportFatal(line);
        m.Exit(1);
      }
      case 'b':
        for (int y = 50; y < 60; ++y) {
          for (int x = 100; x < 200; ++x) m.Pixels()[y * platform::kScreenWidth + x] ^= 12 ^ 10;
        }
        break;
      case 'x':
        green = !green;
        m.Text(2, 6) = {' ', static_cast<std::uint8_t>(green ? 0x20 : 0x40)};
        break;
      case 'n':
        m.SetTitle("PROBE - Coded Items");
        break;
      default:
        break;
    }
  }
  m.Exit(0);
}
