#include "lib/field_editor.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "lib/keyboard.h"
#include "lib/text_screen.h"
#include "platform/machine.h"

namespace lib {

namespace {

constexpr int kCols = platform::kTextCols;
constexpr int kRows = platform::kTextRows;
constexpr std::uint8_t kHiddenBit = 0x20;
constexpr std::string_view kNumericChars = "-+.Ee0123456789";

struct CursorShape {
  std::uint8_t start = 0, end = 0;  // start carries the hidden bit
};

// What a resume needs of the field edited last.
struct FieldEditorState {
  bool started = false;
  int row = 0;
  int firstCol = 0, lastCol = 0;
  int attrDuring = 0;
  bool upper = false;
  bool insert = false;
  CursorShape savedShape;
  int cursorCol = 0;  // where the last edit ended
};

FieldEditorState& State() {
  static FieldEditorState state;
  return state;
}

int CellOffset(int row, int col) { return ((row - 1) * kCols + (col - 1)) * 2; }

std::uint8_t Fold(std::uint8_t ch, bool upper) {
  return upper && ch >= 'a' && ch <= 'z' ? static_cast<std::uint8_t>(ch - 'a' + 'A') : ch;
}

bool IsBlank(std::uint8_t ch) { return ch == ' ' || ch == 0; }

CursorShape CurrentShape() {
  const platform::Machine& m = platform::machine();
  return {static_cast<std::uint8_t>(m.CursorStart() | (m.CursorVisible() ? 0 : kHiddenBit)), m.CursorEnd()};
}

// The two shapes: a tall block for insert, a low bar for overtype; monochrome and Hercules
// cards have 14 scan lines, the others 8.
void ShowModeShape(bool insert) {
  const int adapter = VideoAdapter().adapterCode;
  const bool mono = adapter == 1 || adapter == 2;
  if (insert) {
    mono ? CursorSetShape(6, 13) : CursorSetShape(3, 7);
  } else {
    mono ? CursorSetShape(12, 13) : CursorSetShape(6, 7);
  }
}

class Field {
 public:
  explicit Field(const FieldEditorState& s) : s_(s) {}

  std::uint8_t Char(int col) const { return VidReadByte(CellOffset(s_.row, col)); }
  void PutChar(int col, std::uint8_t ch) const { VidPutByte(CellOffset(s_.row, col), ch); }
  int Cells() const { return s_.lastCol - s_.firstCol + 1; }

  void SetAttribute(int attr) const {
    for (int c = s_.firstCol; c <= s_.lastCol; ++c)
      VidPutByte(CellOffset(s_.row, c) + 1, static_cast<std::uint8_t>(attr));
  }
  // The text's characters into the cells, blanks where it ends.
  void Show(const std::string& text) const {
    for (int k = 0; k < Cells(); ++k) {
      const std::uint8_t ch = static_cast<std::size_t>(k) < text.size() ? static_cast<std::uint8_t>(text[k]) : ' ';
      VidPutWord(CellOffset(s_.row, s_.firstCol + k),
                 static_cast<std::uint16_t>(Fold(ch, s_.upper) | (s_.attrDuring & 0xFF) << 8));
    }
  }
  // Cells from col to the end move one right; the last character is lost.
  void InsertAt(int col) const {
    const int n = s_.lastCol - col;
    VidCopyWords(CellOffset(s_.row, col), CellOffset(s_.row, col + 1), n, true);
  }
  // Cells right of col move one left; the last cell becomes a blank.
  void DeleteAt(int col) const {
    const int n = s_.lastCol - col;
    VidCopyWords(CellOffset(s_.row, col + 1), CellOffset(s_.row, col), n, false);
    PutChar(s_.lastCol, ' ');
  }
  // Column of the last non-blank cell; 0 when all are blank.
  int LastNonBlank() const {
    for (int c = s_.lastCol; c >= s_.firstCol; --c)
      if (!IsBlank(Char(c))) return c;
    return 0;
  }

