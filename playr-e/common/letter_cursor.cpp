#include "playr-e/common/letter_cursor.h"

#include "lib/keyboard.h"
#include "playr-e/common/text_rows.h"

namespace playre {

namespace {

struct Square {
  int row = 0;
  int col = 0;
};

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
  if (col < g.leftMiddle || (col > g.gap && col < g.rightMiddle)) return lib::kKeyRight;
  return lib::kKeyLeft;
}

int SearchForward(const LetterGrid& g, int p) {
  const int n = g.Squares();
  for (int k = 1; k <= n; ++k) {
    const int q = (p + k - 1) % n + 1;  // p + 1 .. n, then 1 .. p
    if (IsBlankSquare(g, q)) return q;
  }
  return p;
}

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

CursorMove CtrlLeft(const LetterGrid& g, int p) {
  const int n = g.Squares();
  const int w = g.width;
  bool passedBlank = false;
  int pos = p;
  // Each round moves at least one square; three circles cover every word boundary.
  for (int guard = 0; guard < 3 * n + 3; ++guard) {
    pos = Prev(g, pos);
    const Square s = SquareOf(g, pos);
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

CursorMove MoveCursorLetters(const LetterGrid& g, int p, int key) {
  const int n = g.Squares();
  if (n <= 0) return {p, key};
  const bool pairs = g.kind == CursorKind::kPairs;
  const Square s = SquareOf(g, p);
  const int w = g.width;
  switch (key) {
    case lib::kKeyLeft:
      return {p - 1 < 1 ? n : p - 1, key};
    case lib::kKeyRight:
      return {p + 1 > n ? 1 : p + 1, key};
    case lib::kKeyUp:
    case lib::kKeyDown: {
      int q = key == lib::kKeyUp ? p - w : p + w;
      if (q < 1) q += n;
      if (q > n) q -= n;
      return {q, pairs ? SlideDirection(g, s.col) : lib::kKeyLeft};
    }
    case lib::kKeyHome:
      return {(s.row - 1) * w + 1, lib::kKeyRight};
    case lib::kKeyEnd:
      return {s.row * w, lib::kKeyLeft};
    case lib::kKeyCtrlHome:
      return {1, lib::kKeyRight};
    case lib::kKeyCtrlEnd:
      return {n, lib::kKeyLeft};
    case lib::kKeyTab:
    case lib::kKeyAltRight:
      return {SearchForward(g, p < 0 ? 0 : p), key};
    case lib::kKeyShiftTab:
    case lib::kKeyAltLeft:
      return {SearchBackward(g, p), key};
    case lib::kKeyBackspace: {
      int q = p;
      for (int k = 0; k < n; ++k) {
        q = Prev(g, q);
        if (IsLetterSquare(g, q)) break;
      }
      return {q, lib::kKeySpace};
    }
    case lib::kKeyCtrlLeft:
      return CtrlLeft(g, p);
    case lib::kKeyCtrlRight:
      return CtrlRight(g, p);
    case lib::kKeyCtrlUp:
      if (!pairs) return {p, key};
      return {s.col, SlideDirection(g, s.col)};
    case lib::kKeyCtrlDown:
      if (!pairs) return {p, key};
      return {(g.rows - 1) * w + s.col, SlideDirection(g, s.col)};
    default:
      return {p, key};
  }
}

int SlideToLetter(const LetterGrid& grid, int position, int slideKey) {
  const int n = grid.Squares();
  int q = position < 1 || position > n ? 1 : position;
  if (IsLetterSquare(grid, q)) return q;
  for (int k = 0; k < n; ++k) {
    q = slideKey == lib::kKeyLeft ? Prev(grid, q) : Next(grid, q);
    if (IsLetterSquare(grid, q)) return q;
  }
  return position < 1 || position > n ? 1 : position;
}

}  // namespace playre
