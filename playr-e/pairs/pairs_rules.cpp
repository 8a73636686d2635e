/*
 * Applies the player's edits and the helps to a Pairs game while keeping each word's pool in step
 * with the board: a letter placed in a word takes one in-use slot (a blank in poolState), and it
 * goes back to that slot before its square changes. Middle squares take no slot. Each public rule
 * returns a PairsChanges without repeats: the word squares, middles and pool slots it touched,
 * whether it refused the letter, and whether the cursor moved on. The caller redraws only those,
 * and BrokenPools20 checks the pools afterwards.
 */
#include "playr-e/pairs/pairs_rules.h"

#include <algorithm>

#include "playr-e/common/text_rows.h"

namespace playre {

namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

std::string& StateOf(Pairs& g, int pool) { return g.poolState[static_cast<std::size_t>(pool - 1)]; }

void StepRight(Pairs& g, PairsChanges& changes) {
  // Wraps to the first square after the last one; movesOn tells the caller the cursor advanced.
  if (++g.position > g.Squares()) g.position = 1;
  changes.movesOn = true;
}

void Write(Pairs& g, PairSquare at, char letter, PairsChanges& changes) {
  SetRowChar(g.player, at.row, at.col, letter);
  AddOnce(IsMiddle(g, at.col) ? changes.middles : changes.words, at);
}

// The square's letter back to its pool; the square emptied.
void GiveBack(Pairs& g, PairSquare at, PairsChanges& changes) {
  const int pool = g.PoolOf(at.row, at.col);
  const int slot = ReturnLetterToPool(g, at.row, at.col);
  // A slot of 0 means the square was empty or its letter found no in-use slot. The square is
  // listed for redraw either way.
  if (slot > 0) AddOnce(changes.slots, PoolSlot{pool, slot});
  AddOnce(changes.words, at);
}

// Slot n (0-based) of the pool marked in use.
void TakeSlot(Pairs& g, int pool, std::size_t n, PairsChanges& changes) {
  StateOf(g, pool)[n] = ' ';
  AddOnce(changes.slots, PoolSlot{pool, static_cast<int>(n) + 1});
}

// The first free copy of the letter in the pool marked in use; nothing when none is free.
void Take(Pairs& g, int pool, char letter, PairsChanges& changes) {
  // poolState keeps a letter only where that copy is free, so finding the letter finds a free
  // copy.
  const std::size_t n = StateOf(g, pool).find(letter);
  if (n != std::string::npos) TakeSlot(g, pool, n, changes);
}

PairsChanges WordEntry(Pairs& g, PairSquare at, char letter) {
  PairsChanges changes;
  const int pool = g.PoolOf(at.row, at.col);
  // The free copy is chosen before the square's old letter goes back, so a letter typed over
  // itself takes the other free copy and frees its own instead of taking it again.
  const std::size_t n = StateOf(g, pool).find(letter);
  if (n != std::string::npos) {
    GiveBack(g, at, changes);
    TakeSlot(g, pool, n, changes);
    Write(g, at, letter, changes);
    StepRight(g, changes);
  } else if (RowChar(g.player, at.row, at.col) == letter) {
    StepRight(g, changes);
  } else {
    changes.refused = true;
  }
  return changes;
}

// A middle letter may be any letter of its pair's two words.
PairsChanges MiddleEntry(Pairs& g, PairSquare at, char letter) {
  PairsChanges changes;
  // This is the pair's first pool: four per row, plus 1 for the left pair or 3 for the right. Row
  // 2's left middle gives pool 5, so pools 5 and 6 sit at elements 4 and 5. Every letter of both
  // words counts, in use or not.
  const std::size_t first = static_cast<std::size_t>(4 * (at.row - 1) + (at.col == g.leftMiddle ? 1 : 3));
  const std::string pair = g.poolLetters[first - 1] + g.poolLetters[first];
  if (pair.find(letter) == std::string::npos) {
    changes.refused = true;
  } else {
    Write(g, at, letter, changes);
  }
  return changes;
}

void Erase(Pairs& g, PairSquare at, PairsChanges& changes) {
  if (IsMiddle(g, at.col)) {
    Write(g, at, ' ', changes);
  } else if (IsLetterSquare(g.Grid(), g.position)) {
    GiveBack(g, at, changes);
  }
}

struct WordEnd {
  int end = 0;         // the last square of the cursor's word
  int lastFilled = 0;  // the last square from the cursor on that holds a letter (0: none)
};

WordEnd FindWordEnd(const Pairs& g, PairSquare at) {
  const int zone = g.Zone(at.col);
  const int from = zone == 1 ? g.leftMiddle - 1 : zone == 2 ? g.gap
                 : zone == 3 ? g.rightMiddle - 1 : g.rowWidth;
  WordEnd found;
  for (int c = from; c >= at.col; --c) {
    // Scans from the word's last column back to the cursor. end is the rightmost column holding a
    // scrambled letter; lastFilled is the rightmost player letter, where the scan stops.
    if (found.end == 0 && IsCapital(RowChar(g.scrambled, at.row, c))) found.end = c;
    if (IsCapital(RowChar(g.player, at.row, c))) {
      found.lastFilled = c;
      break;
    }
  }
  return found;
}

void AddWords(int row, int from, int to, PairsChanges& changes) {
  for (int c = from; c <= to; ++c) AddOnce(changes.words, PairSquare{row, c});
}

// With no free copy of the letter: the first copy in the same word placed where it does not
// belong goes back.
void FreeMisplaced(Pairs& g, PairSquare at, char letter, PairsChanges& changes) {
  const int zone = g.Zone(at.col);
  for (int c = 1; c <= g.rowWidth; ++c) {
    if (g.Zone(c) != zone || c == at.col) continue;
    if (RowChar(g.player, at.row, c) == letter && RowChar(g.solution, at.row, c) != letter) {
      GiveBack(g, PairSquare{at.row, c}, changes);
      return;
    }
  }
}

}  // namespace

