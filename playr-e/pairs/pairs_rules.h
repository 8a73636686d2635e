// Like Pairs and Opposite Pairs: the entry rules as pool bookkeeping on the Pairs state. Each
// rule works at the cursor (game.position), changes the player rows, the pool states and, where
// it moves on, the position, and reports what must be drawn again. Nothing here draws.
#pragma once

#include <string>
#include <vector>

#include "playr-e/pairs/pairs_record.h"

namespace playre {

struct PairSquare {
  int row = 0;
  int col = 0;
  bool operator==(const PairSquare&) const = default;
};

struct PoolSlot {
  int pool = 0;  // 1-based, 4 a row
  int slot = 0;  // 1-based
  bool operator==(const PoolSlot&) const = default;
};

// What a rule did. The squares are those it wrote (drawn again even where the letter stayed
// the same, so a letter shown in the error colour gets its own colour back); a slot's colour
// follows its final state.
struct PairsChanges {
  std::vector<PairSquare> words;    // word squares, each once, in the order written
  std::vector<PoolSlot> slots;      // pool slots taken or given back, each once
  std::vector<PairSquare> middles;  // middle squares
  bool movesOn = false;  // the cursor stepped one square right (the pass goes on as Right)
  bool refused = false;  // the letter is not available here

  bool Empty() const { return words.empty() && slots.empty() && middles.empty(); }
};

// The cursor's square, and whether a column is one of the two middle columns.
PairSquare CursorSquare(const Pairs& game);
bool IsMiddle(const Pairs& game, int col);

// A letter typed (A to Z). On a middle square: placed when either word of its pair has it in
// its pool's letters, else refused. On a word square: when the word's pool has a free copy,
// the first one (found before anything goes back) is taken, the square's old letter goes back
// and the cursor moves on, so the same letter typed over itself swaps copies; the same letter
// again with no copy free only moves on; any other letter is refused.
PairsChanges EnterLetter(Pairs& game, char letter);

// The cursor's square emptied (a word letter back to its pool); the cursor stays. Nothing on
// a square that takes no letter.
PairsChanges EraseSquare(Pairs& game);
// A typed Space: the square emptied, then the cursor moves on.
PairsChanges EraseAndMoveOn(Pairs& game);

// Ins: a blank pushed in at the cursor, the letters up to the last filled square of the word
// one square right (a letter in the word's last square goes back to the pool). On a middle
// square: the square emptied.
PairsChanges InsertBlank(Pairs& game);
// Del: the cursor's letter back to the pool and the letters after it one square left. On a
// middle square: the square emptied.
PairsChanges DeleteLetter(Pairs& game);

// Give Current Letter: the cursor's solution letter placed. On a word square the pool's first
// free copy is taken; when none is free, a copy placed in the same word where it does not
// belong goes back first. A word square moves on, also when it held the letter already.
PairsChanges GiveCurrentLetter(Pairs& game);

// Give Word Pair: the solution of the cursor's half row (both words and their middle letter),
// every slot of both pools in use; the cursor goes to the same middle column a row down, from
// the last row to the other middle column of the first row.
PairsChanges GiveWordPair(Pairs& game);

// Empty when every placed word letter holds exactly one in-use slot of its word's pool, else
// what disagrees.
std::string BrokenPools20(const Pairs& game);

}  // namespace playre
