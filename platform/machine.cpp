#include "platform/machine.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/front_end.h"
#include "platform/headless_front.h"
#include "platform/png_writer.h"
#include "platform/screen_image.h"
#include "platform/sdl_front.h"
#include "platform/stderr_line.h"

namespace platform {

Machine::Machine() : front_(std::make_unique<HeadlessFrontEnd>(KeyScript(std::string()), TimeOfDay{12, 0, 0, 0})) {}

Machine::~Machine() = default;

Machine& machine() {
  static Machine m;
  return m;
}

// ---- video -----------------------------------------------------------------------------

void Machine::SetVideoMode(int mode) {
  if (mode != kModeText && mode != kModeSvga16) return;
  if (mode == kModeText) {
    text_.fill(TextCell{});
    cursorRow_ = cursorCol_ = 0;
    cursorStart_ = 6;
    cursorEnd_ = 7;
    cursorVisible_ = true;
    blink_ = true;
  } else {
    pixels_.fill(0);
  }
  palette_ = kDefaultPalette;
  overscan_ = 0;
  biosMode_ = static_cast<std::uint8_t>(mode);
  dirty_ = true;
}

void Machine::SetCursorPos(int row, int col) {
  cursorRow_ = row;
  cursorCol_ = col;
  dirty_ = true;
}

void Machine::SetCursorShape(std::uint8_t start, std::uint8_t end) {
  cursorStart_ = start;
  cursorEnd_ = end;
  dirty_ = true;
}

void Machine::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  dirty_ = true;
}

bool Machine::WriteScreenPng(const std::string& path) const {
  const auto rgb = PaletteRgb(*this);
  return WriteIndexedPng(path, RenderScreen(*this, false), rgb);
}

void Machine::WriteScreenIfAsked() const {
  if (screenPath_.empty()) return;
  if (!WriteScreenPng(screenPath_)) WriteLineToStderr("PLAYR_SCREEN: cannot write " + screenPath_);
}

// ---- keyboard --------------------------------------------------------------------------

bool Machine::KbdPush(KeyEntry key) {
  const int next = (kbdTail_ + 1) % kKbdSlots;
  if (next == kbdHead_) return false;  // full: the BIOS drops the key
  kbdRing_[kbdTail_] = key;
  kbdTail_ = next;
  return true;
}

KeyEntry Machine::KbdPop() {
  const KeyEntry key = kbdRing_[kbdHead_];
  kbdHead_ = (kbdHead_ + 1) % kKbdSlots;
  return key;
}

std::optional<KeyEntry> Machine::KbdPeek() {
  front_->PumpKeys(*this, false);
  if (KbdEmpty()) return std::nullopt;
  return kbdRing_[kbdHead_];
}

KeyEntry Machine::KbdRead() {
  front_->PumpKeys(*this, true);
  if (KbdEmpty()) Exit(3);  // a front end that cannot deliver a key ends the program
  return KbdPop();
}

void Machine::KbdFlush() {
  front_->BeforeFlush(*this);
  kbdHead_ = kbdTail_ = 0;
}

// ---- time ------------------------------------------------------------------------------

std::uint32_t Machine::Ticks() { return front_->Ticks(); }

void Machine::SleepUntilTickChange(std::uint32_t seen) { front_->SleepUntilTickChange(*this, seen); }

TimeOfDay Machine::TimeNow() { return front_->TimeNow(); }

Date Machine::Today() { return front_->Today(); }

// ---- messages --------------------------------------------------------------------------

void Machine::ReportFatal(std::string_view line) { WriteLineToStderr(line); }

// ---- set-up ----------------------------------------------------------------------------

void Machine::ResetState() {
  SetVideoMode(kModeText);
  pixels_.fill(0);  // a text-mode set keeps the graphics surface; a new program starts blank
  kbdHead_ = kbdTail_ = 0;
  commandTail_.clear();
  nextTail_.clear();
  ownDirectory_.clear();
  screenPath_.clear();
}

void Machine::Boot(int argc, char** argv) {
  if (front_) front_->Shutdown();
  ResetState();
  inProcess_ = false;
  if (argc > 1 && argv[1] != nullptr) commandTail_ = argv[1];
  if (const char* screen = std::getenv("PLAYR_SCREEN")) screenPath_ = screen;
  const char* headless = std::getenv("PLAYR_HEADLESS");
  if (headless != nullptr && std::string_view(headless) == "1") {
    front_ = std::make_unique<HeadlessFrontEnd>(KeyScript(STDIN_FILENO), HeadlessFrontEnd::TimeFromEnvironment());
  } else {
    front_ = std::make_unique<SdlFrontEnd>();
  }
}

void Machine::BootInProcess(std::string_view keyScript, std::string commandTail, std::string ownDirectory) {
  if (front_) front_->Shutdown();
  ResetState();
  inProcess_ = true;
  commandTail_ = std::move(commandTail);
  ownDirectory_ = std::move(ownDirectory);
  front_ = std::make_unique<HeadlessFrontEnd>(KeyScript(std::string(keyScript)),
                                              HeadlessFrontEnd::TimeFromEnvironment());
}

}  // namespace platform
