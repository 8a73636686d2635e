#include "playr-a/falling_phrase/falling_phrase_rules.h"

#include <algorithm>
#include <array>
#include <optional>

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/board/grid_cursor.h"
#include "shell/stored/square_keys.h"

namespace playra {

namespace {

bool IsGridChar(char c) { return (c >= 'A' && c <= 'Z') || c == ' '; }

std::string PadTo(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

// The first blank list slot of the column from list row 1 down; 0 when the list is full.
int FirstBlankSlot(const Board03& board, int col) {
  for (int i = 1; i <= board.rows; ++i) {
    if (IsEmptySlot(board.Slot(i, col))) return i;
  }
  return 0;
}

shell::board::Grid GridOf(const Board03& b) { return {.rows = b.rows, .cols = b.cols}; }

// Letters a column still needs: its solution letters less those in `held`; false when `held`
// has a letter the column does not (or too many of one).
bool TakeLetters(std::array<int, 26>& count, std::string_view held) {
  for (char c : held) {
    if (IsEmptySlot(c)) continue;
    if (c < 'A' || c > 'Z' || count[c - 'A'] == 0) return false;
    --count[c - 'A'];
  }
  return true;
}

std::array<int, 26> ColumnLetters(const Board03& b, int col) {
  std::array<int, 26> count{};
  for (int r = 1; r <= b.rows; ++r) {
    const char c = b.Answer(r, col);
    if (c >= 'A' && c <= 'Z') ++count[c - 'A'];
  }
  return count;
}

std::string BoxesOf(const Board03& b, int col) {
  std::string boxes;
  for (int r = 1; r <= b.rows; ++r) {
    if (b.Box(r, col) != kBlockedBox) boxes += b.Box(r, col);
  }
  return boxes;
}

std::string ListOf(const Board03& b, int col) {
  std::string list;
  for (int r = 1; r <= b.rows; ++r) list += b.Slot(r, col);
  return list;
}

// True when the column's boxes and list together hold exactly its letters.
bool ColumnHoldsItsLetters(const Board03& b, int col) {
  std::array<int, 26> count = ColumnLetters(b, col);
  if (!TakeLetters(count, BoxesOf(b, col)) || !TakeLetters(count, ListOf(b, col))) return false;
  for (int n : count) {
    if (n != 0) return false;
  }
  return true;
}

// A column that does not hold its letters: its boxes keep what its letters allow, top down;
// the letters left over make its list, in order.
void SettleColumn(Board03& b, int col) {
  std::array<int, 26> count = ColumnLetters(b, col);
  for (int r = 1; r <= b.rows; ++r) {
    char& box = b.Box(r, col);
    if (box == kBlockedBox || box == ' ') continue;
    if (count[box - 'A'] > 0) {
      --count[box - 'A'];
    } else {
      box = ' ';
    }
  }
  int slot = 1;
  for (int r = 1; r <= b.rows; ++r) b.Slot(r, col) = ' ';
  for (int k = 0; k < 26; ++k) {
    for (; count[k] > 0; --count[k]) b.Slot(slot++, col) = static_cast<char>('A' + k);
  }
}

char SavedLetter(char c) { return c >= 'A' && c <= 'Z' ? c : ' '; }

}  // namespace

std::string LetterText03(std::string_view quotation) {
  std::string copy(quotation);
  // The last position is examined too. A trim that drops leading blanks moves characters
  // behind pos unexamined; ParsePuzzle03 refuses a grid that keeps one of them.
  std::size_t pos = 0;
  while (pos < copy.size()) {
    if (IsGridChar(copy[pos])) {
      ++pos;
      continue;
    }
    copy.erase(pos, 1);
    copy = lib::StrTrimAlias(copy);
  }
  return PadTo(std::move(copy), kFieldSize03);
}

RecordFault03 ParsePuzzle03(std::string_view record, Board03& board) {
  // A short file leaves the rest of the re-dimensioned record as zero bytes.
  std::string rec(kRecordSize03, '\0');
  rec.replace(0, std::min(record.size(), rec.size()), record.substr(0, rec.size()));

  const std::string quotation = rec.substr(0, kFieldSize03);
  const std::string field = rec.substr(kFieldSize03, kFieldSize03);
  const std::string trimmed = lib::StrTrimAlias(field);
  const int zeroAt = lib::StrFindWild(1, trimmed, "0");
  if (zeroAt == 0) return RecordFault03::kNoColumnEnd;
  const int cols = zeroAt - 1;
  if (cols < 1) return RecordFault03::kNoColumns;
  const int rows = static_cast<int>(trimmed.size()) / (cols + 1);
  if (rows < 1) return RecordFault03::kNoRows;
  if (rows * (cols + 1) > kFieldSize03 || rows * cols > kFieldSize03) {
    return RecordFault03::kTooManyCells;
  }

  Board03 b;
  b.cols = cols;
  b.rows = rows;
  b.quotation = quotation;
  b.letterText = LetterText03(quotation);
  // Every box but a blocked one (a blank) is filled from its column's list: a character the
  // letter text kept (punctuation, a digit, a zero byte) could never be placed there.
  const auto cells = static_cast<std::size_t>(rows * cols);
  if (!shell::SquaresTakeKeys(std::string_view(b.letterText).substr(0, cells), shell::kLetterKeys,
                              " ")) {
    return RecordFault03::kBoxNoLetterFits;
  }
  bool anyLetterBox = false;
  for (int i = 0; i < rows; ++i) {
    std::string solutionRow = b.letterText.substr(static_cast<std::size_t>(i * cols), cols);
    std::string playerRow(cols, ' ');
    for (int j = 0; j < cols; ++j) {
      if (solutionRow[j] == ' ') {
        solutionRow[j] = kBlockedBox;
        playerRow[j] = kBlockedBox;
      } else {
        anyLetterBox = true;
      }
    }
    b.solution.push_back(std::move(solutionRow));
    b.player.push_back(std::move(playerRow));
    std::string list = field.substr(static_cast<std::size_t>(i * (cols + 1)), cols);
    std::replace(list.begin(), list.end(), '\0', ' ');
    b.lists.push_back(std::move(list));
  }
  if (!anyLetterBox) return RecordFault03::kNoLetterBox;
  for (int j = 1; j <= cols; ++j) {
    if (!ColumnHoldsItsLetters(b, j)) return RecordFault03::kListsDoNotMatch;
  }
  board = std::move(b);
  return RecordFault03::kNone;
}

bool ApplySave03(std::string_view record, Board03& board) {
  if (record.size() < static_cast<std::size_t>(kRecordSize03)) return false;
  const std::string_view grid = record.substr(0, kFieldSize03);
  const std::string_view lists = record.substr(kFieldSize03, kFieldSize03);
  for (int i = 1; i <= board.rows; ++i) {
    for (int j = 1; j <= board.cols; ++j) {
      const auto at = static_cast<std::size_t>((i - 1) * board.cols + j - 1);
      if (board.Box(i, j) != kBlockedBox) board.Box(i, j) = SavedLetter(grid[at]);
      board.Slot(i, j) = SavedLetter(lists[at]);
    }
  }
  for (int j = 1; j <= board.cols; ++j) {
    if (!ColumnHoldsItsLetters(board, j)) SettleColumn(board, j);
  }
  return true;
}

std::string BrokenBoard03(const Board03& board) {
  for (int i = 1; i <= board.rows; ++i) {
    for (int j = 1; j <= board.cols; ++j) {
      const char box = board.Box(i, j);
      if ((box == kBlockedBox) != (board.Answer(i, j) == kBlockedBox)) {
        return "a blocked box changed";
      }
      if (box != kBlockedBox && box != ' ' && (box < 'A' || box > 'Z')) {
        return "a box holds no letter";
      }
      const char slot = board.Slot(i, j);
      if (slot != ' ' && (slot < 'A' || slot > 'Z')) return "a list slot holds no letter";
    }
  }
  for (int j = 1; j <= board.cols; ++j) {
    if (!ColumnHoldsItsLetters(board, j)) return "a column lost or doubled a letter";
  }
  return {};
}

std::string PackSave03(const Board03& board) {
  std::string grid, lists;
  for (int i = 0; i < board.rows; ++i) {
    grid += board.player[i];
    lists += board.lists[i];
  }
  return PadTo(std::move(grid), kFieldSize03) + PadTo(std::move(lists), kFieldSize03);
}

void SortColumn03(Board03& board, int col) {
  std::vector<int> codes;
  codes.reserve(board.rows);
  for (int i = 1; i <= board.rows; ++i) {
    const char c = board.Slot(i, col);
    codes.push_back(IsEmptySlot(c) ? 255 : static_cast<unsigned char>(c));
  }
  std::sort(codes.begin(), codes.end());
  for (int i = 1; i <= board.rows; ++i) {
    const int code = codes[i - 1];
    board.Slot(i, col) = code < 255 ? static_cast<char>(code) : ' ';
  }
}

namespace {

// The four single steps of the grid, wrapping.
template <int (*kStep)(const shell::board::Grid&, int)>
int Step(const Board03& b, int p) {
  return kStep(GridOf(b), p);
}

constexpr auto Up = Step<shell::board::StepUp>;
constexpr auto Down = Step<shell::board::StepDown>;
constexpr auto Left = Step<shell::board::StepLeft>;
constexpr auto Right = Step<shell::board::StepRight>;

int ColumnOf(const Board03& b, int p) { return (p - 1) % b.cols + 1; }

// Home: up (only off column 1) and left; from column 1 the last column of the row above.
int UpLeft(const Board03& b, int p) {
  if (ColumnOf(b, p) > 1) p = Up(b, p);
  return Left(b, p);
}

// End: down and left; from column 1 the last column of the row below.
int DownLeft(const Board03& b, int p) {
  const bool firstColumn = ColumnOf(b, p) == 1;
  p = Down(b, p);
  return firstColumn ? (p / b.cols + 1) * b.cols : Left(b, p);
}

// PgUp: up and right; from the last column, column 1 of the row above.
int UpRight(const Board03& b, int p) {
  const bool lastColumn = ColumnOf(b, p) == b.cols;
  p = Up(b, p);
  return lastColumn ? (p / b.cols - 1) * b.cols + 1 : Right(b, p);
}

// PgDn: down (only off the last column) and right; from the last column, column 1 of the row
// below.
int DownRight(const Board03& b, int p) {
  if (ColumnOf(b, p) < b.cols) p = Down(b, p);
  return Right(b, p);
}

int FirstCell(const Board03&, int) { return 1; }
int LastCell(const Board03& b, int) { return b.CellCount(); }

// Tab and Shift-Tab: the next empty box that way, one full circle at most; with no empty box
// the cursor comes back where it was.
int SeekEmptyBox(const Board03& b, int p, int key) {
  const shell::board::Grid g = GridOf(b);
  return shell::board::Seek(g, p, shell::board::StepOfKey(g, key), [&b](int q) {
           return IsEmptySlot(b.CellBox(q));
         }).value_or(p);
}
int NextEmptyBox(const Board03& b, int p) { return SeekEmptyBox(b, p, lib::kKeyTab); }
int PreviousEmptyBox(const Board03& b, int p) { return SeekEmptyBox(b, p, lib::kKeyShiftTab); }

// Ctrl-Left: back past one blocked box, stopping after the second (or at cell 1).
int WordBack(const Board03& b, int p) {
  bool passedBlock = false;
  for (;;) {  // p falls by one a round, so this ends within the cell count
    if (--p < 1) return 1;
    if (!b.CellBlocked(p)) continue;
    if (passedBlock) return p + 1;
    passedBlock = true;
  }
}

// Ctrl-Right: the box after the next blocked box; cell 1 when the box after that is blocked
// too, or past the last cell.
int WordForward(const Board03& b, int p) {
  const int cells = b.CellCount();
  for (;;) {  // p rises by one a round, so this ends within the cell count
    if (++p > cells) return 1;
    if (!b.CellBlocked(p)) continue;
    const int col = ColumnOf(b, p);
    const bool nextBlocked =
        col < b.cols && b.player[(p - 1) / b.cols][col] == kBlockedBox;  // column col + 1
    return nextBlocked || p + 1 > cells ? 1 : p + 1;
  }
}

using KeyMove03 = shell::board::KeyMove<Board03>;

const KeyMove03 kKeyMoves03[] = {
    {lib::kKeyUp, Up},
    {lib::kKeyDown, Down},
    {lib::kKeyLeft, Left},
    {lib::kKeyBackspace, Left},
    {lib::kKeyRight, Right},
    {lib::kKeyHome, UpLeft},
    {lib::kKeyEnd, DownLeft},
    {lib::kKeyPgUp, UpRight},
    {lib::kKeyPgDn, DownRight},
    {lib::kKeyCtrlHome, FirstCell},
    {lib::kKeyCtrlEnd, LastCell, lib::kKeyLeft},  // a blocked last box slides left
    {lib::kKeyTab, NextEmptyBox},
    {lib::kKeyShiftTab, PreviousEmptyBox},
    {lib::kKeyCtrlLeft, WordBack},
    {lib::kKeyCtrlRight, WordForward},
};

bool IsMovementKey(int key) {
  return std::ranges::any_of(kKeyMoves03, [key](const KeyMove03& row) { return row.key == key; });
}

}  // namespace

std::span<const shell::board::KeyMove<Board03>> KeyMoves03() { return kKeyMoves03; }

std::optional<int> MoveCursor03(const Board03& board, int key, int& cursor) {
  const int cells = board.CellCount();
  if (cells < 1) return std::nullopt;
  const std::optional<int> follows = shell::board::ApplyKeyMove(kKeyMoves03, board, key, cursor);
  // End in column 1 of a one-column grid steps twice; keep the cursor on the board.
  if (cursor > cells) cursor = (cursor - 1) % cells + 1;
  if (cursor < 1) cursor = 1;
  return follows;
}

bool SlideCursor03(const Board03& board, int key, int& cursor, int fallback) {
  const int cells = board.CellCount();
  const auto open = [&board](int p) { return !board.CellBlocked(p); };
  // A key that moves nothing cannot slide; each move is a function of the cell alone, so one
  // full circle of moves has seen every cell the key can reach.
  if (IsMovementKey(key)) {
    const std::optional<int> found = shell::board::SeekFrom(
        GridOf(board), cursor,
        [&board, k = key](int p) mutable {
          k = MoveCursor03(board, k, p).value_or(k);  // Ctrl-End goes on as Left
          return p;
        },
        open);
    if (found) {
      cursor = *found;
      return true;
    }
  } else if (open(cursor)) {
    return true;
  }
  if (fallback >= 1 && fallback <= cells && open(fallback)) cursor = fallback;
  return false;
}

int FirstOpenCell03(const Board03& board) {
  for (int p = 1; p <= board.CellCount(); ++p) {
    if (!board.CellBlocked(p)) return p;
  }
  return 1;
}

bool PlaceColumnLetter03(Board03& board, std::string& letter, int row, int col) {
  bool placed = false;
  if (letter.size() == 1) {
    for (int v = 1; v <= board.rows; ++v) {
      if (board.Slot(v, col) != letter[0]) continue;
      const char old = board.Box(row, col);
      board.Box(row, col) = letter[0];
      letter.clear();
      board.Slot(v, col) = ' ';
      if (!IsEmptySlot(old)) board.Slot(FirstBlankSlot(board, col), col) = old;
      placed = true;
      break;
    }
  }
  SortColumn03(board, col);
  return placed;
}

void TakeBackLetter03(Board03& board, int row, int col) {
  const char held = board.Box(row, col);
  if (!IsEmptySlot(held) && held != kBlockedBox) {
    // A full list can only come from a damaged save; the letter then stays in its box.
    const int slot = FirstBlankSlot(board, col);
    if (slot > 0) {
      board.Slot(slot, col) = held;
      board.Box(row, col) = ' ';
    }
  }
  SortColumn03(board, col);
}

bool FreeWronglyPlaced03(Board03& board, char letter, int col) {
  for (int r = 1; r <= board.rows; ++r) {
    if (board.Box(r, col) == letter && board.Answer(r, col) != letter) {
      board.Slot(board.rows, col) = letter;
      board.Box(r, col) = ' ';
      return true;
    }
  }
  return false;
}

bool AutoEnterColumn03(Board03& board, int col) {
  const char a = board.Slot(1, col);
  const char b = board.rows >= 2 ? board.Slot(2, col) : ' ';
  if (IsEmptySlot(a) || !IsEmptySlot(b)) return false;
  for (int r = 1; r <= board.rows; ++r) {
    if (board.Answer(r, col) == a && IsEmptySlot(board.Box(r, col))) {
      board.Box(r, col) = a;
      board.Slot(1, col) = ' ';
      SortColumn03(board, col);
      return true;  // the one letter is placed; a damaged save cannot make it two
    }
  }
  return false;
}

shell::SolvedState EvaluateSolved03(const Board03& board) {
  for (const std::string& row : board.lists) {
    if (!lib::StrIsBlank(row)) return shell::SolvedState::kOpen;
  }
  return board.player == board.solution ? shell::SolvedState::kSolved : shell::SolvedState::kWrong;
}

std::vector<BoxPos> WrongBoxes03(const Board03& board) {
  std::vector<BoxPos> wrong;
  for (int i = 1; i <= board.rows; ++i) {
    for (int j = 1; j <= board.cols; ++j) {
      const char c = board.Box(i, j);
      if (c != kBlockedBox && c != ' ' && c != board.Answer(i, j)) wrong.push_back({i, j});
    }
  }
  return wrong;
}

std::vector<std::string> WrapQuotation03(std::string_view quotation) {
  const std::string q = lib::StrTrimAlias(quotation);
  const int length = static_cast<int>(q.size());
  const int n = length / 41 + 1;
  const int t = length / n + 3;
  std::vector<std::string> lines;
  int start = 1;
  for (int k = 1; k <= n; ++k) {
    if (k == n) {
      lines.push_back(lib::StrMidAlias(q, start, -1));
      break;
    }
    const int pos = lib::StrFindWildBack(t + start, q, " ");
    if (pos >= start) {
      lines.push_back(lib::StrTrimAlias(lib::StrMidAlias(q, start, pos - start)));
      start = pos + 1;
    } else {
      // No blank inside the window: break the word at the window's end.
      lines.push_back(lib::StrMidAlias(q, start, t));
      start += t;
    }
  }
  return lines;
}

}  // namespace playra
