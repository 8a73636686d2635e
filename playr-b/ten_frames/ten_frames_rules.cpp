#include "playr-b/ten_frames/ten_frames_rules.h"

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/board/entry_edit.h"
#include "shell/board/grid_cursor.h"
#include "shell/board/key_moves.h"
#include "shell/board/letter_cells.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrb {

namespace {

int FrameOffset(int frame) { return kFrameSize12 * (frame - 1); }

std::string Padded(std::string_view text, int g) {
  return shell::FitField(lib::StrTrimAlias(text), g);
}

// Every letter of the frame's group available.
Usage12 WholeGroup(const Board12& b, int frame) {
  return {std::string(static_cast<std::size_t>(b.g), '0'), b.groups[frame]};
}

// Takes a letter from the available ones, its first occurrence; false when none is left.
bool TakeLetter(char ch, Usage12& usage) {
  if (ch == ' ') return false;  // a blank only ever finds a letter already used
  const std::size_t p = usage.available.find(ch);
  if (p == std::string::npos) return false;
  usage.flags[p] = '2';
  usage.available[p] = ' ';
  return true;
}

// Takes the entry's letters from the available ones, first occurrence each.
void UseLetters(std::string_view entry, Usage12& usage) {
  for (char ch : entry) TakeLetter(ch, usage);
}

// Blanks the first letter `ch` of slot's entry that stands where its answer has another
// letter; true when one was found.
bool FreeMisplaced(Board12& b, int slot, char ch) {
  std::string& entry = b.entries[slot];
  const std::string& answer = b.answers[slot];
  for (std::size_t j = 0; j < entry.size(); ++j) {
    if (entry[j] == ch && answer[j] != ch) {
      entry[j] = ' ';
      return true;
    }
  }
  return false;
}

// Why frame f's spares do not count yet, or nullptr when they do: each must be one run of
// letters (a blank inside is a letter missing from a word) and the two together the group's
// letters, no more and no fewer.
const char* SparesShort(const Board12& b, int f) {
  const std::string first = lib::StrTrimAlias(b.entries[3 * f - 1]);
  const std::string second = lib::StrTrimAlias(b.entries[3 * f]);
  if (first.find(' ') != std::string::npos || second.find(' ') != std::string::npos) {
    return "a blank inside a spare";
  }
  if (!shell::board::SameLetters(first + second, b.groups[f])) {
    return "spares not holding the group's letters";
  }
  return nullptr;
}

// A strike counts as filled at g letters between its outer blanks; a blank inside makes it
// filled but wrong, which the answer check catches.
bool StrikeFilled(const Board12& b, int f) {
  return static_cast<int>(lib::StrTrimAlias(b.entries[3 * f - 2]).size()) == b.g;
}

// The cursor as one cell of a grid of the 30 slots by g positions, for the key table.
shell::board::Grid CursorGrid(const Board12& b) { return shell::board::Grid{kSlots12, b.g}; }
int CursorCell(const Board12& b, const Cursor12& c) { return CursorGrid(b).CellAt(c.slot, c.pos); }
Cursor12 CursorAt(const Board12& b, int cell) {
  const shell::board::Grid grid = CursorGrid(b);
  return Cursor12{grid.RowOf(cell), grid.ColOf(cell)};
}
int SlotOf(const Board12& b, int cell) { return CursorGrid(b).RowOf(cell); }
int PosOf(const Board12& b, int cell) { return CursorGrid(b).ColOf(cell); }
int At(const Board12& b, int slot, int pos) { return CursorGrid(b).CellAt(slot, pos); }
int LetterCells(const Board12& b, int slot) { return IsStrike12(slot) ? b.g : b.g - 1; }

// Slot moves: Up and Down wrap between 1 and 30 and keep the position; Tab and its kin go to
// the slot beside it in the other column, Ctrl-Up and Ctrl-Down to the top or bottom slot of
// its column, all three at position 1.
int SlotUp(const Board12& b, int cell) {
  const int slot = SlotOf(b, cell);
  return At(b, slot == 1 ? kSlots12 : slot - 1, PosOf(b, cell));
}
int SlotDown(const Board12& b, int cell) {
  const int slot = SlotOf(b, cell);
  return At(b, slot == kSlots12 ? 1 : slot + 1, PosOf(b, cell));
}
int OtherColumn(const Board12& b, int cell) {
  const int slot = SlotOf(b, cell);
  return At(b, slot > 15 ? slot - 15 : slot + 15, 1);
}
int ColumnTop(const Board12& b, int cell) { return At(b, SlotOf(b, cell) > 15 ? 16 : 1, 1); }
int ColumnBottom(const Board12& b, int cell) { return At(b, SlotOf(b, cell) > 15 ? 30 : 15, 1); }
int FirstSlot(const Board12& b, int) { return At(b, 1, 1); }
int LastSlot(const Board12& b, int) { return At(b, kSlots12, b.g); }

// Position moves inside the word: Left and Right wrap within its letter cells.
int LetterLeft(const Board12& b, int cell) {
  const int slot = SlotOf(b, cell);
  const int pos = PosOf(b, cell);
  return At(b, slot, pos > 1 ? pos - 1 : LetterCells(b, slot));
}
int LetterRight(const Board12& b, int cell) {
  const int slot = SlotOf(b, cell);
  const int pos = PosOf(b, cell);
  return At(b, slot, pos < LetterCells(b, slot) ? pos + 1 : 1);
}
int WordStart(const Board12& b, int cell) { return At(b, SlotOf(b, cell), 1); }
int WordEnd(const Board12& b, int cell) {
  const int slot = SlotOf(b, cell);
  return At(b, slot, LetterCells(b, slot));
}

// A row's key that follows for the moves that spend the key: the pass goes on with 0 and
// the cursor backs off a blank. (No key has this code; 0 in a row means the key itself.)
constexpr int kSpent = 0x10000;

constexpr shell::board::KeyMove<Board12> kMoves[] = {
    {lib::kKeyUp, &SlotUp, kSpent},          {lib::kKeyDown, &SlotDown, kSpent},
    {lib::kKeyReturn, &SlotDown, kSpent},    {lib::kKeyLeft, &LetterLeft},
    {lib::kKeyRight, &LetterRight},          {lib::kKeyHome, &WordStart},
    {lib::kKeyEnd, &WordEnd, kSpent},        {lib::kKeyCtrlHome, &FirstSlot},
    {lib::kKeyCtrlEnd, &LastSlot, kSpent},   {lib::kKeyTab, &OtherColumn},
    {lib::kKeyShiftTab, &OtherColumn},       {lib::kKeyCtrlLeft, &OtherColumn},
    {lib::kKeyCtrlRight, &OtherColumn},      {lib::kKeyCtrlUp, &ColumnTop},
    {lib::kKeyCtrlDown, &ColumnBottom},
};

// Backspace (removing the letter before the cursor, which follows it), Ins and Space (a blank
// inserted) and Del (the letter at the cursor removed) edit the entry.
void EditEntry(Board12& b, Cursor12& c, int key) {
  shell::board::EditEntryAt(b.entries[c.slot], c.pos, key == lib::kKeySpace ? lib::kKeyIns : key);
}

// After a move that spent the key, a cursor on a blank backs off to the nearest letter on its
// left (letter 1 when there is none).
void BackOffBlank(const Board12& b, Cursor12& c) {
  const std::string& now = b.entries[c.slot];
  if (now[static_cast<std::size_t>(c.pos - 1)] != ' ') return;
  while (c.pos > 1 && now[static_cast<std::size_t>(c.pos - 2)] == ' ') --c.pos;
  c.pos = c.pos > 1 ? c.pos - 1 : 1;
}

}  // namespace

