// The 80 x 25 text screen of the machine, the text cursor and the blink switch. Rows and
// columns are counted from 1. Cells that would lie outside the screen are dropped.
#pragma once

#include <cstdint>
#include <string>

namespace lib {

inline constexpr int kAttrKeep = 255;  // write characters only, keep the attributes

// Writes the text's characters into consecutive cells from (row, col), going on in the next
// row past the row's end, each with attr (255: characters only).
void ScrPrintAt(const std::string& text, int row, int col, int attr);
// Every cell of the rectangle gets a blank and attr (255: characters only).
void ScrClearBox(int top, int left, int bottom, int right, int attr);

void CursorShow();  // visible, scan lines unchanged
void CursorHide();  // invisible, scan lines unchanged
// Start and end scan lines (low byte of each); bit 5 of start hides the cursor.
void CursorSetShape(int start, int end);
// Low bit 0: attribute bit 7 selects 16 background colours; 1: it makes characters blink.
void SetBlinkMode(int mode);

// What the text routines know of the display adapter.
struct VideoAdapterState {
  int segment = 0;      // where text video memory lies (B800h colour)
  int retracePort = 0;  // 0: writes need not wait for a retrace
  int adapterCode = 0;  // 1..11; 0 = not yet detected
};
// Fills the state once; later calls change nothing.
void DetectVideoAdapter();
const VideoAdapterState& VideoAdapter();

// Video memory of page 0 as bytes: cell k is bytes 2k (character) and 2k + 1 (attribute).
// A word is character + 256 x attribute. Offsets outside the screen read 0 and write nothing.
inline constexpr int kVideoBytes = 80 * 25 * 2;
std::uint8_t VidReadByte(int offset);
std::uint16_t VidReadWord(int offset);
void VidPutByte(int offset, std::uint8_t value);
void VidPutWord(int offset, std::uint16_t word);
void VidFillWords(int offset, std::uint16_t word, int n);
// Copies n words from `from` to `to`; backwards = true copies from the last word down.
void VidCopyWords(int from, int to, int n, bool backwards);

}  // namespace lib
