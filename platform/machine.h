// The machine: everything the PC hardware used to hold (video memory, palette, the BIOS
// keyboard buffer, the timer tick count, the clock) and the hand-over to the next program.
// One object, reached through platform::machine(). Two front ends drive it: the window (the
// default), shown by the window program playr-window with which the video state is shared, and
// a headless one selected by PLAYR_HEADLESS=1, which reads a key script from standard input.
// Only the window program links SDL; nothing outside platform/ reads the PLAYR_ variables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/video_state.h"

namespace platform {

// One entry of the BIOS keyboard buffer: character byte and scan code.
struct KeyEntry {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
};

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

struct Date {
  int year = 2000, month = 1, day = 1;
  int weekday = 6;  // 0 = Sunday
};

// How a program run ends when the machine runs in process (tests): the machine throws this
// instead of ending or replacing the process.
struct ProgramEnd {
  int status = 0;               // exit status (3: the key script ran out)
  std::string program;          // program handed over to ("" when the process simply ended)
  std::string tail;             // its command tail
};

// RGB of a 6-bit EGA colour code (rgbRGB bits: bit 5 r', 4 g', 3 b', 2 R, 1 G, 0 B).
std::uint32_t EgaToRgb(std::uint8_t code);

// The video BIOS's character sets, as the text screen and the graphics modes use them:
// 256 glyphs of `height` rows (8, 14 or 16) in code page 437 order, one byte a row, bit 7
// leftmost. Built once, on first use, from the system's console fonts of that height; a glyph
// no font has is blank, and all are blank when no font can be read. Other heights: empty.
std::span<const std::uint8_t> RomFont(int height);

class FrontEnd;

class Machine {
 public:
  Machine();
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // ---- video -------------------------------------------------------------------------
  std::uint8_t BiosMode() const { return video_->biosMode; }
  // BIOS set-mode service: mode 3 and kModeSvga16 clear their surface, reset the palette
  // registers and overscan to the defaults and become the BIOS mode byte. Others: no change.
  void SetVideoMode(int mode);

  TextCell& Text(int row, int col) { dirty_ = true; return video_->text[row * kTextCols + col]; }  // 0-based
  const TextCell& Text(int row, int col) const { return video_->text[row * kTextCols + col]; }
  std::span<TextCell> TextSurface() { dirty_ = true; return video_->text; }

  void SetCursorPos(int row, int col);  // 0-based
  int CursorRow() const { return video_->cursorRow; }
  int CursorCol() const { return video_->cursorCol; }
  void SetCursorShape(std::uint8_t start, std::uint8_t end);
  std::uint8_t CursorStart() const { return video_->cursorStart; }
  std::uint8_t CursorEnd() const { return video_->cursorEnd; }
  void SetCursorVisible(bool visible);
  bool CursorVisible() const { return video_->cursorVisible; }
  void SetBlink(bool blink) { video_->blink = blink; dirty_ = true; }
  bool Blink() const { return video_->blink; }

  // 1024 x 768 palette indices (0..15), row-major.
  std::uint8_t* Pixels() { dirty_ = true; return video_->pixels.data(); }
  const std::uint8_t* Pixels() const { return video_->pixels.data(); }
  std::uint8_t Pixel(int x, int y) const { return video_->pixels[y * kScreenWidth + x]; }

  std::uint8_t PaletteRegister(int index) const { return video_->palette[index & 15]; }
  void SetPaletteRegister(int index, std::uint8_t egaCode) {
    video_->palette[index & 15] = egaCode & 0x3F;
    dirty_ = true;
  }
  std::uint8_t Overscan() const { return video_->overscan; }
  void SetOverscan(std::uint8_t egaCode) {
    video_->overscan = egaCode & 0x3F;
    dirty_ = true;
  }

  // Drawing code calls this after changing the screen; the window presents only then.
  void MarkDirty() { dirty_ = true; }

  // The whole video state (the screen pictures and the window program read it).
  const VideoState& Video() const { return *video_; }

  // The window's title, in code page 437 bytes: the program's file name until the program
  // names itself (and, in a puzzle, its type).
  void SetTitle(std::string title);
  const std::string& Title() const { return title_; }

  // ---- keyboard ----------------------------------------------------------------------
  // BIOS function 01h: the waiting entry, without removing it.
  std::optional<KeyEntry> KbdPeek();
  // BIOS function 00h: wait (sleeping, never spinning) for an entry and remove it.
  KeyEntry KbdRead();
  void KbdFlush();

  // ---- time --------------------------------------------------------------------------
  std::uint32_t Ticks();                 // BIOS tick count, about 18.2065 a second
  // Returns once Ticks() != seen; pass the whole value Ticks() returned.
  void SleepUntilTickChange(std::uint32_t seen);
  TimeOfDay TimeNow();
  Date Today();

  // ---- programs ----------------------------------------------------------------------
  const std::string& CommandTail() const { return commandTail_; }  // this program's tail
  void SetNextTail(std::string tail) { nextTail_ = std::move(tail); }
  const std::string& NextTail() const { return nextTail_; }
  std::string OwnDirectory() const;  // directory of the running executable
  // Start `program` (a file name in OwnDirectory()) in place of this one with the stored
  // next tail. Returns only when the program cannot be started.
  void HandOver(const std::string& program);
  // End the process (writing the PLAYR_SCREEN picture first when asked for).
  [[noreturn]] void Exit(int status);

  // A fatal message left on the text screen also goes to standard error.
  void ReportFatal(std::string_view line);

  // Write the current screen as an indexed PNG (graphics: palette indices; text: console font).
  bool WriteScreenPng(const std::string& path) const;

  // ---- set-up --------------------------------------------------------------------------
  // Called once from main(): picks the front end from the environment, and makes a write past
  // the file-size limit fail instead of ending the process.
  void Boot(int argc, char** argv);
  // Tests: a headless machine in this process with the given key script. Running out of
  // keys, Exit and HandOver then throw ProgramEnd instead of ending the process.
  void BootInProcess(std::string_view keyScript, std::string commandTail = "",
                     std::string ownDirectory = "");
  bool InProcess() const { return inProcess_; }

 private:
  friend class FrontEnd;
  friend class HeadlessFrontEnd;
  friend class WindowFrontEnd;

  // The video state lives in the process's own block, or (in a window) in the block
  // shared with the window program, which the front end maps.
  std::unique_ptr<VideoState> ownVideo_;
  VideoState* video_ = nullptr;
  bool dirty_ = true;
  std::string title_;
  bool titleChanged_ = true;

  std::string commandTail_;
  std::string nextTail_;
  std::string ownDirectory_;
  bool inProcess_ = false;
  std::unique_ptr<FrontEnd> front_;

  // BIOS keyboard ring: 16 slots hold at most 15 keys; a key that finds it full is dropped.
  static constexpr int kKbdSlots = 16;
  std::array<KeyEntry, kKbdSlots> kbdRing_{};
  int kbdHead_ = 0, kbdTail_ = 0;
  std::string screenPath_;  // PLAYR_SCREEN: picture written when the process ends or hands over

  bool KbdEmpty() const { return kbdHead_ == kbdTail_; }
  bool KbdPush(KeyEntry key);  // false when the buffer is full
  KeyEntry KbdPop();
  void ResetState();
  void UseFrontEnd(std::unique_ptr<FrontEnd> front);
  void WriteScreenIfAsked() const;
};

Machine& machine();

}  // namespace platform