std::pair<std::string, std::string> SplitSpares12(std::string_view field) {
  const std::string text = lib::StrTrimAlias(field);
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return {"", text};
  return {text.substr(0, blank), lib::StrTrimAlias(text.substr(blank + 1))};
}

RecordFault12 ParsePuzzle12(std::string_view record, Board12& board) {
  const int g = static_cast<int>(
      lib::StrTrimAlias(shell::SavedField(record, 0, kGroupField12)).size());
  if (g < kMinGroup12 || g > kMaxGroup12) return RecordFault12::kGroupSize;
  Board12 b;
  b.g = g;
  b.groups.assign(kFrames12 + 1, "");
  b.answers.assign(kSlots12 + 1, "");
  b.entries.assign(kSlots12 + 1, std::string(static_cast<std::size_t>(g), ' '));
  b.entries[0].clear();
  for (int f = 1; f <= kFrames12; ++f) {
    const std::string field = shell::SavedField(record, FrameOffset(f), kFrameSize12);
    b.groups[f] = Padded(field.substr(0, kGroupField12), g);
    const std::string strike = lib::StrTrimAlias(field.substr(kGroupField12, g));
    const auto [first, second] =
        SplitSpares12(field.substr(static_cast<std::size_t>(kGroupField12 + g), kSpareField12));
    if (static_cast<int>(strike.size()) != g ||
        static_cast<int>(first.size() + second.size()) != g) {
      return RecordFault12::kUnsolvable;
    }
    // The strike and both spares (the blank between the spares is shown).
    const int strikeAt = FrameOffset(f) + kGroupField12;
    if (!shell::FieldSquaresTakeKeys(record, strikeAt, g, kAnswerKeys12) ||
        !shell::FieldSquaresTakeKeys(record, strikeAt + g, kSpareField12, kAnswerKeys12)) {
      return RecordFault12::kNoKeyEnters;
    }
    if (!shell::board::SameLetters(strike, b.groups[f]) ||
        !shell::board::SameLetters(first + second, b.groups[f])) {
      return RecordFault12::kNotFromGroup;
    }
    b.answers[3 * f - 2] = Padded(strike, g);
    b.answers[3 * f - 1] = Padded(first, g);
    b.answers[3 * f] = Padded(second, g);
  }
  board = std::move(b);
  return RecordFault12::kNone;
}

