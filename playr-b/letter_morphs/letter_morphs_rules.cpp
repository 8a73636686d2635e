/*
 * Parses a type 17 record of twelve 8-byte slots into a Board17, moves entries to and from the
 * save record, and applies the rules for the cursor, editing, hints and judging. The cursor is
 * mapped onto a shell Grid whose rows are words 2 to n - 1, so the shell's step functions handle
 * the wrapping. MoveCursor17 tries the key table first and hands any other key to the entry
 * editor. Rows 1 and n are reset to the answers after a parse and after a save is loaded.
 */
#include "playr-b/letter_morphs/letter_morphs_rules.h"

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/board/entry_edit.h"
#include "shell/board/grid_cursor.h"
#include "shell/board/key_moves.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrb {

namespace {

// The rows the cursor visits wrap within 2 to n - 1.
int NextWord(const Board17& b, int word) { return word + 1 > b.rows - 1 ? 2 : word + 1; }

// Slot k covers the 8 bytes starting at offset 8(k - 1): slot 3 starts at 16.
std::string Slot(std::string_view record, int k) {
  return shell::SavedField(record, kSlotSize17 * (k - 1), kSlotSize17);
}

void ForceGivenRows(Board17& b) {
  b.entries[1] = b.answers[1];
  b.entries[b.rows] = b.answers[b.rows];
}

using shell::board::Grid;
using shell::board::RowEnd;
using shell::board::RowHome;
using shell::board::StepDown;
using shell::board::StepLeft;
using shell::board::StepRight;
using shell::board::StepUp;

// The cursor as one cell of a grid of the rows it visits (2 to n - 1) by L letters: the grid's
// steps wrap as the cursor does, Right from the last letter to letter 1 of the next word.
Grid CursorGrid(const Board17& b) { return Grid{b.rows - 2, b.length}; }
// Word w is grid row w - 1, so word 2 is row 1; CursorAt reverses this.
int CursorCell(const Board17& b, const Cursor17& c) {
  return CursorGrid(b).CellAt(c.word - 1, c.letter);
}
Cursor17 CursorAt(const Board17& b, int cell) {
  const Grid grid = CursorGrid(b);
  return Cursor17{grid.RowOf(cell) + 1, grid.ColOf(cell)};
}

// Same column, first or last grid row, which means word 2 or word n - 1.
int TopWord(const Grid& g, int cell) { return g.CellAt(1, g.ColOf(cell)); }
int BottomWord(const Grid& g, int cell) { return g.CellAt(g.rows, g.ColOf(cell)); }
// These ignore the cell and jump to the grid's first or last cell.
int LadderStart(const Grid& g, int) { return shell::board::FirstCell(g); }
int LadderEnd(const Grid& g, int) { return shell::board::LastCell(g); }
// Letter 1 of the word below, as StepDown reaches it.
int NextWordStart(const Grid& g, int cell) { return RowHome(g, StepDown(g, cell)); }
// Letter 1 of the word, or of the word before when the cursor is on letter 1 already.
int WordStartBack(const Grid& g, int cell) {
  // From word 4, letter 1, goes to word 3, letter 1; from word 4, letter 3, goes to word 4, letter
  // 1.
  return RowHome(g, g.ColOf(cell) == 1 ? StepUp(g, cell) : cell);
}

// Backspace moves only; it erases nothing.
constexpr shell::board::KeyMove<Grid> kMoves[] = {
    {lib::kKeyUp, &StepUp},                {lib::kKeyDown, &StepDown},
    {lib::kKeyLeft, &StepLeft},            {lib::kKeyBackspace, &StepLeft},
    {lib::kKeyRight, &StepRight},          {lib::kKeyHome, &RowHome},
    {lib::kKeyEnd, &RowEnd},               {lib::kKeyTab, &NextWordStart},
    {lib::kKeyCtrlRight, &NextWordStart},  {lib::kKeyReturn, &NextWordStart},
    {lib::kKeyShiftTab, &WordStartBack},   {lib::kKeyCtrlLeft, &WordStartBack},
    {lib::kKeyCtrlUp, &TopWord},           {lib::kKeyCtrlDown, &BottomWord},
    {lib::kKeyCtrlHome, &LadderStart},     {lib::kKeyCtrlEnd, &LadderEnd},
};

}  // namespace

