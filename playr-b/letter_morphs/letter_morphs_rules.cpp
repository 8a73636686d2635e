#include "playr-b/letter_morphs/letter_morphs_rules.h"

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/stored/record_fields.h"

namespace playrb {

namespace {

// The rows the cursor visits wrap within 2 to n - 1.
int NextWord(const Board17& b, int word) { return word + 1 > b.rows - 1 ? 2 : word + 1; }
int PreviousWord(const Board17& b, int word) { return word - 1 < 2 ? b.rows - 1 : word - 1; }

std::string Slot(std::string_view record, int k) {
  return shell::SavedField(record, kSlotSize17 * (k - 1), kSlotSize17);
}

void ForceGivenRows(Board17& b) {
  b.entries[1] = b.answers[1];
  b.entries[b.rows] = b.answers[b.rows];
}

}  // namespace

RecordFault17 ParsePuzzle17(std::string_view record, Board17& board) {
  int rows = 0;
  for (int k = kSlots17; k >= 1 && rows == 0; --k) {
    if (!lib::StrIsBlank(Slot(record, k))) rows = k;
  }
  if (rows < 3) return RecordFault17::kTooFewWords;
  Board17 b;
  b.rows = rows;
  b.answers.assign(rows + 1, "");
  for (int k = 1; k <= rows; ++k) b.answers[k] = lib::StrTrimAlias(Slot(record, k));
  b.length = static_cast<int>(b.answers[1].size());
  if (b.length == 0) return RecordFault17::kBlankStart;
  for (int k = 2; k <= rows; ++k) {
    if (static_cast<int>(b.answers[k].size()) != b.length) return RecordFault17::kWordLength;
  }
  b.entries.assign(rows + 1, std::string(static_cast<std::size_t>(b.length), ' '));
  b.entries[0].clear();
  ForceGivenRows(b);
  board = std::move(b);
  return RecordFault17::kNone;
}

void ApplySave17(std::string_view save, Board17& b) {
  for (int k = 1; k <= b.rows; ++k) {
    b.entries[k] = shell::FitField(lib::StrTrimAlias(Slot(save, k)), b.length);
  }
  ForceGivenRows(b);
}

std::string PackSave17(const Board17& b) {
  std::string record(kRecordSize17, ' ');
  for (int k = 1; k <= b.rows; ++k) {
    shell::PutField(record, kSlotSize17 * (k - 1), kSlotSize17, b.entries[k]);
  }
  return record;
}

void MoveCursor17(Board17& b, Cursor17& c, int key) {
  const int last = b.length;
  std::string& entry = b.entries[c.word];
  switch (key) {
    case lib::kKeyUp:
      c.word = PreviousWord(b, c.word);
      break;
    case lib::kKeyDown:
      c.word = NextWord(b, c.word);
      break;
    case lib::kKeyLeft:
    case lib::kKeyBackspace:  // moves only; it erases nothing
      if (--c.letter < 1) {
        c.letter = last;
        c.word = PreviousWord(b, c.word);
      }
      break;
    case lib::kKeyRight:
      if (++c.letter > last) {
        c.letter = 1;
        c.word = NextWord(b, c.word);
      }
      break;
    case lib::kKeyHome:
      c.letter = 1;
      break;
    case lib::kKeyEnd:
      c.letter = last;
      break;
    case lib::kKeyTab:
    case lib::kKeyCtrlRight:
    case lib::kKeyReturn:
      c.letter = 1;
      c.word = NextWord(b, c.word);
      break;
    case lib::kKeyShiftTab:
    case lib::kKeyCtrlLeft:
      if (c.letter == 1) c.word = PreviousWord(b, c.word);
      c.letter = 1;
      break;
    case lib::kKeyCtrlUp:
      c.word = 2;
      break;
    case lib::kKeyCtrlDown:
      c.word = b.rows - 1;
      break;
    case lib::kKeyCtrlHome:
      c.word = 2;
      c.letter = 1;
      break;
    case lib::kKeyCtrlEnd:
      c.word = b.rows - 1;
      c.letter = last;
      break;
    case lib::kKeyIns:
    case lib::kKeySpace:
      lib::StrInsertBlankAt(entry, c.letter);
      break;
    case lib::kKeyDel:
      lib::StrDeleteCharAt(entry, c.letter);
      break;
    default:
      break;
  }
}

void AskLetter17(Board17& b, Cursor17& c) {
  const auto at = static_cast<std::size_t>(c.letter - 1);
  b.entries[c.word][at] = b.answers[c.word][at];
  if (++c.letter > b.length) {
    c.letter = 1;
    c.word = NextWord(b, c.word);
  }
}

void GiveWord17(Board17& b, Cursor17& c) {
  b.entries[c.word] = b.answers[c.word];
  c.word = NextWord(b, c.word);
  c.letter = 1;
}

shell::SolvedState Evaluate17(const Board17& b) {
  for (int k = 1; k <= b.rows; ++k) {
    if (static_cast<int>(lib::StrTrimAlias(b.entries[k]).size()) != b.length) {
      return shell::SolvedState::kOpen;
    }
  }
  for (int k = 1; k <= b.rows; ++k) {
    if (lib::StrTrimAlias(b.entries[k]) != b.answers[k]) return shell::SolvedState::kWrong;
  }
  return shell::SolvedState::kSolved;
}

std::vector<std::pair<int, int>> WrongLetters17(const Board17& b) {
  std::vector<std::pair<int, int>> wrong;
  for (int k = 1; k <= b.rows; ++k) {
    for (int j = 1; j <= b.length; ++j) {
      const auto at = static_cast<std::size_t>(j - 1);
      if (b.entries[k][at] != b.answers[k][at]) wrong.emplace_back(k, j);
    }
  }
  return wrong;
}

}  // namespace playrb