PairSquare CursorSquare(const Pairs& g) {
  // Positions run 1-based in reading order: with rowWidth 40, position 85 is row 3, column 5.
  return {(g.position - 1) / g.rowWidth + 1, (g.position - 1) % g.rowWidth + 1};
}

bool IsMiddle(const Pairs& g, int col) { return col == g.leftMiddle || col == g.rightMiddle; }

PairsChanges EnterLetter(Pairs& g, char letter) {
  const PairSquare at = CursorSquare(g);
  return IsMiddle(g, at.col) ? MiddleEntry(g, at, letter) : WordEntry(g, at, letter);
}

PairsChanges EraseSquare(Pairs& g) {
  PairsChanges changes;
  Erase(g, CursorSquare(g), changes);
  return changes;
}

PairsChanges EraseAndMoveOn(Pairs& g) {
  PairsChanges changes = EraseSquare(g);
  StepRight(g, changes);
  return changes;
}

PairsChanges InsertBlank(Pairs& g) {
  const PairSquare at = CursorSquare(g);
  if (IsMiddle(g, at.col)) return EraseSquare(g);
  PairsChanges changes;
  WordEnd word = FindWordEnd(g, at);
  if (word.lastFilled == 0) return changes;
  // When the word is filled up to its end, its last letter has nowhere to go and returns to its
  // pool; otherwise the shift reaches one square further. Example: word squares 5 to 8, letters on
  // 5 and 6, cursor on 5. lastFilled becomes 7, square 6 moves to 7, 5 moves to 6, and 5 is
  // blanked.
  if (word.lastFilled == word.end) {
    GiveBack(g, PairSquare{at.row, word.end}, changes);  // pushed off the word's end
  } else {
    ++word.lastFilled;
  }
  for (int c = word.lastFilled; c > at.col; --c) {
    SetRowChar(g.player, at.row, c, RowChar(g.player, at.row, c - 1));
  }
  SetRowChar(g.player, at.row, at.col, ' ');
  AddWords(at.row, at.col, word.lastFilled, changes);
  return changes;
}

