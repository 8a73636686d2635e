/*
 * Moves the letter cursor for each key over squares numbered 1 to rows times width, row by row.
 * Simple keys go through a table of move functions and the rest through Vertical. Each returns the
 * new position with the key to act on next, so a rewritten Left or Right slides the cursor on. A
 * square takes input when its solution character is a capital. It counts as blank when the
 * player's row holds a blank or NUL there.
 */
#include "playr-e/common/letter_cursor.h"

#include <optional>

#include "lib/keyboard.h"
#include "playr-e/common/text_rows.h"
#include "shell/board/key_moves.h"

namespace playre {

namespace board = shell::board;

namespace {

struct Square {
  int row = 0;
  int col = 0;
};

// Position 0 or a zero width gives row 0, column 0, which the bounds-checked accessor reads as
// blank. With width 10, p 23 is row 3, column 3.
Square SquareOf(const LetterGrid& g, int p) {
  if (g.width <= 0 || p < 1) return {};
  return {(p - 1) / g.width + 1, (p - 1) % g.width + 1};
}

char SolutionAt(const LetterGrid& g, int p) {
  const Square s = SquareOf(g, p);
  return RowChar(g.solution, s.row, s.col);
}

bool IsBlankSquare(const LetterGrid& g, int p) {
  const Square s = SquareOf(g, p);
  const char mine = RowChar(g.player, s.row, s.col);
  return IsCapital(SolutionAt(g, p)) && (mine == ' ' || mine == '\0');
}

int Prev(const LetterGrid& g, int p) { return p - 1 < 1 ? g.Squares() : p - 1; }
int Next(const LetterGrid& g, int p) { return p + 1 > g.Squares() ? 1 : p + 1; }

// Pair types: after a vertical move, first words (right-aligned) slide right, second words
// (left-aligned) slide left.
int SlideDirection(const LetterGrid& g, int col) {
  // Columns left of the left middle, and those between the gap and the right middle, slide right;
  // all others slide left.
  if (col < g.leftMiddle || (col > g.gap && col < g.rightMiddle)) return lib::kKeyRight;
  return lib::kKeyLeft;
}

// Tries the squares after p and wraps once: with n 6 and p 4 it tries 5, 6, 1, 2, 3, 4; with p 0
// it tries 1 to n. It gives p back when no square is blank.
int SearchForward(const LetterGrid& g, int p) {
  const int n = g.Squares();
  for (int k = 1; k <= n; ++k) {
    const int q = (p + k - 1) % n + 1;  // p + 1 .. n, then 1 .. p
    if (IsBlankSquare(g, q)) return q;
  }
  return p;
}

// Scans from p - 1 down to 1, then from the last square down to p, so p itself is tried last.
int SearchBackward(const LetterGrid& g, int p) {
  const int n = g.Squares();
  for (int q = p - 1; q >= 1; --q) {
    if (IsBlankSquare(g, q)) return q;
  }
  for (int q = n; q >= p && q >= 1; --q) {
    if (IsBlankSquare(g, q)) return q;
  }
  return p;
}

// Steps left (wrapping) until a square's solution character is not a blank, at most one
// circle; false when the grid holds none.
bool StepLeftToNonBlank(const LetterGrid& g, int& p) {
  for (int k = 0; k < g.Squares(); ++k) {
    p = Prev(g, p);
    if (SolutionAt(g, p) != ' ') return true;
  }
  return false;
}

// Walks left past a blank or row edge, then on to the next blank, and returns the square after it.
// In one row "HELLO THERE" of width 11, from the R at 9 the walk passes the blank at 6 and reaches
// the row edge at 11, returning square 1.
CursorMove CtrlLeft(const LetterGrid& g, int p) {
  const int n = g.Squares();
  const int w = g.width;
  bool passedBlank = false;
  int pos = p;
  // Each round moves at least one square; three circles cover every word boundary.
  for (int guard = 0; guard < 3 * n + 3; ++guard) {
    pos = Prev(g, pos);
    const Square s = SquareOf(g, pos);
    // A row's last column means the walk crossed a row start. After a blank, the word began one
    // square on. Before one, the row's trailing blanks are skipped and the edge counts as the
    // blank.
    if (s.col == w) {
      if (passedBlank) {
        ++pos;
        return {pos > n ? 1 : pos, lib::kKeyRight};
      }
      if (!StepLeftToNonBlank(g, pos)) break;
      passedBlank = true;
      continue;
    }
    const bool blank = SolutionAt(g, pos) == ' ';
    if (blank && !passedBlank) {
      // In the pair types a blank jumps the walk to a set square chosen by the half it lies in:
      // the previous row's end, the right middle or the left middle. From there it steps left to a
      // non-blank.
      if (g.kind == CursorKind::kPairs) {
        if (s.col < g.leftMiddle) {
          pos = (s.row - 1) * w;
          if (pos == 0) pos = n;
        } else if (s.col > g.rightMiddle) {
          pos = (s.row - 1) * w + g.rightMiddle;
        } else if (s.col > g.leftMiddle && s.col < g.gap) {
          pos = (s.row - 1) * w + g.leftMiddle;
        }
        if (!StepLeftToNonBlank(g, pos)) break;
      }
      passedBlank = true;
      continue;
    }
    if (blank && passedBlank) {
      ++pos;
      return {pos > n ? 1 : pos, lib::kKeyRight};
    }
  }
  return {p, lib::kKeyRight};  // a grid without words: stay
}

// Stops on the first non-blank after a blank or a row start. In "HELLO THERE" it goes from square
// 2 to 7, and from 9 it wraps to 1.
CursorMove CtrlRight(const LetterGrid& g, int p) {
  const int n = g.Squares();
  const int w = g.width;
  bool passedBlank = false;
  int pos = p;
  for (int guard = 0; guard < 2 * n + 2; ++guard) {
    pos = Next(g, pos);
    const Square s = SquareOf(g, pos);
    const char ch = SolutionAt(g, pos);
    if (s.col == 1) passedBlank = true;
    if (ch == ' ') {
      if (g.kind == CursorKind::kPairs) {
        // The middle letter is passed over: on to the blank after it.
        if (s.col == g.leftMiddle - 1) pos = (s.row - 1) * w + g.leftMiddle + 1;
        else if (s.col == g.rightMiddle - 1) pos = (s.row - 1) * w + g.rightMiddle + 1;
        // The jump past the right middle can run off the last row, so it is held at the last
        // square.
        if (pos > n) pos = n;
      }
      passedBlank = true;
    } else if (passedBlank) {
      return {pos, lib::kKeyRight};
    }
  }
  return {p, lib::kKeyRight};
}

}  // namespace

bool IsLetterSquare(const LetterGrid& grid, int position) {
  return IsCapital(SolutionAt(grid, position));
}

namespace {

int RowHome(const LetterGrid& g, int p) { return (SquareOf(g, p).row - 1) * g.width + 1; }
int RowEnd(const LetterGrid& g, int p) { return SquareOf(g, p).row * g.width; }
int FirstSquare(const LetterGrid&, int) { return 1; }
int LastSquare(const LetterGrid& g, int) { return g.Squares(); }
// A negative position is taken as 0, so the search covers squares 1 to n.
int NextWordSquare(const LetterGrid& g, int p) { return SearchForward(g, p < 0 ? 0 : p); }
int PreviousWordSquare(const LetterGrid& g, int p) { return SearchBackward(g, p); }
// Backspace goes to the nearest letter square to the left and hands back Space. After a full
// circle without one, q is back at p.
int PreviousLetterSquare(const LetterGrid& g, int p) {
  int q = p;
  for (int k = 0; k < g.Squares(); ++k) {  // one circle at most
    q = Prev(g, q);
    if (IsLetterSquare(g, q)) break;
  }
  return q;
}
int WordBack(const LetterGrid& g, int p) { return CtrlLeft(g, p).position; }
int WordOn(const LetterGrid& g, int p) { return CtrlRight(g, p).position; }

// The keys whose move and following key do not depend on the square's column.
constexpr board::KeyMove<LetterGrid> kLetterKeys[] = {
    {.key = lib::kKeyLeft, .move = &Prev},
    {.key = lib::kKeyRight, .move = &Next},
    {.key = lib::kKeyHome, .move = &RowHome, .follows = lib::kKeyRight},
    {.key = lib::kKeyEnd, .move = &RowEnd, .follows = lib::kKeyLeft},
    {.key = lib::kKeyCtrlHome, .move = &FirstSquare, .follows = lib::kKeyRight},
    {.key = lib::kKeyCtrlEnd, .move = &LastSquare, .follows = lib::kKeyLeft},
    {.key = lib::kKeyTab, .move = &NextWordSquare},
    {.key = lib::kKeyAltRight, .move = &NextWordSquare},
    {.key = lib::kKeyShiftTab, .move = &PreviousWordSquare},
    {.key = lib::kKeyAltLeft, .move = &PreviousWordSquare},
    {.key = lib::kKeyBackspace, .move = &PreviousLetterSquare, .follows = lib::kKeySpace},
    {.key = lib::kKeyCtrlLeft, .move = &WordBack, .follows = lib::kKeyRight},
    {.key = lib::kKeyCtrlRight, .move = &WordOn, .follows = lib::kKeyRight},
};

// Up and Down wrap within the column; in the pair types they, Ctrl-Up and Ctrl-Down slide the
// way the column's half of the row reads, elsewhere Up and Down slide left.
CursorMove Vertical(const LetterGrid& g, int p, int key) {
  const bool pairs = g.kind == CursorKind::kPairs;
  const int n = g.Squares();
  const int col = SquareOf(g, p).col;
  switch (key) {
    case lib::kKeyUp:
    case lib::kKeyDown: {
      // With 3 rows of width 10, Up from square 4 gives -6; adding 30 gives 24, the same column in
      // the last row.
      int q = key == lib::kKeyUp ? p - g.width : p + g.width;
      if (q < 1) q += n;
      if (q > n) q -= n;
      return {q, pairs ? SlideDirection(g, col) : lib::kKeyLeft};
    }
    // In the pair types Ctrl-Up and Ctrl-Down go to the column's square in the first or last row;
    // elsewhere nothing moves and the key comes back unchanged.
    case lib::kKeyCtrlUp:
      return pairs ? CursorMove{col, SlideDirection(g, col)} : CursorMove{p, key};
    case lib::kKeyCtrlDown:
      return pairs ? CursorMove{(g.rows - 1) * g.width + col, SlideDirection(g, col)} : CursorMove{p, key};
    default:
      return {p, key};
  }
}

}  // namespace

CursorMove MoveCursorLetters(const LetterGrid& g, int p, int key) {
  if (g.Squares() <= 0) return {p, key};
  int position = p;
  // For a key in the table, its move function has rewritten position and the table's following key
  // goes back.
  if (const std::optional<int> follows = board::ApplyKeyMove(kLetterKeys, g, key, position)) {
    return {position, *follows};
  }
  return Vertical(g, p, key);
}

int SlideToLetter(const LetterGrid& grid, int position, int slideKey) {
  const int n = grid.Squares();
  int q = position < 1 || position > n ? 1 : position;
  if (IsLetterSquare(grid, q)) return q;
  for (int k = 0; k < n; ++k) {
    q = slideKey == lib::kKeyLeft ? Prev(grid, q) : Next(grid, q);
    if (IsLetterSquare(grid, q)) return q;
  }
  // With no letter square anywhere, the position comes back, or 1 when it was out of range.
  return position < 1 || position > n ? 1 : position;
}

}  // namespace playre
