// The window of a session under a virtual X server: machine_probe runs as a program would,
// its window program shows it, and the test types into the window and reads it back.
#include <X11/keysym.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "event_wait.h"
#include "platform/video_state.h"
#include "keyboard_focus.h"
#include "probe_process.h"
#include "virtual_display.h"
// After gtest, whose names X's macros (None) would otherwise take.
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using window_test::kEventWait;
using window_test::Probe;
using window_test::VirtualDisplay;

constexpr const char* kProbeTitle = "machine_probe";
constexpr std::uint32_t kYellow = 0xFFFF55;  // what the probe's block shows

class WindowSession : public testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = new VirtualDisplay(); }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override {
    if (!VirtualDisplay::Installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
    ASSERT_TRUE(display_->ok()) << display_->failure();
  }
  void TearDown() override {
    // The next test must not find this test's window still closing.
    if (display_->ok()) {
      EXPECT_EQ(EndStarted(window_), 0);
    }
  }
  VirtualDisplay& X() { return *display_; }

  // Waits until no probe window is shown; the number still shown.
  int WaitForNoWindow() {
    const auto until = Clock::now() + kEventWait;
    while (X().CountWindows(kProbeTitle) > 0 && Clock::now() < until) std::this_thread::sleep_for(5ms);
    return X().CountWindows(kProbeTitle);
  }

  // Ends a session by closing its window if its program still runs, and checks how it ended:
  // the program with `expectedStatus_` (0 when it was still running), the window program with
  // 0, and nothing on standard error but `expectedErr_`.
  void EndSession(Probe& probe, Window w) {
    if (!probe.ended()) {
      if (w != 0) X().Close(w);
      EXPECT_EQ(probe.WaitForEnd(kEventWait), 0);
    } else {
      EXPECT_EQ(probe.WaitForEnd(0ms), expectedStatus_);
    }
    EXPECT_EQ(probe.WaitForWindowProgramEnd(kEventWait), 0) << "window program " << probe.windowProgram();
    EXPECT_EQ(probe.err, expectedErr_);
  }

  // Ends the session Start began, closing its window `w` if its program still runs (see
  // EndSession), and waits for the window to go; the number of probe windows still shown.
  int EndStarted(Window w) {
    if (probe_) EndSession(*probe_, w);
    probe_.reset();
    return WaitForNoWindow();
  }

  // A probe with its window up and holding the keyboard (its first key wait has shown the
  // blank text screen, and it has read the keys that tell it has the keyboard). The session
  // is ended and checked when the test ends.
  std::pair<Probe*, Window> Start(const std::string& tail = "") {
    probe_ = std::make_unique<Probe>(X().name(), tail);
    window_ = window_test::WaitForKeyboard(X(), *probe_, kProbeTitle, kEventWait).value_or(0);
    probe_->FindWindowProgram();
    return {probe_.get(), window_};
  }

  static VirtualDisplay* display_;
  std::unique_ptr<Probe> probe_;
  Window window_ = 0;
  int expectedStatus_ = 0;
  std::string expectedErr_;
};

VirtualDisplay* WindowSession::display_ = nullptr;

TEST_F(WindowSession, FirstWindowIsTheLargestFourByThreeAndGraphicsKeepIt) {
  auto [probe, w] = Start();
  ASSERT_NE(w, 0u);
  XWindowAttributes a{};
  XGetWindowAttributes(X().dpy(), w, &a);
  EXPECT_EQ(a.width, 1280);  // 1280 x 1024 screen, no window manager
  EXPECT_EQ(a.height, 960);
  X().Type(w, 'g');
  // The block at x 100..199, y 50..59 of 1024 x 768, scaled by 1.25.
  EXPECT_TRUE(X().WaitForPixel(w, 185, 68, kYellow, kEventWait));
  XGetWindowAttributes(X().dpy(), w, &a);
  EXPECT_EQ(a.width, 1280);
  EXPECT_EQ(a.height, 960);
  X().Type(w, 'q');
  EXPECT_EQ(probe->WaitForEnd(kEventWait), 0);
  // The window closes with the last program.
  EXPECT_EQ(WaitForNoWindow(), 0);
}

// Closing the window while the program waits for a key: the program finds the window gone and
// ends, and nothing is printed (the end is checked when the test ends).
TEST_F(WindowSession, ClosingTheWindowEndsTheSessionQuietly) {
  auto [probe, w] = Start();
  ASSERT_NE(w, 0u);
  X().Close(w);
  EXPECT_EQ(probe->WaitForEnd(kEventWait), 0);
  EXPECT_EQ(WaitForNoWindow(), 0);
}