RecordFault17 ParsePuzzle17(std::string_view record, Board17& board) {
  int rows = 0;
  // Scans down from slot 12; the highest non-blank slot sets n. Blank slots below it still count
  // as rows: slots 1 to 5 filled give n = 5.
  for (int k = kSlots17; k >= 1 && rows == 0; --k) {
    if (!lib::StrIsBlank(Slot(record, k))) rows = k;
  }
  // A start word, a target word and at least one word between them are needed.
  if (rows < 3) return RecordFault17::kTooFewWords;
  Board17 b;
  b.rows = rows;
  b.answers.assign(rows + 1, "");
  // Answers are trimmed, and the start word's trimmed length sets L for every row.
  for (int k = 1; k <= rows; ++k) b.answers[k] = lib::StrTrimAlias(Slot(record, k));
  b.length = static_cast<int>(b.answers[1].size());
  if (b.length == 0) return RecordFault17::kBlankStart;
  for (int k = 2; k <= rows; ++k) {
    // A start word "COLD" with a five-letter row returns kWordLength.
    if (static_cast<int>(b.answers[k].size()) != b.length) return RecordFault17::kWordLength;
  }
  // The words between the given first and last.
  for (int k = 2; k < rows; ++k) {
    // Only the rows to fill are checked; the given rows are never typed.
    if (!shell::FieldSquaresTakeKeys(record, kSlotSize17 * (k - 1), kSlotSize17, kWordKeys17)) {
      return RecordFault17::kNoKeyEnters;
    }
  }
  // Entries start as L spaces. Index 0 is unused and left empty.
  b.entries.assign(rows + 1, std::string(static_cast<std::size_t>(b.length), ' '));
  b.entries[0].clear();
  ForceGivenRows(b);
  // The board is written only here, once every check has passed.
  board = std::move(b);
  return RecordFault17::kNone;
}

void ApplySave17(std::string_view save, Board17& b) {
  for (int k = 1; k <= b.rows; ++k) {
    // Each slot is trimmed, then fitted to exactly L characters.
    b.entries[k] = shell::FitField(lib::StrTrimAlias(Slot(save, k)), b.length);
  }
  // Whatever the save holds for rows 1 and n, they become the answers again.
  ForceGivenRows(b);
}

std::string PackSave17(const Board17& b) {
  // Starts as 96 spaces, so the slots after n stay blank.
  std::string record(kRecordSize17, ' ');
  for (int k = 1; k <= b.rows; ++k) {
    shell::PutField(record, kSlotSize17 * (k - 1), kSlotSize17, b.entries[k]);
  }
  return record;
}

void MoveCursor17(Board17& b, Cursor17& c, int key) {
  int cell = CursorCell(b, c);
  // ApplyKeyMove updates the cell in place when the key is in the table; the cursor is then
  // rebuilt from that cell.
  if (shell::board::ApplyKeyMove(kMoves, CursorGrid(b), key, cell)) {
    c = CursorAt(b, cell);
    return;
  }
  // Backspace is a move (above); Space puts a blank in as Ins does.
  shell::board::EditEntryAt(b.entries[c.word], c.letter, key == lib::kKeySpace ? lib::kKeyIns : key);
}

void AskLetter17(Board17& b, Cursor17& c) {
  const auto at = static_cast<std::size_t>(c.letter - 1);
  // Copies one letter of the answer into the entry.
  b.entries[c.word][at] = b.answers[c.word][at];
  // Past the last letter, the cursor goes to letter 1 of the next word, wrapping from n - 1 to 2:
  // with n = 6 and L = 4, word 5, letter 4 leads to word 2, letter 1.
  if (++c.letter > b.length) {
    c.letter = 1;
    c.word = NextWord(b, c.word);
  }
}

void GiveWord17(Board17& b, Cursor17& c) {
  // Replaces the whole row with its answer, whatever was typed there.
  b.entries[c.word] = b.answers[c.word];
  c.word = NextWord(b, c.word);
  c.letter = 1;
}

shell::SolvedState Evaluate17(const Board17& b) {
  for (int k = 1; k <= b.rows; ++k) {
    // Any row whose trimmed entry is not L characters long keeps the board open, before any letter
    // is compared.
    if (static_cast<int>(lib::StrTrimAlias(b.entries[k]).size()) != b.length) {
      return shell::SolvedState::kOpen;
    }
  }
  for (int k = 1; k <= b.rows; ++k) {
    // Only full rows reach this point; a row that differs from its answer makes the board wrong.
    if (lib::StrTrimAlias(b.entries[k]) != b.answers[k]) return shell::SolvedState::kWrong;
  }
  return shell::SolvedState::kSolved;
}

std::vector<std::pair<int, int>> WrongLetters17(const Board17& b) {
  std::vector<std::pair<int, int>> wrong;
  for (int k = 1; k <= b.rows; ++k) {
    for (int j = 1; j <= b.length; ++j) {
      const auto at = static_cast<std::size_t>(j - 1);
      // Compares untrimmed characters at each position, the given rows included.
      if (b.entries[k][at] != b.answers[k][at]) wrong.emplace_back(k, j);
    }
  }
  return wrong;
}

}  // namespace playrb
