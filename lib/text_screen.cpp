// Text screen, cursor and blink switch on the machine's 80 x 25 text surface.
#include "lib/text_screen.h"

#include "platform/machine.h"

namespace lib {

namespace {

constexpr int kCols = platform::kTextCols;
constexpr int kRows = platform::kTextRows;
// Cells are numbered row by row from 0: index = row x kCols + column, both 0-based.
constexpr int kCells = kCols * kRows;
constexpr std::uint8_t kHiddenBit = 0x20;

// A function-local static built on first use and shared by DetectVideoAdapter and VideoAdapter.
VideoAdapterState& Video() {
  static VideoAdapterState state;
  return state;
}

// Splits an index into row and column; callers check the range first.
platform::TextCell& Cell(int index) {
  return platform::machine().Text(index / kCols, index % kCols);
}

// kAttrKeep writes the character but leaves the cell's colour unchanged.
void PutCell(int index, std::uint8_t ch, int attr) {
  if (index < 0 || index >= kCells) return;  // off the screen: not shown
  platform::TextCell& cell = Cell(index);
  cell.ch = ch;
  if (attr != kAttrKeep) cell.attr = static_cast<std::uint8_t>(attr);
}

// The library's copy of the cursor shape: the start line's bit 5 hides it.
struct CursorShape {
  std::uint8_t start, end;
};

// Builds the library's form from the machine's state: the start line, with bit 5 set while the
// cursor is hidden.
CursorShape CursorSave() {
  const platform::Machine& m = platform::machine();
  return {static_cast<std::uint8_t>(m.CursorStart() | (m.CursorVisible() ? 0 : kHiddenBit)),
          m.CursorEnd()};
}

// Splits the library's form back: the low five bits set the start line, bit 5 decides visibility,
// then the screen is marked for redraw.
void CursorApply(CursorShape shape) {
  platform::Machine& m = platform::machine();
  m.SetCursorShape(shape.start & 0x1F, shape.end);
  m.SetCursorVisible((shape.start & kHiddenBit) == 0);
  m.MarkDirty();
}

}  // namespace

void DetectVideoAdapter() {
  VideoAdapterState& v = Video();
  // Once adapterCode is nonzero, later calls change nothing.
  if (v.adapterCode != 0) return;
  // The machine shows a VGA colour display: colour memory, no retrace waits.
  v = {0xB800, 0, 7};
}

const VideoAdapterState& VideoAdapter() { return Video(); }

void ScrPrintAt(const std::string& text, int row, int col, int attr) {
  DetectVideoAdapter();
  attr &= 0xFF;
  // Row and column are 1-based and widened so large values cannot overflow. Row 2, col 1 gives
  // index 80. Text running past a row's end continues on the next row; cells before index 0 are
  // skipped, and writing stops at the last cell.
  const long long first = (static_cast<long long>(row) - 1) * kCols + (static_cast<long long>(col) - 1);
  for (std::size_t k = 0; k < text.size(); ++k) {
    const long long index = first + static_cast<long long>(k);
    if (index >= kCells) break;
    if (index >= 0) PutCell(static_cast<int>(index), static_cast<std::uint8_t>(text[k]), attr);
  }
  platform::machine().MarkDirty();
}

void ScrClearBox(int top, int left, int bottom, int right, int attr) {
  DetectVideoAdapter();
  attr &= 0xFF;
  // Cells outside the screen are dropped, so only the part on screen is walked.
  const int r0 = top < 1 ? 1 : top, r1 = bottom > kRows ? kRows : bottom;
  const int c0 = left < 1 ? 1 : left, c1 = right > kCols ? kCols : right;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) PutCell((r - 1) * kCols + (c - 1), ' ', attr);
  platform::machine().MarkDirty();
}

void CursorShow() {
  CursorShape s = CursorSave();
  // Clearing bit 5 makes the cursor visible and keeps the saved start line.
  s.start &= 0x1F;
  CursorApply(s);
}

void CursorHide() {
  CursorShape s = CursorSave();
  s.start |= kHiddenBit;
  CursorApply(s);
}

void CursorSetShape(int start, int end) {
  // A start with bit 5 set hides the cursor, because CursorApply reads visibility from that bit.
  CursorApply({static_cast<std::uint8_t>(start & 0xFF), static_cast<std::uint8_t>(end & 0xFF)});
}

void SetBlinkMode(int mode) {
  // Only bit 0 of mode counts.
  platform::machine().SetBlink((mode & 1) != 0);
  platform::machine().MarkDirty();
}

std::uint8_t VidReadByte(int offset) {
  // The offset addresses bytes of the cell array: even offsets read a cell's character and odd
  // ones its attribute, in cell offset / 2. Out of range gives 0.
  if (offset < 0 || offset >= kVideoBytes) return 0;
  const platform::TextCell& cell = Cell(offset / 2);
  return offset % 2 == 0 ? cell.ch : cell.attr;
}

std::uint16_t VidReadWord(int offset) {
  // At an even offset the character is the low byte and the attribute the high one.
  return static_cast<std::uint16_t>(VidReadByte(offset) | (VidReadByte(offset + 1) << 8));
}

void VidPutByte(int offset, std::uint8_t value) {
  if (offset < 0 || offset >= kVideoBytes) return;
  platform::TextCell& cell = Cell(offset / 2);
  (offset % 2 == 0 ? cell.ch : cell.attr) = value;
  platform::machine().MarkDirty();
}

void VidPutWord(int offset, std::uint16_t word) {
  VidPutByte(offset, static_cast<std::uint8_t>(word & 0xFF));
  VidPutByte(offset + 1, static_cast<std::uint8_t>(word >> 8));
}

void VidFillWords(int offset, std::uint16_t word, int n) {
  // Each write checks its own offset, so words past the end are dropped.
  for (int k = 0; k < n && k < kCells; ++k) VidPutWord(offset + 2 * k, word);
}

void VidCopyWords(int from, int to, int n, bool backwards) {
  if (n > kCells) n = kCells;
  for (int k = 0; k < n; ++k) {
    // Backwards copies the last word first, so a copy to a higher offset does not overwrite words
    // it has yet to read. Going forward with from 0, to 2 and n 3 would read word 1 after it had
    // been overwritten.
    const int i = backwards ? n - 1 - k : k;
    VidPutWord(to + 2 * i, VidReadWord(from + 2 * i));
  }
}

}  // namespace lib