// Closing the window while the program sends frames and asks for keys as fast as it can, in
// sessions one after another: each ends quietly, whatever the window program was doing when
// the close came.
TEST_F(WindowSession, ClosingTheWindowWhileTheProgramDrawsEndsQuietlyEveryTime) {
  constexpr std::uint32_t kGreen = 0x55FF55;
  for (int session = 0; session < 40; ++session) {
    SCOPED_TRACE("session " + std::to_string(session));
    Probe probe(X().name(), "spin");
    const auto w = X().WaitForWindow(kProbeTitle, kEventWait);
    ASSERT_TRUE(w.has_value());
    probe.FindWindowProgram();
    // Frames are coming: the block shows in either colour.
    bool drawing = false;
    for (const auto until = Clock::now() + kEventWait; !drawing && Clock::now() < until;) {
      const std::uint32_t rgb = X().PixelAt(*w, 185, 68);
      drawing = rgb == kYellow || rgb == kGreen;
      if (!drawing) std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(drawing);
    // The close comes a little later each session, so that it meets the window program at
    // other points of its loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(session % 7));
    EndSession(probe, *w);
    ASSERT_EQ(WaitForNoWindow(), 0);
    if (HasFailure()) break;
  }
}

// Closing the window while one program hands over to the next, at moments from right after the
// key to after the next program's first frame: the program that takes over finds the window
// gone, before or after its first word to the window program, and ends as a program whose
// window is closed ends.
TEST_F(WindowSession, ClosingTheWindowDuringAHandOverEndsQuietly) {
  // How long a hand-over takes here, from the key to the next program's blank screen; this
  // session is closed after that frame.
  Window w = Start().second;
  ASSERT_NE(w, 0u);
  X().Type(w, 'g');
  ASSERT_TRUE(X().WaitForPixel(w, 185, 68, kYellow, kEventWait));
  const auto handOver = X().KeyToPixel(w, 'h', 185, 68, 0x000000, kEventWait);
  ASSERT_TRUE(handOver.has_value());
  std::printf("hand-over to the first frame: %.1f ms\n", *handOver);
  ASSERT_EQ(EndStarted(w), 0);

  constexpr int kSessions = 24;
  for (int session = 0; session < kSessions; ++session) {
    SCOPED_TRACE("session " + std::to_string(session));
    w = Start().second;
    ASSERT_NE(w, 0u);
    const auto after = std::chrono::duration<double, std::milli>(*handOver * 1.25 * session / (kSessions - 1));
    std::this_thread::sleep_until(X().Type(w, 'h') + std::chrono::duration_cast<Clock::duration>(after));
    X().Close(w);
    ASSERT_EQ(EndStarted(0), 0);
    if (HasFailure()) break;
  }
}

// A window program whose socket to the programs is not open ends at once, as when the programs
// have ended, instead of waiting on it for ever.
TEST_F(WindowSession, WindowProgramWithoutItsSocketEnds) {
  const int shared = memfd_create("video", 0);
  ASSERT_GE(shared, 0);
  ASSERT_EQ(ftruncate(shared, sizeof(platform::VideoState)), 0);
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(shared, 3);
    dup2(err[1], 2);
    close_range(4, ~0U, 0);  // descriptor 99 among those closed
    setenv("DISPLAY", X().name().c_str(), 1);
    execl(WINDOW_PROGRAM, "playr-window", "99", "3", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(err[1]);
  close(shared);
  ASSERT_GT(pid, 0);
  const std::optional<int> status = window_test::Reap(pid, kEventWait);
  if (!status) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  std::string said;
  char buf[512];
  for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
  close(err[0]);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(said, "");
  EXPECT_EQ(X().CountWindows("PLAYR"), 0);  // the window program's own title
}

// The probe empties the buffer before each read and is busy for a tick after each key: keys
// typed meanwhile wait in the window program.
TEST_F(WindowSession, NoKeyTypedIsLostWhileTheProgramIsBusy) {
  auto [probe, w] = Start("busy");
  ASSERT_NE(w, 0u);
  const std::string keys = "abcdeijklm";  // none the probe acts on
  for (char c : keys) {
    X().Type(w, static_cast<unsigned long>(c));
    std::this_thread::sleep_for(20ms);
  }
  std::string expected;
  for (char c : keys) expected += "key=" + std::to_string(c) + "\n";
  EXPECT_TRUE(probe->WaitForOutput(expected, kEventWait)) << probe->out;
}

TEST_F(WindowSession, EnhancedKeysArriveAsTheirBiosEntries) {
  auto [probe, w] = Start();
  ASSERT_NE(w, 0u);
  struct Key {
    unsigned long sym;
    std::initializer_list<unsigned long> held;
    int code;
  };
  const Key keys[] = {
      {XK_F11, {}, -133},          {XK_F12, {}, -134},           {XK_Tab, {}, 9},
      {XK_Tab, {XK_Shift_L}, -15}, {XK_Return, {}, 13},          {XK_Escape, {}, 27},
      {XK_Left, {XK_Alt_L}, -155}, {XK_Home, {XK_Control_L}, -119}, {XK_Right, {XK_Control_L}, -116},
      {XK_Next, {XK_Alt_L}, -161}, {XK_x, {XK_Alt_L}, -45},     {XK_F1, {}, -59},
  };
  std::string expected;
  for (const Key& k : keys) {
    X().Type(w, k.sym, k.held);
    expected += "key=" + std::to_string(k.code) + "\n";
  }
  EXPECT_TRUE(probe->WaitForOutput(expected, kEventWait)) << probe->out;
}

TEST_F(WindowSession, HandOverKeepsTheWindowAndTheProgramNamesIt) {
  auto [probe, w] = Start();
  ASSERT_NE(w, 0u);
  X().Type(w, 'n');
  const auto until = Clock::now() + kEventWait;
  while (X().Title(w) != "PROBE - Coded Items" && Clock::now() < until) std::this_thread::sleep_for(2ms);
  EXPECT_EQ(X().Title(w), "PROBE - Coded Items");
  X().Type(w, 'g');
  ASSERT_TRUE(X().WaitForPixel(w, 185, 68, kYellow, kEventWait));

  // The next program starts on a blank text screen in the same window.
  const auto handedOver = X().KeyToPixel(w, 'h', 185, 68, 0x000000, kEventWait);
  ASSERT_TRUE(handedOver.has_value());
  const double ms = *handedOver;
  RecordProperty("handover_ms", std::to_string(ms));
  std::printf("hand-over to the first frame: %.1f ms\n", ms);
  EXPECT_TRUE(probe->WaitForOutput("tail=handed over\n", kEventWait));
  EXPECT_EQ(X().Title(w), kProbeTitle);  // the new program's own name
  EXPECT_EQ(X().CountWindows(kProbeTitle), 1);
  XWindowAttributes a{};
  EXPECT_TRUE(XGetWindowAttributes(X().dpy(), w, &a));
  EXPECT_EQ(a.width, 1280);
}

// Every key press reaches its frame read back from the virtual screen: small changes (the block
// changes colour, a text cell changes colour) and whole new screens (text mode to graphics and
// back). The time from the key going down to its frame is printed and recorded, not judged:
// it says how busy the machine is as much as how quick the window is. The pixel is read back
// while the key is typed too, so that a frame that comes before the key is up is counted as
// soon as it shows.
TEST_F(WindowSession, EveryKeyPressReachesItsFrame) {
  auto [probe, w] = Start();
  ASSERT_NE(w, 0u);
  std::vector<double> small, text, whole;
  auto time = [&, window = w](std::vector<double>& into, char key, int x, int y, std::uint32_t rgb) {
    const auto ms = X().KeyToPixel(window, static_cast<unsigned long>(key), x, y, rgb, kEventWait);
    if (ms) into.push_back(*ms);
    return ms.has_value();
  };
  // The block at x 100..199, y 50..59 of 1024 x 768, scaled by 1.25; the text cell at row 2,
  // column 6 of 640 x 400, scaled by 2 across and 2.4 down.
  constexpr std::uint32_t kGreen = 0x55FF55, kTextGreen = 0x00AA00, kTextRed = 0xAA0000;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(time(whole, 'g', 185, 68, kYellow));
    for (int j = 0; j < 3; ++j) {
      ASSERT_TRUE(time(small, 'b', 185, 68, kGreen));
      ASSERT_TRUE(time(small, 'b', 185, 68, kYellow));
    }
    ASSERT_TRUE(time(whole, 't', 185, 68, 0x000000));
    for (int j = 0; j < 3; ++j) {
      ASSERT_TRUE(time(text, 'x', 103, 95, kTextGreen));
      ASSERT_TRUE(time(text, 'x', 103, 95, kTextRed));
    }
  }
  auto report = [](const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const double median = v[v.size() / 2];
    std::printf("key press to frame, %s: median %.2f ms, min %.2f, 90th percentile %.2f, max %.2f (%zu presses)\n",
                what, median, v.front(), v[v.size() * 9 / 10], v.back(), v.size());
    RecordProperty(std::string("key_to_frame_") + what + "_ms", std::to_string(median));
  };
  report("small", small);
  report("text", text);
  report("whole", whole);
}

// A window made wider than 4:3 and smaller than the screen: the picture keeps its shape in
// the middle with bars beside it, and later small changes land where the picture now is.
TEST_F(WindowSession, ResizedWindowKeepsTheShapeAndTakesSmallChanges) {
  auto [probe, w] = Start();
  ASSERT_NE(w, 0u);
  X().Type(w, 'g');
  ASSERT_TRUE(X().WaitForPixel(w, 185, 68, kYellow, kEventWait));
  XResizeWindow(X().dpy(), w, 1000, 600);
  XSync(X().dpy(), False);
  // The picture is 800 x 600 from x 100: the block's middle, x 150 y 55 of 1024 x 768, is at
  // window x 217, y 43.
  EXPECT_TRUE(X().WaitForPixel(w, 217, 43, kYellow, kEventWait));
  EXPECT_EQ(X().PixelAt(w, 185, 68), 0x000000u);
  EXPECT_EQ(X().PixelAt(w, 50, 43), 0x000000u);   // bar
  EXPECT_EQ(X().PixelAt(w, 950, 43), 0x000000u);  // bar
  X().Type(w, 'b');
  EXPECT_TRUE(X().WaitForPixel(w, 217, 43, 0x55FF55, kEventWait));
  X().Type(w, 'q');
  EXPECT_EQ(probe->WaitForEnd(kEventWait), 0);
}

TEST_F(WindowSession, WindowProgramIsIdleWhileThePlayerThinks) {
  auto [probe, w] = Start();
  ASSERT_NE(w, 0u);
  const pid_t window = probe->windowProgram();
  ASSERT_GT(window, 0);
  auto cpuTicks = [window] {
    std::ifstream stat("/proc/" + std::to_string(window) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
      if (i == 14) utime = std::stol(field);
      if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
  };
  const long before = cpuTicks();
  std::this_thread::sleep_for(2s);
  const long used = cpuTicks() - before;
  std::printf("window program CPU while idle: %ld ticks in 2 s\n", used);
  EXPECT_LE(used, 1);
}

TEST_F(WindowSession, FatalLineStaysOnScreenUntilAKey) {
  auto [probe, w] = Start();
  ASSERT_NE(w, 0u);
  X().Type(w, 'f');
  // Row 12 in light red from column 10 (text 640 x 400 scaled to 1280 x 960).
  auto red = [&, window = w] {
    const int top = 12 * 16 * 960 / 400, height = 16 * 960 / 400, left = 10 * 16, width = 10 * 16;
    XImage* img = XGetImage(X().dpy(), window, left, top, width, height, AllPlanes, ZPixmap);
    if (img == nullptr) return false;
    bool any = false;
    for (int y = 0; y < height && !any; ++y) {
      for (int x = 0; x < width && !any; ++x) any = (XGetPixel(img, x, y) & 0xFFFFFF) == 0xFF5555;
    }
    XDestroyImage(img);
    return any;
  };
  // Waited for as an event: a busy machine may be slow to show it.
  bool shown = red();
  for (const auto until = Clock::now() + kEventWait; !shown && Clock::now() < until; shown = red()) {
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(shown);
  // Shown, it stays while no key comes.
  EXPECT_FALSE(probe->WaitForEnd(700ms).has_value());
  ASSERT_EQ(X().CountWindows(kProbeTitle), 1);
  EXPECT_TRUE(red());
  expectedStatus_ = 1;
  expectedErr_ = "PROBE.EXE cannot be located\n";
  X().Type(w, XK_space);
  EXPECT_EQ(probe->WaitForEnd(kEventWait), 1);
}

// No X server: the program says so at once instead of running where nobody sees it.
TEST(WindowWithoutDisplay, EndsAtOnceWithOneLine) {
  Probe probe("", "");
  const auto status = probe.WaitForEnd(kEventWait);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 1);
  EXPECT_NE(probe.err.find("no display was found"), std::string::npos) << probe.err;
  EXPECT_NE(probe.err.find("PLAYR_HEADLESS=1"), std::string::npos) << probe.err;
  EXPECT_EQ(std::count(probe.err.begin(), probe.err.end(), '\n'), 1) << probe.err;
}

}  // namespace
