#include "playr-b/step_scrambles/step_scrambles_rules.h"

#include <algorithm>

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/board/entry_edit.h"
#include "shell/board/grid_cursor.h"
#include "shell/board/key_moves.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrb {

namespace {

int SlotOffset(int word) { return kHeadSize06 + kSlotSize06 * (word - 1); }

std::string ClueLine(int word, std::string_view text) {
  std::string number = lib::StrFromInt(static_cast<std::int16_t>(word));
  if (number.size() < 2) number.insert(0, 2 - number.size(), ' ');
  return number + ". " + lib::StrTrimAlias(text);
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
    if (!shell::FieldSquaresTakeKeys(record, SlotOffset(k), length, shell::kLetterKeys)) {
      return RecordFault06::kNoKeyEnters;
    }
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

namespace {

using shell::board::Grid;
using shell::board::KeyMove;

// Words are numbered row by row, three to a row.
Grid WordGrid(const Board06& b) { return Grid{b.rows, 3}; }

int WordAbove(const Board06& b, int word) { return shell::board::StepUp(WordGrid(b), word); }
int WordBelow(const Board06& b, int word) { return shell::board::StepDown(WordGrid(b), word); }
int PreviousWord(const Board06& b, int word) { return shell::board::StepLeft(WordGrid(b), word); }
int NextWord(const Board06& b, int word) { return shell::board::StepRight(WordGrid(b), word); }
int RowStart(const Board06& b, int word) { return shell::board::RowHome(WordGrid(b), word); }
int RowLast(const Board06& b, int word) { return shell::board::RowEnd(WordGrid(b), word); }
int FirstWord(const Board06&, int) { return 1; }
int LastWord(const Board06& b, int) { return b.Words(); }

int ColumnTop(const Board06& b, int word) {
  const Grid grid = WordGrid(b);
  return grid.CellAt(1, grid.ColOf(word));
}

int ColumnBottom(const Board06& b, int word) {
  const Grid grid = WordGrid(b);
  return grid.CellAt(grid.rows, grid.ColOf(word));
}

// The next word either way (wrapping) whose entry is all blank, one full circle at most; the
// cursor stays when no other word is blank.
int SeekBlankWord(const Board06& b, int word, bool forward) {
  const Grid grid = WordGrid(b);
  const auto step = [&grid, forward](int k) {
    return forward ? shell::board::StepRight(grid, k) : shell::board::StepLeft(grid, k);
  };
  const auto blank = [&b](int k) { return lib::StrIsBlank(b.entries[k]) != 0; };
  return shell::board::Seek(grid, word, step, blank).value_or(word);
}

int NextBlankWord(const Board06& b, int word) { return SeekBlankWord(b, word, true); }
int PreviousBlankWord(const Board06& b, int word) { return SeekBlankWord(b, word, false); }

// The keys that go to another word in both modes; each ends an edit.
constexpr KeyMove<Board06> kWordJumps[] = {
    {lib::kKeyUp, &WordAbove},          {lib::kKeyDown, &WordBelow},
    {lib::kKeyTab, &NextBlankWord},     {lib::kKeyShiftTab, &PreviousBlankWord},
    {lib::kKeyCtrlLeft, &RowStart},     {lib::kKeyCtrlRight, &RowLast},
    {lib::kKeyCtrlUp, &ColumnTop},      {lib::kKeyCtrlDown, &ColumnBottom},
    {lib::kKeyCtrlHome, &FirstWord},    {lib::kKeyCtrlEnd, &LastWord},
};

// Left and Right in selection mode: the word before or after, wrapping.
constexpr KeyMove<Board06> kWordSteps[] = {
    {lib::kKeyLeft, &PreviousWord},
    {lib::kKeyRight, &NextWord},
};

// The edit position inside the entry being edited; it never leaves the word.
int EditLeft(const std::string&, int pos) { return std::max(1, pos - 1); }
int EditRight(const std::string& entry, int pos) {
  return std::min(static_cast<int>(entry.size()), pos + 1);
}
int EditHome(const std::string&, int) { return 1; }
int EditEnd(const std::string& entry, int pos) {  // the last letter; stays on a blank word
  const std::size_t last = entry.find_last_not_of(' ');
  return last == std::string::npos ? pos : static_cast<int>(last) + 1;
}

constexpr KeyMove<std::string> kEditMoves[] = {
    {lib::kKeyLeft, &EditLeft},
    {lib::kKeyRight, &EditRight},
    {lib::kKeyHome, &EditHome},
    {lib::kKeyEnd, &EditEnd},
};

void BeginEdit(Cursor06& c) {
  c.editWord = c.word;
  c.editPos = 1;
}

void EndEdit(Cursor06& c) { c.editWord = 0; }

// Selection mode: Left and Right step from word to word; Space clears the word and Return
// keeps it, and both begin an edit at its first letter.
int SelectionKey(Board06& b, Cursor06& c, int key) {
  if (const auto follows = shell::board::ApplyKeyMove(kWordSteps, b, key, c.word)) return *follows;
  if (key == lib::kKeySpace) {
    b.entries[c.word].assign(static_cast<std::size_t>(WordLength06(c.word)), ' ');
    BeginEdit(c);
  } else if (key == lib::kKeyReturn) {
    BeginEdit(c);
  }
  return key;
}

// Edit mode: the edit position moves inside the word, Backspace, Ins and Del edit it, and
// Return ends the edit on the next word and is spent.
int EditKey(Board06& b, Cursor06& c, int key) {
  std::string& entry = b.entries[c.word];
  if (const auto follows = shell::board::ApplyKeyMove(kEditMoves, entry, key, c.editPos)) {
    return *follows;
  }
  switch (key) {
    case lib::kKeyReturn:
      EndEdit(c);
      c.word = NextWord(b, c.word);
      return 0;
    default:
      shell::board::EditEntryAt(entry, c.editPos, key);
      return key;
  }
}

// A letter (or a typed blank) at the edit position, entering edit mode first; a full word
// turns the key into Return, which ends the edit.
int TypeLetter(Board06& b, Cursor06& c, int key) {
  if (!c.Editing()) BeginEdit(c);
  b.entries[c.word][static_cast<std::size_t>(c.editPos - 1)] =
      key == kTypedBlank06 ? ' ' : static_cast<char>(key);
  return ++c.editPos > WordLength06(c.word) ? lib::kKeyReturn : key;
}

}  // namespace

int MoveCursor06(Board06& b, Cursor06& c, int key) {
  int follows = key;
  if (const auto jump = shell::board::ApplyKeyMove(kWordJumps, b, key, c.word)) {
    EndEdit(c);
    follows = *jump;
  } else {
    follows = c.Editing() ? EditKey(b, c, key) : SelectionKey(b, c, key);
  }
  if (!c.Editing()) c.editPos = 0;
  return follows;
}

KeyResult06 ApplyKey06(Board06& b, Cursor06& c, int key) {
  if (key == '[') key = ']';  // "[" is the engine's own code for a typed blank
  if (c.Editing() && key == lib::kKeySpace) key = kTypedBlank06;
  if (key >= 'a' && key <= 'z') key -= 32;
  if (key >= 'A' && key <= kTypedBlank06) key = TypeLetter(b, c, key);

  const bool editingBefore = c.Editing();
  KeyResult06 result;
  result.key = MoveCursor06(b, c, key);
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