PairsChanges DeleteLetter(Pairs& g) {
  const PairSquare at = CursorSquare(g);
  if (IsMiddle(g, at.col)) return EraseSquare(g);
  PairsChanges changes;
  const WordEnd word = FindWordEnd(g, at);
  // The cursor's letter goes back first. The letters to its right then slide one square left over
  // it, and the last filled square is blanked; lastFilled is 0 when there is none.
  if (IsCapital(RowChar(g.player, at.row, at.col))) GiveBack(g, at, changes);
  if (word.lastFilled < at.col) return changes;
  for (int c = at.col; c < word.lastFilled; ++c) {
    SetRowChar(g.player, at.row, c, RowChar(g.player, at.row, c + 1));
  }
  SetRowChar(g.player, at.row, word.lastFilled, ' ');
  AddWords(at.row, at.col, word.lastFilled, changes);
  return changes;
}

PairsChanges GiveCurrentLetter(Pairs& g) {
  PairsChanges changes;
  const PairSquare at = CursorSquare(g);
  const bool middle = IsMiddle(g, at.col);
  const char letter = RowChar(g.solution, at.row, at.col);
  // A right letter stays. On a word square the cursor moves on; on a middle it stays put.
  if (RowChar(g.player, at.row, at.col) == letter) {
    if (!middle) StepRight(g, changes);
    return changes;
  }
  if (middle) {
    Write(g, at, letter, changes);
    return changes;
  }
  const int pool = g.PoolOf(at.row, at.col);
  // With no free copy, a copy misplaced elsewhere in the same word is returned first, so that Take
  // below can find one.
  if (StateOf(g, pool).find(letter) == std::string::npos) FreeMisplaced(g, at, letter, changes);
  // The square's own, wrong letter goes back before the right one takes a slot.
  GiveBack(g, at, changes);
  Take(g, pool, letter, changes);
  Write(g, at, letter, changes);
  StepRight(g, changes);
  return changes;
}

PairsChanges GiveWordPair(Pairs& g) {
  PairsChanges changes;
  const PairSquare at = CursorSquare(g);
  const bool left = at.col < g.gap;
  const int from = left ? 1 : g.gap;
  const int to = left ? g.gap : g.rowWidth;
  const int middle = left ? g.leftMiddle : g.rightMiddle;
  // Every square of the pair, middles and blanks included, gets its solution letter. Both word
  // pools are then marked wholly in use.
  for (int c = from; c <= to; ++c) Write(g, PairSquare{at.row, c}, RowChar(g.solution, at.row, c), changes);
  for (int pool = 4 * (at.row - 1) + (left ? 1 : 3), k = 0; k < 2; ++pool, ++k) {
    std::string& state = StateOf(g, pool);
    state = std::string(state.size(), ' ');
    for (int s = 1; s <= static_cast<int>(state.size()); ++s) AddOnce(changes.slots, PoolSlot{pool, s});
  }
  // With rowWidth 40, row 3 and leftMiddle 10, this is 130: row 4, column 10. Past the last row,
  // the cursor goes to the other pair's middle in row 1.
  g.position = g.rowWidth * at.row + middle;  // the same middle a row down
  if (g.position > g.Squares()) g.position = left ? g.rightMiddle : g.leftMiddle;
  return changes;
}

std::string BrokenPools20(const Pairs& g) {
  for (int r = 1; r <= g.rowCount; ++r) {
    for (int zone = 1; zone <= 4; ++zone) {
      const std::size_t p = static_cast<std::size_t>(4 * (r - 1) + zone - 1);
      std::string placed, inUse;
      for (int c = 1; c <= g.rowWidth; ++c) {
        const char mine = RowChar(g.player, r, c);
        if (g.Zone(c) == zone && mine != ' ') placed += mine;
      }
      for (std::size_t s = 0; s < g.poolLetters[p].size(); ++s) {
        if (g.poolState[p][s] == ' ') inUse += g.poolLetters[p][s];
      }
      // Sorted, the two strings compare as multisets, so the slots' order in the pool does not
      // matter.
      std::sort(placed.begin(), placed.end());
      std::sort(inUse.begin(), inUse.end());
      // Names the first row whose placed letters and in-use slots differ; an empty string means
      // every pool agrees.
      if (placed != inUse) return "pool of row " + std::to_string(r) + " disagrees";
    }
  }
  return {};
}

}  // namespace playre
