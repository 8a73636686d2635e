#include "virtual_display.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "event_wait.h"
#include "probe_process.h"

namespace window_test {

namespace {

// How long a typed key stays down, and the gap after an event before the next one of the same
// key: long enough for the server's clock to move on, far shorter than its delay before a held
// key repeats.
constexpr std::chrono::milliseconds kKeyGap{3};

// A window that has just gone is no reason to end the test program.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The last lines a program wrote to the file, as the end of a message.
std::string LastWords(const std::string& path) {
  constexpr std::size_t kLines = 10;
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    lines.push_back(line);
    if (lines.size() > kLines) lines.erase(lines.begin());
  }
  if (lines.empty()) return "; it wrote nothing on standard error";
  std::string words = "; its last words on standard error:";
  for (const std::string& line : lines) {
    words += "\n    ";
    words += line;
  }
  return words;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
  XSetErrorHandler(IgnoreXError);
  char dir[] = "/tmp/playr-x-XXXXXX";
  if (mkdtemp(dir) == nullptr) {
    failure_ = "Xvfb does not start: no temporary folder for its output";
    return;
  }
  dir_ = dir;
  const std::string errors = dir_ + "/Xvfb.stderr";
  int ready[2];
  if (pipe(ready) != 0) {
    failure_ = "Xvfb does not start: no pipe for its display number";
    return;
  }
  const std::string fd = std::to_string(ready[1]);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    dup2(open("/dev/null", O_RDWR), 1);
    dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    // The server's own fonts only: a window manager's title font is there without font packages.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-fp", "built-ins", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    perror("Xvfb cannot be run");
    _exit(127);
  }
  close(ready[1]);
  if (pid_ < 0) {
    close(ready[0]);
    failure_ = "Xvfb does not start: no process for it";
    return;
  }
  // Xvfb writes its display number once it takes connections.
  std::string number;
  pollfd p{ready[0], POLLIN, 0};
  int polled = 0;
  while ((polled = poll(&p, 1, static_cast<int>(std::chrono::milliseconds(kStartWait).count()))) > 0) {
    char c;
    if (read(ready[0], &c, 1) != 1 || c == '\n') break;
    number.push_back(c);
  }
  close(ready[0]);
  const bool waitRanOut = polled == 0;
  if (!number.empty() && !waitRanOut) {
    name_ = ":" + number;
    dpy_ = XOpenDisplay(name_.c_str());
    if (dpy_ != nullptr) return;
  }

  // Why not, in Xvfb's own words as far as it wrote any.
  std::string how;
  if (waitRanOut) {
    how = "the start wait of " + std::to_string(kStartWait.count()) + " s ran out, with Xvfb still running";
  } else if (!name_.empty()) {
    how = "it took display " + name_ + ", which does not open";
  } else if (const std::optional<int> status = Reap(pid_, kEventWait)) {
    pid_ = -1;
    how = *status < 0 ? "it was ended by a signal" : "it ended with status " + std::to_string(*status);
  } else {
    how = "it closed the pipe for its display number and runs on";
  }
  failure_ = "Xvfb does not start: " + how + LastWords(errors);
}

VirtualDisplay::~VirtualDisplay() {
  if (dpy_ != nullptr) XCloseDisplay(dpy_);
  if (wmPid_ > 0) {
    kill(wmPid_, SIGTERM);
    waitpid(wmPid_, nullptr, 0);
  }
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

bool VirtualDisplay::Installed(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "";
  for (std::size_t begin = 0; begin <= dirs.size();) {
    std::size_t end = dirs.find(':', begin);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(begin, end - begin);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    begin = end + 1;
  }
  return false;
}

namespace {

// A panel along the bottom, so that the area left for windows is smaller than the screen.
constexpr const char* kJwmConfig = R"(<?xml version="1.0"?>
<JWM>
  <Tray x="0" y="-1" height="30" autohide="off"><TaskList/></Tray>
</JWM>
)";

// The server's own font; windows placed where they ask; SDL marks its window transient for
// the root, which twm leaves without a title bar unless told otherwise.
constexpr const char* kTwmConfig = R"(TitleFont "fixed"
MenuFont "fixed"
IconFont "fixed"
ResizeFont "fixed"
IconManagerFont "fixed"
RandomPlacement
UsePPosition "on"
DecorateTransients
NoGrabServer
)";

}  // namespace

bool VirtualDisplay::RootHas(const char* property) {
  const Atom atom = XInternAtom(dpy_, property, True);
  if (atom == 0) return false;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const bool has = XGetWindowProperty(dpy_, DefaultRootWindow(dpy_), atom, 0, 0, False, AnyPropertyType, &type,
                                      &format, &count, &after, &data) == Success &&
                   type != 0;
  if (data != nullptr) XFree(data);
  return has;
}