void ApplySave12(std::string_view save, Board12& b) {
  for (int f = 1; f <= kFrames12; ++f) {
    const int at = FrameOffset(f);
    b.entries[3 * f - 2] = Padded(shell::SavedField(save, at + kGroupField12, kGroupField12), b.g);
    const auto [first, second] =
        SplitSpares12(shell::SavedField(save, at + 2 * kGroupField12, kSpareField12));
    // A spare holds what a hand can leave there: up to g letters (an insert pushes its last
    // letter past the g - 1 cells it underlines, and Give may put a word of g letters in),
    // each a letter of the group, each once across both; anything else reads as blank.
    b.entries[3 * f - 1] = Padded(first, b.g);
    b.entries[3 * f] = Padded(second, b.g);
    Usage12 usage = WholeGroup(b, f);
    for (int slot : {3 * f - 1, 3 * f}) {
      for (char& ch : b.entries[slot]) {
        if (!TakeLetter(ch, usage)) ch = ' ';
      }
    }
  }
}

std::string PackSave12(const Board12& b) {
  std::string record(kRecordSize12, ' ');
  for (int f = 1; f <= kFrames12; ++f) {
    const int at = FrameOffset(f);
    shell::PutField(record, at + kGroupField12, kGroupField12,
                    lib::StrTrimAlias(b.entries[3 * f - 2]));
    // The load splits at the first blank, so a blank inside a spare would cut it there; the
    // letters alone (at most g of them) always fit.
    const auto letters = [&b](int slot) { return shell::KeyedCharacters(b.entries[slot], kAnswerKeys12); };
    shell::PutField(record, at + 2 * kGroupField12, kSpareField12, letters(3 * f - 1) + " " + letters(3 * f));
  }
  return record;
}

