// The two cursor routines of the grid types: box by box (wrapping, with the jumps each type
// has) and word by word (the next empty box, the first box of the next word). Pure: they see
// the grid only through the tests they are given. Both hand back the key that follows the move.
#pragma once

#include <span>

#include "playr-d/grid/grid_records.h"

namespace playrd {

// Which jumps MoveCursorByBox knows: Block Totals has Home/End/PgUp/PgDn to column or row 2,
// Fit-In Letters Home/End/Ctrl-Up/Ctrl-Down to column or row 1, Fit-In Words and Digits none.
enum class GridFamily { kBlockTotals, kFitIn, kFitInLetters };

using shell::board::CellTest;

// Applies a movement key to the cell and returns the key that follows: a jump turns into the
// step that leads on away from the edge, so a jump onto a cell that is no box slides on. Any
// other key leaves the cell and follows as it is.
int MoveCursorByBox(const Grid& g, GridFamily family, int key, int& cell);

// What MoveCursorByWord needs to know of the board.
struct WordTargets {
  CellTest isBox;
  CellTest isEmptyBox;
  std::span<const WordRecord> words;
  std::span<const int> status;  // a word with status 6 (placed) is no target
};

// Alt-Left / Alt-Right: the previous or next empty box. Ctrl-Left / Ctrl-Right: the first box
// of the previous or next across word not placed; Ctrl-Up / Ctrl-Down the same for down
// words; Return: either direction. One circle at most; the cell stays when nothing qualifies.
// The key that follows is always the key itself.
int MoveCursorByWord(const Grid& g, int key, int& cell, const WordTargets& targets);

// A key the engine takes as another one before it moves the cursor.
struct KeyAlias {
  int key = 0;
  int as = 0;
};

// The key's alias in the table, or the key itself.
int AliasOf(std::span<const KeyAlias> table, int key);

// The cursor slide: repeats the key's step until the cell is a box, one circle at most. A key
// that steps nowhere, or a column or row without a box, slides on to the right.
void SlideToBox(const Grid& g, int key, int& cell, const CellTest& isBox);

}  // namespace playrd
