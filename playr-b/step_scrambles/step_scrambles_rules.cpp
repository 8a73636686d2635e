#include "playr-b/step_scrambles/step_scrambles_rules.h"

#include <algorithm>

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/board/grid_cursor.h"
#include "shell/stored/record_fields.h"

namespace playrb {

namespace {

int SlotOffset(int word) { return kHeadSize06 + kSlotSize06 * (word - 1); }

std::string ClueLine(int word, std::string_view text) {
  std::string number = lib::StrFromInt(static_cast<std::int16_t>(word));
  if (number.size() < 2) number.insert(0, 2 - number.size(), ' ');
  return number + ". " + lib::StrTrimAlias(text);
}

void EndEdit(Cursor06& c) { c.editWord = 0; }

// Tab and Shift-Tab: the next word (either way, wrapping) whose entry is all blank; the word
// itself after one full circle when no other is.
void SeekBlankWord(const Board06& b, Cursor06& c, bool forward) {
  const shell::board::Grid grid{b.rows, 3};
  const auto step = [&grid, forward](int k) {
    return forward ? shell::board::StepRight(grid, k) : shell::board::StepLeft(grid, k);
  };
  const auto blank = [&b](int k) { return lib::StrIsBlank(b.entries[k]) != 0; };
  if (const auto found = shell::board::Seek(grid, c.word, step, blank)) c.word = *found;
}

}  // namespace

RecordFault06 ParsePuzzle06(std::string_view record, Board06& board) {
  const std::string field = lib::StrTrimAlias(shell::RecordField(record, 0, kHeadSize06));
  const int rows = static_cast<int>(field.size()) / 2;
  if (rows < 1) return RecordFault06::kNoRows;

  Board06 b;
  b.rows = rows;
  const int words = b.Words();
  b.answers.assign(words + 1, "");
  b.entries.assign(words + 1, "");
  b.clues.assign(words + 1, "");
  b.entries[0] = std::string(field.size(), ' ');
  std::size_t longest = 0;
  for (int k = 1; k <= words; ++k) {
    const int length = WordLength06(k);
    b.answers[k] = shell::SavedField(record, SlotOffset(k), length);
    if (lib::StrIsBlank(b.answers[k])) return RecordFault06::kBlankAnswer;
    b.entries[k] = std::string(length, ' ');
    b.clues[k] = ClueLine(k, shell::RecordField(record, SlotOffset(k) + kClueOffset06, kClueSize06));
    longest = std::max(longest, b.clues[k].size());
  }
  for (int k = 1; k <= words; ++k) b.clues[k].resize(longest, ' ');
  board = std::move(b);
  return RecordFault06::kNone;
}

std::string ApplySave06(std::string_view save, Board06& board) {
  for (int k = 1; k <= board.Words(); ++k) {
    board.entries[k] = shell::SavedField(save, SlotOffset(k), WordLength06(k));
  }
  return lib::StrTrimAlias(shell::SavedField(save, 0, kHeadSize06));
}

std::string PackSave06(const Board06& board) {
  std::string record(kRecordSize06, ' ');
  shell::PutField(record, 0, kHeadSize06, board.head);
  for (int k = 1; k <= board.Words(); ++k) {
    shell::PutField(record, SlotOffset(k), kSlotSize06, lib::StrTrimAlias(board.entries[k]));
  }
  return record;
}

char LeftoverLetter06(std::string_view longer, std::string_view shorter) {
  std::string rest(longer);
  for (char ch : shorter) {
    const int p = lib::StrFindWild(1, rest, std::string(1, ch));
    if (p == 0) return ' ';  // a letter of the shorter word is missing
    rest[static_cast<std::size_t>(p - 1)] = ' ';  // used up: it cannot be found twice
  }
  // Inner blanks can leave more than one letter; only a single one is a dropped letter.
  const std::string left = lib::StrTrimAlias(rest);
  return left.size() == 1 ? left[0] : ' ';
}

void RebuildDroppedLetters06(Board06& b) {
  const int n = static_cast<int>(b.entries[0].size()) / 2;
  std::string dropped(static_cast<std::size_t>(2 * n), ' ');
  for (int r = 1; r <= n && 3 * r <= b.Words(); ++r) {
    const std::string first = lib::StrTrimAlias(b.entries[3 * r - 2]);
    const std::string second = lib::StrTrimAlias(b.entries[3 * r - 1]);
    const std::string third = lib::StrTrimAlias(b.entries[3 * r]);
    if (second.empty()) continue;
    if (!first.empty() && first.size() == second.size() + 1) {
      dropped[static_cast<std::size_t>(r - 1)] = LeftoverLetter06(first, second);
    }
    if (!third.empty() && third.size() + 1 == second.size()) {
      dropped[static_cast<std::size_t>(n + r - 1)] = LeftoverLetter06(second, third);
    }
  }
  b.entries[0] = dropped;
}

void MoveCursor06(Board06& b, Cursor06& c, int& key) {
  const int words = b.Words();
  const int row = (c.word - 1) / 3 + 1;
  const int length = WordLength06(c.word);
  std::string& entry = b.entries[c.word];
  switch (key) {
    case lib::kKeyUp:
      c.word -= 3;
      if (c.word < 1) c.word += words;
      EndEdit(c);
      break;
    case lib::kKeyDown:
      c.word += 3;
      if (c.word > words) c.word -= words;
      EndEdit(c);
      break;
    case lib::kKeyTab:
      SeekBlankWord(b, c, true);
      EndEdit(c);
      break;
    case lib::kKeyShiftTab:
      SeekBlankWord(b, c, false);
      EndEdit(c);
      break;
    case lib::kKeyCtrlLeft:
      c.word = (row - 1) * 3 + 1;
      EndEdit(c);
      break;
    case lib::kKeyCtrlRight:
      c.word = row * 3;
      EndEdit(c);
      break;
    case lib::kKeyCtrlUp:
      c.word -= (row - 1) * 3;
      EndEdit(c);
      break;
    case lib::kKeyCtrlDown:
      c.word += (b.rows - row) * 3;
      EndEdit(c);
      break;
    case lib::kKeyCtrlHome:
      c.word = 1;
      EndEdit(c);
      break;
    case lib::kKeyCtrlEnd:
      c.word = words;
      EndEdit(c);
      break;
    case lib::kKeyLeft:
      if (c.Editing()) {
        c.editPos = std::max(1, c.editPos - 1);
      } else if (--c.word < 1) {
        c.word = words;
      }
      break;
    case lib::kKeyRight:
      if (c.Editing()) {
        c.editPos = std::min(length, c.editPos + 1);
      } else if (++c.word > words) {
        c.word = 1;
      }
      break;
    case lib::kKeySpace:
      if (!c.Editing()) {
        entry.assign(static_cast<std::size_t>(length), ' ');
        c.editWord = c.word;
        c.editPos = 1;
      }
      break;
    case lib::kKeyReturn:
      if (!c.Editing()) {
        c.editWord = c.word;
        c.editPos = 1;
      } else {
        EndEdit(c);
        key = 0;
        if (++c.word > words) c.word = 1;
      }
      break;
    case lib::kKeyHome:
      if (c.Editing()) c.editPos = 1;
      break;
    case lib::kKeyEnd:
      if (c.Editing()) {
        const std::size_t last = entry.find_last_not_of(' ');
        if (last != std::string::npos) c.editPos = static_cast<int>(last) + 1;
      }
      break;
    case lib::kKeyBackspace:
      if (c.Editing() && c.editPos > 1) {
        lib::StrDeleteCharAt(entry, c.editPos - 1);
        --c.editPos;
      }
      break;
    case lib::kKeyIns:
      if (c.Editing()) lib::StrInsertBlankAt(entry, c.editPos);
      break;
    case lib::kKeyDel:
      if (c.Editing()) lib::StrDeleteCharAt(entry, c.editPos);
      break;
    default:
      break;
  }
  if (!c.Editing()) c.editPos = 0;
}

KeyResult06 ApplyKey06(Board06& b, Cursor06& c, int& key) {
  KeyResult06 result;
  if (key == '[') key = ']';  // "[" is the engine's own code for a typed blank
  if (c.Editing() && key == lib::kKeySpace) key = kTypedBlank06;
  if (key >= 'a' && key <= 'z') key -= 32;

  if (key >= 'A' && key <= kTypedBlank06) {
    if (!c.Editing()) {
      c.editWord = c.word;
      c.editPos = 1;
    }
    const int length = WordLength06(c.word);
    b.entries[c.word][static_cast<std::size_t>(c.editPos - 1)] =
        key == kTypedBlank06 ? ' ' : static_cast<char>(key);
    if (++c.editPos > length) key = lib::kKeyReturn;  // the word is full: the edit ends
  }

  const bool editingBefore = c.Editing();
  MoveCursor06(b, c, key);
  result.redraw = editingBefore || c.Editing();
  result.editEnded = editingBefore && !c.Editing();
  return result;
}

bool AnagramAnswer06(Board06& b, int word) {
  std::string& entry = b.entries[word];
  if (entry == b.answers[word]) return false;
  std::string letters = lib::StrTrimAlias(b.answers[word]);
  std::sort(letters.begin(), letters.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
  entry = shell::FitField(letters, static_cast<int>(entry.size()));
  return true;
}

std::vector<int> WrongWords06(const Board06& b) {
  std::vector<int> wrong;
  for (int k = 1; k <= b.Words(); ++k) {
    if (lib::StrTrimAlias(b.entries[k]) != lib::StrTrimAlias(b.answers[k])) wrong.push_back(k);
  }
  return wrong;
}

shell::SolvedState Evaluate06(const Board06& b) {
  for (int k = 1; k <= b.Words(); ++k) {
    if (lib::StrIsBlank(b.entries[k])) return shell::SolvedState::kOpen;
  }
  return WrongWords06(b).empty() ? shell::SolvedState::kSolved : shell::SolvedState::kWrong;
}

}  // namespace playrb