 private:
  const FieldEditorState& s_;
};

// Sets up a new field; false when there is none to edit.
bool StartField(FieldEditorState& s, const std::string& text, int upper, int attrDuring, int row, int column) {
  DetectVideoAdapter();
  if (text.empty() || row < 1 || row > kRows || column < 1 || column > kCols) return false;
  const CursorShape shape = CurrentShape();
  // The field ends with its row.
  const int cells = static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(kCols - column + 1)));
  s.started = true;
  s.row = row;
  s.firstCol = column;
  s.lastCol = column + cells - 1;
  s.attrDuring = attrDuring;
  s.upper = upper == 1;
  s.insert = (shape.end & 0x1F) - (shape.start & 0x1F) >= 4;
  s.savedShape = shape;
  Field(s).Show(text);
  s.cursorCol = s.firstCol;
  return true;
}

// Runs the keys until one ends the edit; returns that key's code.
int EditKeys(FieldEditorState& s, const std::string& text, int numeric) {
  const Field field(s);
  int& cur = s.cursorCol;
  platform::Machine& m = platform::machine();
  for (;;) {
    ShowModeShape(s.insert);
    m.SetCursorPos(s.row - 1, cur - 1);
    const platform::KeyEntry entry = m.KbdRead();
    const int key = KeyCodeFromEntry(entry.ch, entry.scan);
    if (key >= ' ') {
      const auto ch = Fold(static_cast<std::uint8_t>(key), s.upper);
      if (numeric == 1 && kNumericChars.find(static_cast<char>(key)) == std::string_view::npos) continue;
      if (s.insert) field.InsertAt(cur);
      field.PutChar(cur, ch);
      if (cur == s.lastCol) return ch;
      ++cur;
      continue;
    }
    switch (key) {
      case kKeyBackspace:
        if (cur == s.firstCol) return key;
        --cur;
        field.DeleteAt(cur);
        break;
      case kKeyLeft:
        if (cur == s.firstCol) return key;
        --cur;
        break;
      case kKeyRight:
        if (cur == s.lastCol) return key;
        ++cur;
        break;
      case kKeyDel: field.DeleteAt(cur); break;
      case kKeyHome: cur = s.firstCol; break;
      case kKeyEnd: {
        const int last = field.LastNonBlank();
        cur = last == 0 ? s.firstCol : std::min(last + 1, s.lastCol);
        break;
      }
      case kKeyAltC:
        field.Show(std::string());
        cur = s.firstCol;
        break;
      case kKeyAltR: field.Show(text); break;  // the text as handed in; the cursor stays
      case kKeyIns: s.insert = !s.insert; break;
      default: return key;  // control characters and every other extended key end the edit
    }
  }
}

}  // namespace

void EditField(std::string& text, int& length, int& mode, int numeric, int upper, int attrAfter,
               int attrDuring, int row, int column) {
  FieldEditorState& s = State();
  const bool resume = (mode == kEditResume || mode == kEditResumeAtColumn) && s.started;
  if (resume) {
    Field(s).SetAttribute(s.attrDuring);
    if (mode == kEditResumeAtColumn) s.cursorCol = std::clamp(column, s.firstCol, s.lastCol);
  } else if (!StartField(s, text, upper, attrDuring, row, column)) {
    return;
  }
  const Field field(s);
  mode = EditKeys(s, text, numeric);
  const int last = field.LastNonBlank();
  length = last == 0 ? 0 : last - s.firstCol + 1;
  // Only as many characters as the text can hold go back into it.
  const int n = std::min<int>(field.Cells(), static_cast<int>(text.size()));
  for (int k = 0; k < n; ++k) text[k] = static_cast<char>(field.Char(s.firstCol + k));
  field.SetAttribute(attrAfter);
  CursorSetShape(s.savedShape.start, s.savedShape.end);
}

}  // namespace lib
