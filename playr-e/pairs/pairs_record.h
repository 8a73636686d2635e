// Like Pairs and Opposite Pairs (types 20 and 21): the 1240-byte record laid out as display
// rows of two word pairs, the letter pools under the words, and the save packing.
#pragma once

#include <string>
#include <vector>

#include "playr-e/common/letter_cursor.h"

namespace playre {

inline constexpr int kRecordSize20 = 1240;
inline constexpr int kPoolWidth20 = 15;

struct Pairs {
  int rowCount = 0;
  int rowWidth = 0;
  int leftMiddle = 0, gap = 0, rightMiddle = 0;
  int leftLine = 0;   // Lf + Ls + 3: the left pair line's width
  int rightLine = 0;  // Rf + Rs + 3
  std::vector<std::string> solution;   // display rows
  std::vector<std::string> scrambled;  // the scrambled letters in the same columns
  std::vector<std::string> player;     // blank = empty square
  // Pool k (1-based, 4 a row) at element k - 1: its letters in scrambled order, their state
  // (a blank where the letter is in use) and the display column of its first letter.
  std::vector<std::string> poolLetters;
  std::vector<std::string> poolState;
  std::vector<int> poolColumn;
  int position = 1;

  LetterGrid Grid() const {
    return {CursorKind::kPairs, rowCount, rowWidth, solution, player, leftMiddle, gap, rightMiddle};
  }
  int Squares() const { return rowCount * rowWidth; }
  // 0 on a middle square, 1 to 4 for the four words of a row.
  int Zone(int col) const;
  // The pool of the word that holds the square (0 on a middle square).
  int PoolOf(int row, int col) const;
};

// False for a record that cannot be played: no pair in the first row, a word letter that is not
// A to Z (it would have to be filled, yet no key types it), a middle letter that is neither the
// last letter of its pair's first word nor the first of its second (a blank middle has nothing
// to fill), or a scrambled word that is not made of its word's letters or does not stand in its
// word's squares.
bool ParsePuzzle20(const std::string& record, Pairs& game);

// True when the middle letter joins its pair's two words: the last letter of the first word or
// the first letter of the second. A blank middle has nothing to fill and passes.
bool MiddleJoins(char middle, const std::string& first, const std::string& second);

// The two parts of a saved player row: `first` characters from column 2 and `second` from
// `secondColumn`, each wide enough for its whole pair line. The second part starts at the gap
// column + 3, the blank before the right pair line; where ten such rows would not fit the
// player part, the rows are saved as the two pair lines only and the second part starts at the
// right pair line's first column.
struct SaveParts20 {
  int first = 0;
  int second = 0;
  int secondColumn = 0;
};
SaveParts20 SavePartsOf(const Pairs& game);

// The player's rows from a whole .SAV (letters only in letter squares), and the pools made to
// agree with them: every placed letter holds one in-use slot; a letter without one is cleared.
void ApplySave20(const std::string& save, Pairs& game);
std::string PackSave20(const Pairs& game);

// Gives the letter in a word square back to its pool (the first in-use slot holding it) and
// empties the square. The slot it went to, or 0 (an empty square, or no slot: just emptied).
int ReturnLetterToPool(Pairs& game, int row, int col);

// Rebuilds the pool states from the player rows, keeping the states that already agree.
void ReconcilePools20(Pairs& game);

}  // namespace playre
