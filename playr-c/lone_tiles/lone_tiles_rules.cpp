/*
 * Holds the rules of Lone Tiles: moving the cursor, placing and taking back letters, checking and
 * scoring a turn, refilling and shuffling the draw, and ending the game. The letters placed this
 * turn are exactly the squares where `grid` differs from `turnStart`, so validating a turn means
 * copying `grid` to `turnStart` and erasing one means copying it back. The draw has 14 characters:
 * the first seven are the turn's draw and the last seven are what is left of it, with a blank
 * wherever a letter now stands on the grid. Placing, taking back, erasing and refilling keep the
 * two halves in step, which BrokenLoneTilesInvariant checks.
 */
#include "playr-c/lone_tiles/lone_tiles_rules.h"

#include <algorithm>
#include <random>

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "shell/board/grid_cursor.h"
#include "shell/board/key_moves.h"

namespace playrc {

namespace {

using namespace lib;
using shell::board::Grid;

Grid GridOf(const LoneTiles& g) { return Grid{g.n, g.n}; }

bool IsBlankText(std::string_view text) { return StrIsBlank(text) != 0; }

// The square beside another in one of four directions, or 0 outside the grid.
int Beside(const LoneTiles& g, int square, int dr, int dc) {
  const Grid grid = GridOf(g);
  const int r = grid.RowOf(square) + dr;
  const int c = grid.ColOf(square) + dc;
  // Rows and columns count from 1. For example, with n = 9, square 9 stepped right gives column 10
  // and so returns 0.
  if (r < 1 || r > g.n || c < 1 || c > g.n) return 0;
  return grid.CellAt(r, c);
}

// Slot k + 7 of the draw takes a letter back: the first whose character k is the letter and
// whose own character is blank.
bool ReturnToDraw(std::string& draw, char letter) {
  // Slot k's left half is blank only while its letter is on the grid. A draw of "ABA" with
  // remaining "  A" takes an A back into slot 0. The result is false when no slot of that letter
  // is free.
  for (int k = 0; k < kDrawSize05; ++k) {
    char& left = draw[static_cast<std::size_t>(k + kDrawSize05)];
    if (draw[static_cast<std::size_t>(k)] == letter && left == ' ') {
      left = letter;
      return true;
    }
  }
  return false;
}

bool PlacedThisTurn(const LoneTiles& g, int square) {
  // A shaded square never counts, and neither does a letter of an earlier turn, so only this
  // turn's letters are taken back or replaced.
  return g.At(g.turnStart, square) == ' ' && HoldsLetter05(g.At(g.grid, square));
}

}  // namespace

// ---- cursor ----

namespace {

using shell::board::KeyMove;

// The moves of the cursor keys; each wraps round the grid's edges.
int RowAbove(const Grid& g, int cell) {
  // Ctrl-Left goes to the first column of the row above, and from row 1 it goes to the last row.
  const int r = g.RowOf(cell);
  return g.CellAt(r == 1 ? g.rows : r - 1, 1);
}
int RowBelow(const Grid& g, int cell) {
  const int r = g.RowOf(cell);
  return g.CellAt(r == g.rows ? 1 : r + 1, 1);
}
int Top(const Grid& g, int cell) { return g.CellAt(1, g.ColOf(cell)); }
int Bottom(const Grid& g, int cell) { return g.CellAt(g.rows, g.ColOf(cell)); }
int First(const Grid&, int) { return 1; }
int Last(const Grid& g, int) { return g.Cells(); }

constexpr KeyMove<Grid> kMoves05[] = {
    {kKeyUp, &shell::board::StepUp},
    {kKeyDown, &shell::board::StepDown},
    {kKeyLeft, &shell::board::StepLeft},
    {kKeyBackspace, &shell::board::StepLeft},
    {kKeyRight, &shell::board::StepRight},
    {kKeyHome, &shell::board::RowHome},
    {kKeyEnd, &shell::board::RowEnd},
    {kKeyCtrlLeft, &RowAbove},
    {kKeyCtrlRight, &RowBelow},
    {kKeyCtrlUp, &Top},
    {kKeyCtrlDown, &Bottom},
    {kKeyCtrlHome, &First},
    {kKeyCtrlEnd, &Last, kKeyLeft},
};

}  // namespace

std::optional<int> MoveCursor05(const LoneTiles& g, int key, int& cursor) {
  return shell::board::ApplyKeyMove(kMoves05, GridOf(g), key, cursor);
}

int SlideKey05(int key) {
  // Gives the direction in which to slide off a shaded square. Plain steps and the row jumps keep
  // their own direction. End and Ctrl-End slide left. Every other key, such as Home, Ctrl-Home,
  // Ctrl-Up and Ctrl-Down, slides right.
  switch (key) {
    case kKeyUp:
    case kKeyDown:
    case kKeyLeft:
    case kKeyRight:
    case kKeyBackspace:
    case kKeyCtrlLeft:
    case kKeyCtrlRight: return key;
    case kKeyEnd:
    case kKeyCtrlEnd: return kKeyLeft;
    default: return kKeyRight;
  }
}

bool TakesLetter05(const LoneTiles& g, int square) {
  return square >= 1 && square <= g.Squares() && g.At(g.grid, square) != kShaded05;
}

void SlideCursor05(const LoneTiles& g, int key, int& cursor) {
  if (TakesLetter05(g, cursor)) return;
  int step = SlideKey05(key);
  int at = cursor;
  // A column can be shaded from top to bottom (the first column too, which Ctrl-Left and
  // Ctrl-Right jump along): after one circle of the rows, go right.
  if (step == kKeyUp || step == kKeyDown || step == kKeyCtrlLeft || step == kKeyCtrlRight) {
    // The vertical tries are bounded by n. After them, the rightward search goes on from the last
    // square tried. If no square takes a letter, the cursor stays where it was.
    for (int k = 0; k < g.n; ++k) {
      MoveCursor05(g, step, at);
      if (TakesLetter05(g, at)) {
        cursor = at;
        return;
      }
    }
    step = kKeyRight;
  }
  for (int k = 0; k < g.Squares(); ++k) {
    MoveCursor05(g, step, at);
    if (TakesLetter05(g, at)) {
      cursor = at;
      return;
    }
  }
}

// ---- placing ----

std::vector<int> PlacedSquares05(const LoneTiles& g) {
  std::vector<int> placed;
  // The squares come out in increasing order, so front() is the first placed square in reading
  // order and back() is the last. CheckPlacement05 relies on this.
  for (int s = 1; s <= g.Squares(); ++s) {
    if (g.At(g.grid, s) != g.At(g.turnStart, s)) placed.push_back(s);
  }
  return placed;
}

bool TakeBackLetter05(LoneTiles& g) {
  if (!PlacedThisTurn(g, g.cursor)) return false;
  if (!ReturnToDraw(g.draw, g.At(g.grid, g.cursor))) return false;
  g.Put(g.grid, g.cursor, ' ');
  // Once the last placed letter is back in the draw, the turn counts as not started again, so
  // Anagram works once more.
  if (PlacedSquares05(g).empty()) g.state = TurnState05::kTurnStart;
  return true;
}

bool PlaceLetter05(LoneTiles& g, char letter) {
  // A letter placed this turn may be overwritten, but a letter from an earlier turn may not. The
  // search starts at index 7, so it looks only at what is left of the draw. It runs before the old
  // letter goes back, so replacing an A with the last free A fails.
  if (letter < 'A' || letter > 'Z' || g.At(g.turnStart, g.cursor) != ' ') return false;
  const std::size_t slot = g.draw.find(letter, kDrawSize05);
  if (slot == std::string::npos) return false;
  if (PlacedThisTurn(g, g.cursor) && !ReturnToDraw(g.draw, g.At(g.grid, g.cursor))) return false;
  g.draw[slot] = ' ';
  g.Put(g.grid, g.cursor, letter);
  g.state = TurnState05::kPlacing;
  return true;
}

void EraseTurn05(LoneTiles& g) {
  // Copying the turn's draw over its remaining half returns every placed letter at once.
  g.grid = g.turnStart;
  std::copy_n(g.draw.begin(), kDrawSize05, g.draw.begin() + kDrawSize05);
  g.state = TurnState05::kTurnStart;
}

// ---- the placement check and scoring ----

void ScoreCrossWords05(const LoneTiles& g, int square, CrossScore05& score) {
  // `touches` is reset on each call, but `total` adds up over the calls and `cross` keeps the last
  // side where an earlier turn's letter stands. A side along the main word is not scored here. Any
  // other side adds the square's value plus the run of letters beyond it. For example, a value of
  // 2 with an earlier letter worth 3 above it adds 5.
  score.touches = false;
  struct Side {
    int dr, dc;
    char cross;
  };
  constexpr Side kSides[] = {{1, 0, 'C'}, {-1, 0, 'C'}, {0, 1, 'R'}, {0, -1, 'R'}};
  for (const Side& side : kSides) {
    const int next = Beside(g, square, side.dr, side.dc);
    if (next == 0) continue;
    if (g.At(g.grid, next) != ' ') score.touches = true;
    if (!HoldsLetter05(g.At(g.turnStart, next))) continue;
    score.cross = side.cross;
    if (side.cross == score.direction) continue;
    score.total += g.Value(square);
    for (int t = next; t != 0 && HoldsLetter05(g.At(g.grid, t)); t = Beside(g, t, side.dr, side.dc)) {
      score.total += g.Value(t);
    }
  }
}

Placement05 CheckPlacement05(const LoneTiles& g) {
  Placement05 result;
  const std::vector<int> placed = PlacedSquares05(g);
  result.placed = static_cast<int>(placed.size());
  if (placed.empty()) {
    result.refusal = Refusal05::kNoLetter;
    return result;
  }
  const Grid grid = GridOf(g);
  // The first turn is the one with no word recorded yet.
  const bool firstTurn = g.words.empty() || IsBlankText(g.words.front());
  CrossScore05 score;
  if (placed.size() > 1) {
    const int first = placed.front();
    // Because the squares are in increasing order, two squares in one row give 'R' and two in one
    // column give 'C'. Every other placed square must then share that row or column.
    if (grid.RowOf(first) == grid.RowOf(placed[1])) score.direction = 'R';
    else if (grid.ColOf(first) == grid.ColOf(placed[1])) score.direction = 'C';
    for (int s : placed) {
      if (score.direction == 'R' && grid.RowOf(s) != grid.RowOf(first)) score.direction = ' ';
      if (score.direction == 'C' && grid.ColOf(s) != grid.ColOf(first)) score.direction = ' ';
    }
    if (score.direction == ' ') {
      result.refusal = Refusal05::kNoLine;
      return result;
    }
    // Scoring stops at the first placed letter with no neighbour, and that placement is refused.
    for (int s : placed) {
      ScoreCrossWords05(g, s, score);
      if (!score.touches) break;
    }
    if (!score.touches || (score.cross == ' ' && !firstTurn)) {
      result.refusal = Refusal05::kNoTouch;
      return result;
    }
    // The first word touches no earlier letter, so it must begin or end on the start square.
    if (score.cross == ' ' && placed.front() != g.startSquare && placed.back() != g.startSquare) {
      result.refusal = Refusal05::kStartFirst;
      return result;
    }
  } else {
    const int s = placed.front();
    const auto letterAt = [&](int dr, int dc) {
      const int t = Beside(g, s, dr, dc);
      return t != 0 && HoldsLetter05(g.At(g.grid, t));
    };
    if (letterAt(0, -1) || letterAt(0, 1)) score.direction = 'R';
    else if (letterAt(-1, 0) || letterAt(1, 0)) score.direction = 'C';
    ScoreCrossWords05(g, s, score);
    if (!score.touches || (score.cross == ' ' && !firstTurn)) {
      result.refusal = Refusal05::kNoTouch;
      return result;
    }
    // On the first turn, a single letter cannot be a word of two letters.
    if (score.cross == ' ') {
      result.refusal = Refusal05::kSmallFirst;
      return result;
    }
    // A lone letter's main word runs along the line of the earlier letter that was found beside it
    // last.
    score.direction = score.cross;
  }

  // The main word along the line of the placed letters, with the letters it runs into.
  const int dr = score.direction == 'C' ? 1 : 0;
  const int dc = score.direction == 'R' ? 1 : 0;
  int start = placed.front();
  // The main word stretches back from the first placed letter and forward from the last one over
  // adjacent letters. An empty square between them, such as square 4 with letters placed at 3 and
  // 5, refuses the turn.
  for (int t = Beside(g, start, -dr, -dc); t != 0 && HoldsLetter05(g.At(g.grid, t)); t = Beside(g, t, -dr, -dc)) start = t;
  int end = placed.back();
  for (int t = Beside(g, end, dr, dc); t != 0 && HoldsLetter05(g.At(g.grid, t)); t = Beside(g, t, dr, dc)) end = t;
  for (int t = start;; t = Beside(g, t, dr, dc)) {
    if (g.At(g.grid, t) == ' ') {
      result.refusal = Refusal05::kIsSpace;
      return result;
    }
    score.total += g.Value(t);
    result.word += g.At(g.grid, t);
    if (t == end) break;
  }
  result.total = score.total;
  return result;
}

void AcceptPlacement05(LoneTiles& g, const Placement05& placement) {
  // The word fills the first unplayed turn. If every turn is filled, the word is not stored but
  // its score still counts.
  for (std::string& word : g.words) {
    if (IsBlankText(word)) {
      word = placement.word;
      break;
    }
  }
  g.score += placement.total;
}

// ---- the draw ----

void RefillDraw05(LoneTiles& g, bool scratched) {
  std::string left;
  for (int k = kDrawSize05; k < 2 * kDrawSize05; ++k) {
    const char c = g.draw[static_cast<std::size_t>(k)];
    if (c != ' ') left += c;
  }
  // A 25-point bonus applies when nothing is left of the draw, unless the draw was scratched.
  if (left.empty() && !scratched) g.score += 25;
  const int kept = static_cast<int>(left.size());
  g.draw = left + std::string(static_cast<std::size_t>(2 * kDrawSize05 - kept), ' ');
  // The refill begins at the first letter still waiting. For example, with 2 letters kept and
  // letter 15 the first waiting, letters 15 to 19 fill slots 2 to 6. Past the end of the sequence,
  // slots stay blank.
  int k = g.LetterCount() + 1;
  for (int i = 1; i <= g.LetterCount(); ++i) {
    if (g.status[static_cast<std::size_t>(i)] == kStatusWaiting05) {
      k = i;
      break;
    }
  }
  for (int i = 1; i <= kDrawSize05 - kept && k + i - 1 <= g.LetterCount(); ++i) {
    g.draw[static_cast<std::size_t>(kept + i - 1)] = g.letters[static_cast<std::size_t>(k + i - 2)];
    g.status[static_cast<std::size_t>(k + i - 1)] = kStatusDrawn05;
  }
  std::copy_n(g.draw.begin(), kDrawSize05, g.draw.begin() + kDrawSize05);
}

void ScratchDraw05(LoneTiles& g) {
  EraseTurn05(g);
  // Emptying the remaining half keeps nothing, so the whole draw becomes the next seven letters.
  // The scratched letters keep their drawn status.
  std::fill(g.draw.begin() + kDrawSize05, g.draw.end(), ' ');
  RefillDraw05(g, true);
}

// Both halves get the shuffled letters, so the shuffle treats the whole draw as unplaced.
void ShuffleDraw05(std::string& draw, std::uint32_t seed) {
  std::string letters;
  for (int k = 0; k < kDrawSize05; ++k) {
    if (draw[static_cast<std::size_t>(k)] != ' ') letters += draw[static_cast<std::size_t>(k)];
  }
  if (letters.empty()) return;
  // A uniform position, again while it is taken (a fixed number of tries, then the first free
  // one, so the shuffle always ends).
  std::mt19937 random(seed);
  const int m = static_cast<int>(letters.size());
  std::uniform_int_distribution<int> position(0, m - 1);
  std::string result;
  for (int j = 0; j < m; ++j) {
    int i = position(random);
    // The same seed always gives the same order.
    for (int tries = 0; letters[static_cast<std::size_t>(i)] == ' ' && tries < 1000; ++tries) i = position(random);
    if (letters[static_cast<std::size_t>(i)] == ' ') i = static_cast<int>(letters.find_first_not_of(' '));
    result += letters[static_cast<std::size_t>(i)];
    letters[static_cast<std::size_t>(i)] = ' ';
  }
  result.resize(kDrawSize05, ' ');
  draw = result + result;
}

// ---- the end ----

bool EndChecks05(LoneTiles& g) {
  bool over = false;
  // An empty draw earns 50 points, and a filled last turn ends the game too. Both can apply in one
  // pass, but the bonus is added once. Copying the grid to `turnStart` keeps the board through
  // EndGame05.
  if (IsBlankText(g.draw.substr(0, kDrawSize05))) {
    g.turnStart = g.grid;
    g.score += 50;
    over = true;
  }
  if (!g.words.empty() && !IsBlankText(g.words.back())) {
    g.turnStart = g.grid;
    over = true;
  }
  return over;
}

void EndGame05(LoneTiles& g) {
  // Letters not yet validated are dropped. In the snapshot, the remaining half of the draw is set
  // to the full draw.
  g.grid = g.turnStart;
  g.final.grid = g.turnStart;
  g.final.words = g.words;
  g.final.status = g.status;
  g.final.draw = g.draw;
  std::copy_n(g.final.draw.begin(), kDrawSize05, g.final.draw.begin() + kDrawSize05);
  g.final.score = g.score;
  g.showingComputer = true;  // the first toggle shows the player's game
  g.state = TurnState05::kGameOver;
}

void ToggleSolution05(LoneTiles& g) {
  g.showingComputer = !g.showingComputer;
  // Showing the player restores everything from the snapshot. Showing the computer marks every
  // letter drawn and empties the draw.
  if (!g.showingComputer) {
    g.grid = g.final.grid;
    g.status = g.final.status;
    g.draw = g.final.draw;
    g.score = g.final.score;
    g.words = g.final.words;
    return;
  }
  g.grid = g.solution;
  std::fill(g.status.begin() + 1, g.status.end(), kStatusDrawn05);
  g.draw = std::string(2 * kDrawSize05, ' ');
  g.score = g.computerScore;
  g.words = g.computerWords;
}

std::string BrokenLoneTilesInvariant(const LoneTiles& g) {
  if (g.cursor < 1 || g.cursor > g.Squares()) return "cursor off the board";
  for (int s = 1; s <= g.Squares(); ++s) {
    // A square is shaded at turn start exactly when its value is 0.
    if ((g.Value(s) == 0) != (g.At(g.turnStart, s) == kShaded05)) return "a shaded square changed";
  }
  if (g.state == TurnState05::kGameOver) return {};
  std::string held(g.draw.substr(0, kDrawSize05));
  std::string now(g.draw.substr(kDrawSize05));
  // Letters are conserved: the turn's draw, sorted, must equal the remaining letters plus the
  // placed ones. For example, a draw of "CAT" with "A" left and C and T on the grid passes.
  for (int s : PlacedSquares05(g)) {
    if (g.At(g.turnStart, s) != ' ') return "a letter of an earlier turn changed";
    now += g.At(g.grid, s);
  }
  for (int k = 0; k < kDrawSize05; ++k) {
    const char left = g.draw[static_cast<std::size_t>(k + kDrawSize05)];
    if (left != ' ' && left != g.draw[static_cast<std::size_t>(k)]) return "a draw slot holds another letter";
  }
  std::erase(held, ' ');
  std::erase(now, ' ');
  std::sort(held.begin(), held.end());
  std::sort(now.begin(), now.end());
  if (held != now) return "letters lost or doubled: " + held + " / " + now;
  return {};
}

}  // namespace playrc