bool VirtualDisplay::StartWindowManager(const std::string& name) {
  if (!ok() || wmPid_ > 0) return false;
  const std::string config = dir_ + "/" + name + "rc";
  std::ofstream(config) << (name == "jwm" ? kJwmConfig : kTwmConfig);
  wmPid_ = fork();
  if (wmPid_ == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    setenv("DISPLAY", name_.c_str(), 1);
    execlp(name.c_str(), name.c_str(), "-f", config.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (wmPid_ < 0) return false;
  // A window manager is one that has taken the redirection of the root's children; jwm has
  // ended its start-up once it tells the area its panel leaves (twm tells nothing).
  const auto until = std::chrono::steady_clock::now() + kStartWait;
  do {
    XWindowAttributes a{};
    if (XGetWindowAttributes(dpy_, DefaultRootWindow(dpy_), &a) && (a.all_event_masks & SubstructureRedirectMask) &&
        (name != "jwm" || RootHas("_NET_WORKAREA"))) {
      return true;
    }
    if (waitpid(wmPid_, nullptr, WNOHANG) == wmPid_) {
      wmPid_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

std::string VirtualDisplay::Title(Window w) {
  char* name = nullptr;
  std::string title;
  if (XFetchName(dpy_, w, &name) && name != nullptr) title = name;
  if (name != nullptr) XFree(name);
  return title;
}

namespace {

// The windows of the screen, the ones inside a window manager's frames too.
void AllWindows(Display* dpy, Window w, int depth, std::vector<Window>& out) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) return;
  const std::vector<Window> these(children, children + n);
  if (children != nullptr) XFree(children);
  for (Window c : these) {
    out.push_back(c);
    if (depth < 4) AllWindows(dpy, c, depth + 1, out);
  }
}

std::vector<Window> TopLevel(Display* dpy) {
  std::vector<Window> out;
  AllWindows(dpy, DefaultRootWindow(dpy), 0, out);
  return out;
}

bool Viewable(Display* dpy, Window w) {
  XWindowAttributes a{};
  return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable;
}

}  // namespace

int VirtualDisplay::CountWindows(const std::string& title) {
  int n = 0;
  for (Window w : TopLevel(dpy_)) n += Viewable(dpy_, w) && Title(w) == title;
  return n;
}

std::optional<Window> VirtualDisplay::FindWindow(const std::string& title) {
  for (Window w : TopLevel(dpy_)) {
    if (Viewable(dpy_, w) && Title(w) == title) return w;
  }
  return std::nullopt;
}

std::optional<Window> VirtualDisplay::WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  do {
    if (auto w = FindWindow(title)) return w;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < until);
  return std::nullopt;
}

void VirtualDisplay::Key(unsigned long keysym, bool down) {
  XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, keysym), down ? True : False, CurrentTime);
  XSync(dpy_, False);
}

void VirtualDisplay::Press(unsigned long keysym, bool down) {
  Key(keysym, down);
  // A release and a press of one key at the same server time read as auto-repeat.
  std::this_thread::sleep_for(kKeyGap);
}

std::chrono::steady_clock::time_point VirtualDisplay::Type(Window w, unsigned long keysym,
                                                          std::initializer_list<unsigned long> held,
                                                          const std::function<bool()>& meanwhile) {
  (void)w;
  // Each event on its own, as fingers do: modifiers are down before the key goes down.
  for (unsigned long m : held) Press(m, true);
  bool done = !meanwhile;
  auto watch = [&](std::chrono::steady_clock::time_point until) {
    while (!done && std::chrono::steady_clock::now() < until) {
      done = meanwhile();
      if (!done) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::this_thread::sleep_until(until);
  };
  // From before the key is sent: the server passes the key on to the window before it answers
  // the sync, so a clock read after that would miss part of the way.
  const auto pressed = std::chrono::steady_clock::now();
  Key(keysym, true);
  watch(pressed + kKeyGap);
  Key(keysym, false);
  watch(std::chrono::steady_clock::now() + kKeyGap);
  for (unsigned long m : held) Press(m, false);
  return pressed;
}

std::optional<double> VirtualDisplay::KeyToPixel(Window w, unsigned long keysym, int x, int y, std::uint32_t rgb,
                                                 std::chrono::milliseconds timeout) {
  std::optional<std::chrono::steady_clock::time_point> shown;
  auto look = [&] {
    if (PixelAt(w, x, y) == rgb) shown = std::chrono::steady_clock::now();
    return shown.has_value();
  };
  const auto pressed = Type(w, keysym, {}, look);
  if (!shown && WaitForPixel(w, x, y, rgb, timeout, std::chrono::microseconds(100))) {
    shown = std::chrono::steady_clock::now();
  }
  if (!shown) return std::nullopt;
  return std::chrono::duration<double, std::milli>(*shown - pressed).count();
}

void VirtualDisplay::Close(Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy_, w, False, NoEventMask, &e);
  XSync(dpy_, False);
}

std::uint32_t VirtualDisplay::PixelAt(Window w, int x, int y) {
  XImage* img = XGetImage(dpy_, w, x, y, 1, 1, AllPlanes, ZPixmap);
  if (img == nullptr) return 0xFFFFFFFFu;
  const auto v = static_cast<std::uint32_t>(XGetPixel(img, 0, 0)) & 0xFFFFFF;
  XDestroyImage(img);
  return v;
}

bool VirtualDisplay::WaitForPixel(Window w, int x, int y, std::uint32_t rgb, std::chrono::milliseconds timeout,
                                  std::chrono::microseconds every) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  do {
    if (PixelAt(w, x, y) == rgb) return true;
    std::this_thread::sleep_for(every);
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

}  // namespace window_test