Usage12 MarkUsedLetters12(const Board12& b, int slot) {
  const int frame = FrameOfSlot12(slot);
  Usage12 usage = WholeGroup(b, frame);
  if (IsStrike12(slot)) {
    UseLetters(b.entries[slot], usage);
  } else {
    UseLetters(b.entries[3 * frame - 1], usage);
    UseLetters(b.entries[3 * frame], usage);
  }
  return usage;
}

LetterResult12 TypeLetter12(Board12& b, const Cursor12& c, int key) {
  const char ch = static_cast<char>(key);
  char& cell = b.entries[c.slot][static_cast<std::size_t>(c.pos - 1)];
  if (MarkUsedLetters12(b, c.slot).available.find(ch) != std::string::npos) {
    cell = ch;
    return {true, lib::kKeyRight};
  }
  return {false, cell == ch ? lib::kKeyRight : key};
}

LetterResult12 AskLetter12(Board12& b, const Cursor12& c, int key) {
  const auto at = static_cast<std::size_t>(c.pos - 1);
  const char ch = b.answers[c.slot][at];
  if (b.entries[c.slot][at] == ch) return {false, key};
  bool placed = MarkUsedLetters12(b, c.slot).available.find(ch) != std::string::npos;
  if (!placed) {
    if (IsStrike12(c.slot)) {
      placed = FreeMisplaced(b, c.slot, ch);
    } else {
      const int frame = FrameOfSlot12(c.slot);
      placed = FreeMisplaced(b, 3 * frame - 1, ch) || FreeMisplaced(b, 3 * frame, ch);
    }
  }
  if (!placed) return {false, key};
  b.entries[c.slot][at] = ch;
  return {true, lib::kKeyRight};
}

int MoveCursor12(Board12& b, Cursor12& c, int key) {
  int cell = CursorCell(b, c);
  int follows = key;
  if (const auto moved = shell::board::ApplyKeyMove(kMoves, b, key, cell)) {
    c = CursorAt(b, cell);
    follows = *moved == kSpent ? 0 : *moved;
  } else {
    EditEntry(b, c, key);
  }
  if (follows == 0) BackOffBlank(b, c);
  return follows;
}

void GiveAnswer12(Board12& b, int slot) {
  if (IsStrike12(slot)) {
    b.entries[slot] = b.answers[slot];
    return;
  }
  const int frame = FrameOfSlot12(slot);
  b.entries[3 * frame - 1] = b.answers[3 * frame - 1];
  b.entries[3 * frame] = b.answers[3 * frame];
}

shell::SolvedState Evaluate12(const Board12& b) {
  for (int f = 1; f <= kFrames12; ++f) {
    if (!StrikeFilled(b, f) || SparesShort(b, f) != nullptr) return shell::SolvedState::kOpen;
  }
  for (int f = 1; f <= kFrames12; ++f) {
    const int s = 3 * f - 2;
    if (lib::StrTrimAlias(b.entries[s]) != lib::StrTrimAlias(b.answers[s])) {
      return shell::SolvedState::kWrong;
    }
  }
  return shell::SolvedState::kSolved;
}

std::string UnfinishedBoard12(const Board12& b) {
  for (int f = 1; f <= kFrames12; ++f) {
    const std::string frame = "frame " + std::to_string(f) + ": ";
    if (!StrikeFilled(b, f)) return frame + "a strike not g letters";
    if (b.entries[3 * f - 2].find(' ') != std::string::npos) {
      return frame + "a blank inside the strike";
    }
    if (const char* why = SparesShort(b, f)) return frame + why;
  }
  return {};
}

std::vector<std::pair<int, int>> WrongStrikeLetters12(const Board12& b) {
  std::vector<std::pair<int, int>> wrong;
  for (int s = 1; s <= kSlots12; s += 3) {
    for (int j = 1; j <= b.g; ++j) {
      const auto at = static_cast<std::size_t>(j - 1);
      if (b.entries[s][at] != b.answers[s][at]) wrong.emplace_back(s, j);
    }
  }
  return wrong;
}

std::string SparePair12(const std::string& first, const std::string& second) {
  return lib::StrTrimAlias(first) + "  " + lib::StrTrimAlias(second);
}

}  // namespace playrb
