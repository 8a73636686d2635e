/*
 * Moves a grid cursor for the grid puzzle types and reports which key follows each move.
 * MoveCursorByBox tries the four steps and corner keys every type shares, then the jump table of
 * the given GridFamily; MoveCursorByWord seeks empty boxes and word starts through the tests and
 * word records in a WordTargets. Both look keys up in shell::board KeyMove tables through
 * ApplyKeyMove. SlideToBox walks on from a cell in the key's direction until it reaches a box.
 */
#include "playr-d/grid/box_cursor.h"

#include <optional>

#include "lib/keyboard.h"
#include "shell/board/key_moves.h"

namespace playrd {

namespace sb = shell::board;

namespace {

using sb::KeyMove;

// The word status that marks a word as placed; placed words are no targets.
constexpr int kPlaced = 6;

// Caps only from above: in a grid of one column or row the jump lands on column or row 1.
int Clamp(int value, int high) { return value > high ? high : value; }

// ---- box by box ----

int First(const Grid&, int) { return 1; }
int Last(const Grid& g, int) { return g.Cells(); }

// Block Totals keeps row 1 and column 1 for sums, so its jumps aim at row or column 2.
int RowColumnTwo(const Grid& g, int cell) { return g.CellAt(g.RowOf(cell), Clamp(2, g.cols)); }
int ColumnRowTwo(const Grid& g, int cell) { return g.CellAt(Clamp(2, g.rows), g.ColOf(cell)); }
int RowColumnOne(const Grid& g, int cell) { return g.CellAt(g.RowOf(cell), 1); }
int ColumnRowOne(const Grid& g, int cell) { return g.CellAt(1, g.ColOf(cell)); }
int RowLastColumn(const Grid& g, int cell) { return g.CellAt(g.RowOf(cell), g.cols); }
int ColumnLastRow(const Grid& g, int cell) { return g.CellAt(g.rows, g.ColOf(cell)); }

// Every grid type: the four steps (Backspace as Left; it erases nothing) and the corners.
constexpr KeyMove<Grid> kSteps[] = {
    {lib::kKeyUp, &sb::StepUp, 0},
    {lib::kKeyDown, &sb::StepDown, 0},
    {lib::kKeyLeft, &sb::StepLeft, 0},
    {lib::kKeyRight, &sb::StepRight, 0},
    {lib::kKeyBackspace, &sb::StepLeft, 0},
    {lib::kKeyCtrlHome, &First, lib::kKeyRight},
    {lib::kKeyCtrlEnd, &Last, lib::kKeyLeft},
};

// The third field is the key that follows: each jump hands on the step leading away from the edge
// it lands on, so End lands on the last column and follows as Left.
constexpr KeyMove<Grid> kBlockTotalsJumps[] = {
    {lib::kKeyHome, &RowColumnTwo, lib::kKeyRight},
    {lib::kKeyEnd, &RowLastColumn, lib::kKeyLeft},
    {lib::kKeyPgUp, &ColumnRowTwo, lib::kKeyDown},
    {lib::kKeyPgDn, &ColumnLastRow, lib::kKeyUp},
};

constexpr KeyMove<Grid> kFitInLettersJumps[] = {
    {lib::kKeyHome, &RowColumnOne, lib::kKeyRight},
    {lib::kKeyEnd, &RowLastColumn, lib::kKeyLeft},
    {lib::kKeyCtrlUp, &ColumnRowOne, lib::kKeyDown},
    {lib::kKeyCtrlDown, &ColumnLastRow, lib::kKeyUp},
};

// kFitIn gets an empty table, so MoveCursorByBox hands its jump keys back with the cell unmoved.
std::span<const KeyMove<Grid>> JumpsOf(GridFamily family) {
  switch (family) {
    case GridFamily::kBlockTotals:
      return kBlockTotalsJumps;
    case GridFamily::kFitInLetters:
      return kFitInLettersJumps;
    case GridFamily::kFitIn:
      break;
  }
  return {};
}

// ---- word by word ----

struct WordBoard {
  // References only: a WordBoard must not outlive the grid and targets it is built from.
  const Grid& grid;
  const WordTargets& targets;
};

constexpr int kEitherDirection = 0;

// A word not placed starts at the cell, in the direction asked for (or in either).
bool StartsTarget(const WordTargets& t, int cell, int dir) {
  for (std::size_t n = 0; n < t.words.size(); ++n) {
    const WordRecord& w = t.words[n];
    // A word past the end of status counts as not placed.
    if (n < t.status.size() && t.status[n] == kPlaced) continue;
    if (w.start == cell && (dir == kEitherDirection || w.dir == dir)) return true;
  }
  return false;
}

sb::Step StepThrough(const Grid& g, bool backwards) {
  // The lambda holds a reference to g, so the Step is only good while that grid lives.
  return [&g, backwards](int c) { return backwards ? sb::StepLeft(g, c) : sb::StepRight(g, c); };
}

int SeekEmptyBox(const WordBoard& b, int cell, bool backwards) {
  const WordTargets& t = b.targets;
  const auto found = sb::Seek(b.grid, cell, StepThrough(b.grid, backwards),
                              [&t](int c) { return t.isBox(c) && t.isEmptyBox(c); });
  return found.value_or(cell);
}

// The start cell itself is never a target: coming back to it ends the search.
int SeekWordStart(const WordBoard& b, int cell, bool backwards, int dir) {
  const WordTargets& t = b.targets;
  // Leaving out the cell itself means a search from a word start finds another start or stays.
  const auto found = sb::Seek(b.grid, cell, StepThrough(b.grid, backwards), [&t, cell, dir](int c) {
    return c != cell && t.isBox(c) && StartsTarget(t, c, dir);
  });
  return found.value_or(cell);
}

int PreviousEmptyBox(const WordBoard& b, int cell) { return SeekEmptyBox(b, cell, true); }
int NextEmptyBox(const WordBoard& b, int cell) { return SeekEmptyBox(b, cell, false); }
int PreviousAcross(const WordBoard& b, int cell) { return SeekWordStart(b, cell, true, kAcross); }
int NextAcross(const WordBoard& b, int cell) { return SeekWordStart(b, cell, false, kAcross); }
int PreviousDown(const WordBoard& b, int cell) { return SeekWordStart(b, cell, true, kDown); }
int NextDown(const WordBoard& b, int cell) { return SeekWordStart(b, cell, false, kDown); }
int NextWord(const WordBoard& b, int cell) {
  return SeekWordStart(b, cell, false, kEitherDirection);
}

constexpr KeyMove<WordBoard> kWordMoves[] = {
    {lib::kKeyAltLeft, &PreviousEmptyBox, 0},
    {lib::kKeyAltRight, &NextEmptyBox, 0},
    {lib::kKeyCtrlLeft, &PreviousAcross, 0},
    {lib::kKeyCtrlRight, &NextAcross, 0},
    {lib::kKeyCtrlUp, &PreviousDown, 0},
    {lib::kKeyCtrlDown, &NextDown, 0},
    {lib::kKeyReturn, &NextWord, 0},
};

sb::Step StepOf(const Grid& g, int key) {
  // Backspace steps like Left; a key with no step gives an empty Step, which SlideToBox replaces
  // with Right.
  return sb::StepOfKey(g, key == lib::kKeyBackspace ? lib::kKeyLeft : key);
}

}  // namespace

int MoveCursorByBox(const Grid& g, GridFamily family, int key, int& cell) {
  // An empty grid hands the key back without touching the cell.
  if (g.Cells() == 0) return key;
  if (const auto next = sb::ApplyKeyMove(kSteps, g, key, cell)) return *next;
  // A key in neither table comes back unchanged and the cell stays.
  return sb::ApplyKeyMove(JumpsOf(family), g, key, cell).value_or(key);
}

int MoveCursorByWord(const Grid& g, int key, int& cell, const WordTargets& t) {
  // A cell outside the grid is left as it is, and the key returned.
  if (!g.Holds(cell)) return key;
  return sb::ApplyKeyMove(kWordMoves, WordBoard{g, t}, key, cell).value_or(key);
}

int AliasOf(std::span<const KeyAlias> table, int key) {
  for (const KeyAlias& alias : table) {
    if (alias.key == key) return alias.as;
  }
  return key;
}

void SlideToBox(const Grid& g, int key, int& cell, const CellTest& isBox) {
  // A cell outside the grid first moves to FirstCell before the slide.
  if (!g.Holds(cell)) cell = sb::FirstCell(g);
  if (g.Cells() == 0 || isBox(cell)) return;
  sb::Step step = StepOf(g, key);
  if (!step) step = sb::StepOfKey(g, lib::kKeyRight);
  if (const auto found = sb::Seek(g, cell, step, isBox)) {
    cell = *found;
  } else if (const auto right = sb::Seek(g, cell, sb::StepOfKey(g, lib::kKeyRight), isBox)) {
    cell = *right;
  }
}

}  // namespace playrd
