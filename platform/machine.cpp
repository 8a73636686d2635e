/*
 * Implements the Machine: video services that write into the current VideoState and set dirty_, a
 * 16-slot keyboard ring the front end fills through PumpKeys, time queries passed to the front
 * end, and set-up. Boot or BootInProcess installs a front end through UseFrontEnd. That call also
 * points video_ at the front end's shared block or at the machine's own, and ResetState then
 * clears the screen, the buffer and the stored strings. Before either runs, the constructor's
 * headless front end with an empty script is in place.
 */
#include "platform/machine.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/front_end.h"
#include "platform/headless_front.h"
#include "platform/png_writer.h"
#include "platform/screen_image.h"
#include "platform/stderr_line.h"
#include "platform/window_front.h"

namespace platform {

namespace {

// The file name the program was started as: the window's first title.
std::string ProgramFileName(const char* arg0) {
  // With no usable argv[0] the title is "PLAYR". Otherwise it is the part after the last slash, so
  // "/usr/bin/x" gives "x".
  if (arg0 == nullptr || *arg0 == '\0') return "PLAYR";
  const std::string_view path(arg0);
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// ownVideo_ is declared before video_, so it exists when video_ takes its address. With the empty
// script, a KbdRead before Boot ends the process with status 3.
Machine::Machine()
    : ownVideo_(std::make_unique<VideoState>()),
      video_(ownVideo_.get()),
      front_(std::make_unique<HeadlessFrontEnd>(KeyScript(std::string()), TimeOfDay{12, 0, 0, 0})) {}

Machine::~Machine() = default;

Machine& machine() {
  // Built on the first call; there is one per process.
  static Machine m;
  return m;
}

// ---- video -----------------------------------------------------------------------------

void Machine::SetVideoMode(int mode) {
  // Any other mode returns before touching anything, so the mode byte and dirty_ stay as they
  // were.
  if (mode != kModeText && mode != kModeSvga16) return;
  VideoState& v = *video_;
  // Text mode clears only the text cells and resets the cursor; the graphics mode clears only the
  // pixels, so each leaves the other surface as it was.
  if (mode == kModeText) {
    v.text.fill(TextCell{});
    v.cursorRow = v.cursorCol = 0;
    v.cursorStart = 6;
    v.cursorEnd = 7;
    v.cursorVisible = true;
    v.blink = true;
  } else {
    v.pixels.fill(0);
  }
  v.palette = kDefaultPalette;
  v.overscan = 0;
  v.biosMode = static_cast<std::uint8_t>(mode);
  dirty_ = true;
}

void Machine::SetCursorPos(int row, int col) {
  video_->cursorRow = row;
  video_->cursorCol = col;
  dirty_ = true;
}

void Machine::SetCursorShape(std::uint8_t start, std::uint8_t end) {
  video_->cursorStart = start;
  video_->cursorEnd = end;
  dirty_ = true;
}

void Machine::SetCursorVisible(bool visible) {
  video_->cursorVisible = visible;
  dirty_ = true;
}

bool Machine::WriteScreenPng(const std::string& path) const {
  const auto rgb = PaletteRgb(*video_);
  return WriteIndexedPng(path, RenderScreen(*video_, false), rgb);
}

void Machine::WriteScreenIfAsked() const {
  // Does nothing when PLAYR_SCREEN was not set. A failed write is only noted, so ending or handing
  // over still goes ahead.
  if (screenPath_.empty()) return;
  if (!WriteScreenPng(screenPath_)) WriteLineToStderr("PLAYR_SCREEN: cannot write " + screenPath_);
}

// ---- keyboard --------------------------------------------------------------------------

bool Machine::KbdPush(KeyEntry key) {
  // One slot always stays empty to tell full from empty. With head 0 and tail 15, next is 0 ==
  // head, so the ring refuses a 16th key.
  const int next = (kbdTail_ + 1) % kKbdSlots;
  if (next == kbdHead_) return false;  // full: the BIOS drops the key
  kbdRing_[kbdTail_] = key;
  kbdTail_ = next;
  return true;
}

KeyEntry Machine::KbdPop() {
  // Does not check for an empty ring; callers must see a key first.
  const KeyEntry key = kbdRing_[kbdHead_];
  kbdHead_ = (kbdHead_ + 1) % kKbdSlots;
  return key;
}

std::optional<KeyEntry> Machine::KbdPeek() {
  // Pumps without waiting so that a key the front end already holds can appear, then returns the
  // head slot without moving the head.
  front_->PumpKeys(*this, false);
  if (KbdEmpty()) return std::nullopt;
  return kbdRing_[kbdHead_];
}

KeyEntry Machine::KbdRead() {
  front_->PumpKeys(*this, true);
  // PumpKeys with wait may itself end the program. Exit never returns (in process it throws), so
  // KbdPop never runs on an empty ring.
  if (KbdEmpty()) Exit(3);  // a front end that cannot deliver a key ends the program
  return KbdPop();
}

void Machine::KbdFlush() {
  // The front end hears of the flush first; then head and tail both go to 0, which empties the
  // ring whatever it held.
  front_->BeforeFlush(*this);
  kbdHead_ = kbdTail_ = 0;
}

// ---- time ------------------------------------------------------------------------------

std::uint32_t Machine::Ticks() { return front_->Ticks(); }

void Machine::SleepUntilTickChange(std::uint32_t seen) { front_->SleepUntilTickChange(*this, seen); }

TimeOfDay Machine::TimeNow() { return front_->TimeNow(); }

Date Machine::Today() { return front_->Today(); }

// ---- messages --------------------------------------------------------------------------

void Machine::ReportFatal(std::string_view line) {
  WriteLineToStderr(line);
  // Standard error first, then the front end learns that a fatal line is showing.
  front_->FatalShown();
}

void Machine::SetTitle(std::string title) {
  title_ = std::move(title);
  // Stays set until a front end clears it through FrontEnd::ClearTitleChanged.
  titleChanged_ = true;
}

// ---- set-up ----------------------------------------------------------------------------

void Machine::ResetState() {
  SetVideoMode(kModeText);
  video_->pixels.fill(0);  // a text-mode set keeps the graphics surface; a new program starts blank
  // Empties the keyboard ring without calling BeforeFlush.
  kbdHead_ = kbdTail_ = 0;
  commandTail_.clear();
  nextTail_.clear();
  ownDirectory_.clear();
  screenPath_.clear();
  title_.clear();
  titleChanged_ = true;
}

void Machine::UseFrontEnd(std::unique_ptr<FrontEnd> front) {
  // The old front end is shut down before it is replaced, including the constructor's headless one
  // on the first call.
  if (front_) front_->Shutdown();
  front_ = std::move(front);
  VideoState* shared = front_->SharedVideo();
  // video_ must follow the new front end, so that Video() and the drawing calls use the block that
  // front end shows.
  video_ = shared != nullptr ? shared : ownVideo_.get();
}

void Machine::Boot(int argc, char** argv) {
  // A file-size limit then fails a write the way a full disk does (EFBIG), instead of killing the
  // program with the play since the last save.
  signal(SIGXFSZ, SIG_IGN);
  const char* headless = std::getenv("PLAYR_HEADLESS");
  // Only the exact value "1" selects headless; any other value, or none, gives the window.
  if (headless != nullptr && std::string_view(headless) == "1") {
    UseFrontEnd(std::make_unique<HeadlessFrontEnd>(KeyScript(STDIN_FILENO), HeadlessFrontEnd::TimeFromEnvironment()));
  } else {
    UseFrontEnd(std::make_unique<WindowFrontEnd>());
  }
  // Runs after UseFrontEnd so the clearing lands in the video block the new front end uses.
  ResetState();
  inProcess_ = false;
  // Only argv[1] becomes the command tail; later arguments are ignored.
  if (argc > 1 && argv[1] != nullptr) commandTail_ = argv[1];
  if (const char* screen = std::getenv("PLAYR_SCREEN")) screenPath_ = screen;
  // Set after ResetState cleared it; titleChanged_ is still true from ResetState, so the front end
  // picks it up.
  title_ = ProgramFileName(argc > 0 ? argv[0] : nullptr);
}

// Unlike Boot, this leaves SIGXFSZ alone and keeps screenPath_ and title_ empty. With inProcess_
// set, Exit and HandOver throw ProgramEnd before any picture would be written.
void Machine::BootInProcess(std::string_view keyScript, std::string commandTail, std::string ownDirectory) {
  UseFrontEnd(std::make_unique<HeadlessFrontEnd>(KeyScript(std::string(keyScript)),
                                                 HeadlessFrontEnd::TimeFromEnvironment()));
  ResetState();
  inProcess_ = true;
  commandTail_ = std::move(commandTail);
  ownDirectory_ = std::move(ownDirectory);
}

}  // namespace platform
