// The graphics package's one state record, the list of video modes it knows, and the mode
// sync that every drawing entry runs first. Drawing code and tests read the state through
// GfxGetState(); only the package's own entries change it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace lib {

// Drawing families (graphics driver index). Only kDriverBanked16 has a surface on this
// machine; the others stay as data so the mode list keeps its geometry.
inline constexpr std::uint8_t kDriverCga4 = 0x00;
inline constexpr std::uint8_t kDriverMono = 0x02;
inline constexpr std::uint8_t kDriverInColor = 0x04;
inline constexpr std::uint8_t kDriverPlanar16 = 0x06;
inline constexpr std::uint8_t kDriver256 = 0x08;
inline constexpr std::uint8_t kDriverBanked16 = 0x0C;

inline constexpr std::uint8_t kNoMode = 0xFF;

struct GfxModeDescriptor {
  std::int16_t largestX = 0;  // width - 1
  std::int16_t largestY = 0;  // height - 1
  std::uint16_t segment = 0;
  std::uint16_t bytesPerRow = 0;  // per plane in the planar modes
  std::uint8_t driver = 0;
};

struct GfxModeEntry {
  std::uint8_t mode = kNoMode;  // BIOS mode number
  GfxModeDescriptor desc;
};

inline constexpr int kGfxModeCount = 14;
// The mode list as the program starts; entry 0 is rewritten by GfxSetSvgaMode.
extern const std::array<GfxModeEntry, kGfxModeCount> kGfxModeList;

inline constexpr std::array<std::uint8_t, 16> kGfxDefaultPalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
    0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

inline constexpr int kGfxPatternMax = 16;

struct GfxClip {
  std::int16_t left = 0, top = 0, right = 0, bottom = 0;  // inclusive
};

// Super-VGA part of the state. On this machine detection finds the one surface; the bank
// bookkeeping is kept so the bank rules stay observable.
struct GfxSvga {
  std::uint16_t detection = 0;     // 0 nothing usable, else 03h << 8 | chipset code
  bool detected = false;           // detection ran once
  std::uint16_t currentBank = 0xFFFF;  // FFFFh = none recorded
  std::uint64_t bankSelections = 0;    // how many times a bank was selected
};

struct GfxState {
  std::uint8_t currentMode = kNoMode;
  GfxModeDescriptor desc;  // initially that of mode 10h (set by GfxResetState)
  std::uint16_t screenSegment = 0;
  bool clipSet = false;
  GfxClip clip;
  std::int8_t rop = 1;
  std::uint16_t colors = 7;  // low byte foreground, high byte background
  std::uint8_t spanPattern = 0xFF;
  std::uint8_t fillPatternLength = 0;
  std::uint8_t lineStyleLength = 0;
  std::array<std::uint8_t, kGfxPatternMax + 1> patternBytes{};
  std::vector<std::uint16_t> rowTable;
  std::array<std::uint8_t, 17> palette{};  // 16 registers and the overscan
  // Registered font: a private copy of the glyph bytes, so no caller array can dangle.
  std::vector<std::uint8_t> font;
  std::uint8_t fontRows = 14;
  std::uint8_t fontBytesPerGlyph = 14;
  std::int16_t advance = 8;
  std::int16_t aspectNum = 1;
  std::int16_t aspectDen = 1;
  std::array<GfxModeEntry, kGfxModeCount> modes = kGfxModeList;
  GfxSvga svga;
};

// The one state record of the program.
GfxState& GfxGetState();

// Back to the values the program starts with (tests run many cases in one process).
void GfxResetState();

// Picks up a change of the BIOS mode byte: on a change to a listed mode, reloads the
// geometry, resets clipping to the whole screen and the colour to 7.
void GfxSyncMode();

// What a dialog changes to draw itself: the registered font, the character advance and the
// colours. A dialog keeps one on entry and puts it back on return, so its caller draws on as
// before.
struct GfxDrawing {
  std::vector<std::uint8_t> font;
  std::uint8_t fontRows = 14;
  std::uint8_t fontBytesPerGlyph = 14;
  std::int16_t advance = 8;
  std::uint16_t colors = 7;
};

GfxDrawing GfxKeepDrawing();
void GfxRestoreDrawing(const GfxDrawing& drawing);

// The drawing state kept while the object lives and put back when it goes.
class GfxDrawingGuard {
 public:
  GfxDrawingGuard() : kept_(GfxKeepDrawing()) {}
  ~GfxDrawingGuard() { GfxRestoreDrawing(kept_); }
  GfxDrawingGuard(const GfxDrawingGuard&) = delete;
  GfxDrawingGuard& operator=(const GfxDrawingGuard&) = delete;

 private:
  GfxDrawing kept_;
};

// Foreground and background colour of the state (16-colour modes).
inline std::uint8_t GfxForeground(const GfxState& s) { return s.colors & 0xFF; }
inline std::uint8_t GfxBackground(const GfxState& s) { return s.colors >> 8; }

}  // namespace lib
