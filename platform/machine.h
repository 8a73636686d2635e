// The machine: everything the PC hardware used to hold (video memory, palette, the BIOS
// keyboard buffer, the timer tick count, the clock) and the hand-over to the next program.
// One object, reached through platform::machine(). Two front ends drive it: an SDL2 window
// (the default) and a headless one selected by PLAYR_HEADLESS=1, which reads a key script
// from standard input. Nothing outside platform/ includes SDL or reads the PLAYR_ variables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kTextCols = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// BIOS mode bytes that exist on this machine. Setting any other mode changes nothing.
inline constexpr std::uint8_t kModeText = 0x03;
inline constexpr std::uint8_t kModeSvga16 = 0x37;  // 1024 x 768, 16 colours

// Default EGA colour codes of the 16 palette registers after a mode set, and the overscan.
inline constexpr std::array<std::uint8_t, 16> kDefaultPalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
    0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

struct TextCell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
};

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
  std::uint8_t BiosMode() const { return biosMode_; }
  // BIOS set-mode service: mode 3 and kModeSvga16 clear their surface, reset the palette
  // registers and overscan to the defaults and become the BIOS mode byte. Others: no change.
  void SetVideoMode(int mode);

  TextCell& Text(int row, int col) { dirty_ = true; return text_[row * kTextCols + col]; }  // 0-based
  const TextCell& Text(int row, int col) const { return text_[row * kTextCols + col]; }
  std::span<TextCell> TextSurface() { dirty_ = true; return text_; }

  void SetCursorPos(int row, int col);  // 0-based
  int CursorRow() const { return cursorRow_; }
  int CursorCol() const { return cursorCol_; }
  void SetCursorShape(std::uint8_t start, std::uint8_t end);
  std::uint8_t CursorStart() const { return cursorStart_; }
  std::uint8_t CursorEnd() const { return cursorEnd_; }
  void SetCursorVisible(bool visible);
  bool CursorVisible() const { return cursorVisible_; }
  void SetBlink(bool blink) { blink_ = blink; dirty_ = true; }
  bool Blink() const { return blink_; }

  // 1024 x 768 palette indices (0..15), row-major.
  std::uint8_t* Pixels() { dirty_ = true; return pixels_.data(); }
  const std::uint8_t* Pixels() const { return pixels_.data(); }
  std::uint8_t Pixel(int x, int y) const { return pixels_[y * kScreenWidth + x]; }

  std::uint8_t PaletteRegister(int index) const { return palette_[index & 15]; }
  void SetPaletteRegister(int index, std::uint8_t egaCode) {
    palette_[index & 15] = egaCode & 0x3F;
    dirty_ = true;
  }
  std::uint8_t Overscan() const { return overscan_; }
  void SetOverscan(std::uint8_t egaCode) {
    overscan_ = egaCode & 0x3F;
    dirty_ = true;
  }

  // Drawing code calls this after changing the screen; the window presents only then.
  void MarkDirty() { dirty_ = true; }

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
  // Called once from main(): picks the front end from the environment.
  void Boot(int argc, char** argv);
  // Tests: a headless machine in this process with the given key script. Running out of
  // keys, Exit and HandOver then throw ProgramEnd instead of ending the process.
  void BootInProcess(std::string_view keyScript, std::string commandTail = "",
                     std::string ownDirectory = "");
  bool InProcess() const { return inProcess_; }

 private:
  friend class FrontEnd;
  friend class HeadlessFrontEnd;
  friend class SdlFrontEnd;

  std::uint8_t biosMode_ = kModeText;
  std::array<TextCell, kTextCols * kTextRows> text_{};
  int cursorRow_ = 0, cursorCol_ = 0;
  std::uint8_t cursorStart_ = 6, cursorEnd_ = 7;
  bool cursorVisible_ = true;
  bool blink_ = true;
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels_{};
  std::array<std::uint8_t, 16> palette_ = kDefaultPalette;
  std::uint8_t overscan_ = 0;
  bool dirty_ = true;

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
  void WriteScreenIfAsked() const;
};

Machine& machine();

}  // namespace platform
