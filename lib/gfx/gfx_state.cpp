// The state record, the mode list, the mode sync and the plain setters.
#include "lib/gfx/gfx_state.h"

#include <algorithm>
#include <string_view>

#include "lib/gfx/gfx.h"
#include "platform/machine.h"

namespace lib {

// Entry 0 has mode kNoMode, so GfxSyncMode can match it only after GfxSetSvgaMode rewrites the
// state's copy. Index 9 is mode 10h, which MakeInitialState picks by position.
const std::array<GfxModeEntry, kGfxModeCount> kGfxModeList = {{
    {kNoMode, {799, 599, 0xA000, 100, kDriverPlanar16}},  // super-VGA, set by GfxSetSvgaMode
    {0x04, {319, 199, 0xB800, 40, kDriverCga4}},
    {0x05, {319, 199, 0xB800, 80, kDriverCga4}},
    {0x06, {639, 199, 0xB800, 80, kDriverMono}},
    {0x40, {639, 399, 0xB800, 80, kDriverMono}},
    {0x08, {719, 347, 0xB000, 90, kDriverMono}},
    {0x0D, {319, 199, 0xA000, 40, kDriverPlanar16}},
    {0x0E, {639, 199, 0xA000, 80, kDriverPlanar16}},
    {0x0F, {639, 349, 0xA000, 80, kDriverPlanar16}},
    {0x10, {639, 349, 0xA000, 80, kDriverPlanar16}},
    {0x11, {639, 479, 0xA000, 80, kDriverMono}},
    {0x12, {639, 479, 0xA000, 80, kDriverPlanar16}},
    {0x13, {319, 199, 0xA000, 320, kDriver256}},
    {0x6A, {799, 599, 0xA000, 100, kDriverPlanar16}},
}};

namespace {

// currentMode stays kNoMode, so the first GfxSyncMode loads the geometry of whatever listed mode
// the BIOS reports.
GfxState MakeInitialState() {
  GfxState s;
  s.desc = kGfxModeList[9].desc;  // mode 10h
  std::copy(kGfxDefaultPalette.begin(), kGfxDefaultPalette.end(), s.palette.begin());
  s.palette[16] = 0;
  // The BIOS 8 x 14 set is in force until a program registers a font.
  const std::span<const std::uint8_t> rom = platform::RomFont(14);
  s.font.assign(rom.begin(), rom.end());
  s.fontRows = 14;
  s.fontBytesPerGlyph = 14;
  return s;
}

// Colours field from a color byte, in the form the current mode's family needs.
std::uint16_t ColorsFor(const GfxState& s, int color) {
  const std::uint8_t fg = color & 0x0F;
  const std::uint8_t bg = (color >> 4) & 0x0F;
  // Mode 13h and family 0x0E take the value as given: 0x1F stays 0x001F.
  if (s.currentMode == 0x13 || s.desc.driver == 0x0E) return static_cast<std::uint16_t>(color);
  if (s.currentMode == 0x0F) {
    // Mode 0Fh: bits 0 and 1 of a colour go to bits 0 and 2, so 3 becomes 5.
    auto planes = [](std::uint8_t v) { return static_cast<std::uint8_t>((v & 1) | ((v & 2) << 1)); };
    return static_cast<std::uint16_t>(planes(fg) | planes(bg) << 8);
  }
  if (s.currentMode <= 0x05) {
    // Modes up to 05h repeat the two-bit colour in all four pixels of a byte: 2 gives 0xAA.
    static constexpr std::uint8_t kFour[4] = {0x00, 0x55, 0xAA, 0xFF};
    return static_cast<std::uint16_t>(kFour[fg & 3] | kFour[bg & 3] << 8);
  }
  // Otherwise the nibbles split into bytes: 0x1E gives 0x010E.
  return static_cast<std::uint16_t>(fg | bg << 8);
}

void BuildRowTable(GfxState& s) {
  const int rows = s.desc.largestY + 1;
  s.rowTable.assign(rows, 0);
  for (int r = 0; r < rows; ++r) {
    int offset;
    if (s.currentMode < 0x08) {
      // Two interleaved banks 0x2000 apart: row 3 starts at 0x2000 + 80 = 0x2050.
      offset = (r % 2) * 0x2000 + (r / 2) * 80;
    } else if (s.currentMode == 0x40) {
      // Four banks of 80-byte rows: row 5 starts at 0x2000 + 80.
      offset = (r % 4) * 0x2000 + (r / 4) * 80;
    } else if (s.currentMode == 0x08) {
      offset = (r % 4) * 0x2000 + (r / 4) * 90;  // no InColor card on this machine
    } else {
      offset = r * s.desc.bytesPerRow;
    }
    s.rowTable[r] = static_cast<std::uint16_t>(offset);
  }
}

void SetPattern(GfxState& s, std::string_view bytes, std::uint8_t& lengthField) {
  // An empty string sets the length to 0 and leaves the bytes as they were.
  if (bytes.empty()) {
    lengthField = 0;
    return;
  }
  // Longer strings are cut to 16 bytes, followed by a 0 in the array's spare slot. The fill
  // pattern and the line style share patternBytes, so setting one rewrites the other's bytes.
  const std::size_t n = std::min<std::size_t>(bytes.size(), kGfxPatternMax);
  for (std::size_t i = 0; i < n; ++i) s.patternBytes[i] = static_cast<std::uint8_t>(bytes[i]);
  s.patternBytes[n] = 0;
  lengthField = static_cast<std::uint8_t>(n);
}

}  // namespace

GfxState& GfxGetState() {
  // Built on first use.
  static GfxState state = MakeInitialState();
  return state;
}

// Also restores the mode list, so a super-VGA entry goes back to kNoMode.
void GfxResetState() { GfxGetState() = MakeInitialState(); }

void GfxSyncMode() {
  GfxState& s = GfxGetState();
  const std::uint8_t bios = platform::machine().BiosMode();
  // An unchanged mode keeps the caller's clip rectangle and colour.
  if (bios == s.currentMode) return;
  const auto it = std::find_if(s.modes.begin(), s.modes.end(),
                               [bios](const GfxModeEntry& e) { return e.mode == bios; });
  // An unlisted BIOS mode leaves the previous geometry in force.
  if (it == s.modes.end()) return;
  s.currentMode = bios;
  s.desc = it->desc;
  s.screenSegment = it->desc.segment;
  s.clip = {0, 0, s.desc.largestX, s.desc.largestY};
  s.clipSet = true;
  // Only families 0 to 4 get a row table; the others keep the last one built.
  if (s.desc.driver <= kDriverInColor) BuildRowTable(s);
  s.colors = ColorsFor(s, 7);
}

void GfxSetMode(int mode) {
  // Only the set-mode service is reachable: other AX values are refused.
  if (mode < 0 || mode > 255) return;
  if (mode == 0x08) return;  // Hercules graphics: no such card on this machine
  platform::machine().SetVideoMode(mode);
}

void GfxSetColor(int color) {
  GfxSyncMode();
  GfxState& s = GfxGetState();
  s.colors = ColorsFor(s, color);
}

// The font vector is copied, so later font changes leave the kept one alone.
GfxDrawing GfxKeepDrawing() {
  const GfxState& s = GfxGetState();
  return {s.font, s.fontRows, s.fontBytesPerGlyph, s.advance, s.colors};
}

void GfxRestoreDrawing(const GfxDrawing& drawing) {
  GfxState& s = GfxGetState();
  s.font = drawing.font;
  s.fontRows = drawing.fontRows;
  s.fontBytesPerGlyph = drawing.fontBytesPerGlyph;
  s.advance = drawing.advance;
  s.colors = drawing.colors;
}

// The advance is cut to 16 bits. 0 is ignored because DrawText divides by the advance, and 65536
// cuts to 0, so it is ignored too.
void GfxSetCharAdvance(int advance) {
  const auto a = static_cast<std::int16_t>(advance);
  if (a != 0) GfxGetState().advance = a;
}

void GfxSetFillPattern(std::string_view pattern) {
  GfxState& s = GfxGetState();
  SetPattern(s, pattern, s.fillPatternLength);
}

void GfxSetLineStyle(std::string_view style) {
  GfxState& s = GfxGetState();
  SetPattern(s, style, s.lineStyleLength);
}

}  // namespace lib
