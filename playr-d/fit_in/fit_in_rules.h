// Fit-In Words and Digits rules without pixels: reading the words through a box, the entry
// step with its two word checks, word matches (F8), giving words (F7, F6), the cursor keys and
// the solved test.
#pragma once

#include <string>
#include <vector>

#include "playr-d/fit_in/fit_in_record.h"

namespace playrd {

// The across or down word through a cell as the player's grid holds it, every box included
// (a blank for an empty one); empty when the cell has no such word. Word matches (F8) read it.
std::string WordPattern02(const FitInPuzzle& p, int cell, int dir);

enum class WordCheck { kNone, kAccepted, kRepeated, kNotInList };

struct EntryOutcome {
  bool erased = false;      // the box is cleared before the new character is drawn
  WordCheck across = WordCheck::kNone;
  WordCheck down = WordCheck::kNone;
  bool listChanged = false; // a word was read complete: the list shows new statuses
  bool solved = false;      // the down check placed the last word
};

// The entry step: `entry` (an entry character or a blank) goes into the box at `cell`; then
// every word's status follows the grid (PlaceWords02), and the complete runs through the box
// are checked against the list.
EntryOutcome EnterCharacter02(FitInPuzzle& p, int cell, char entry);

// F8: match mode on marks the open words that fit the across (12) or down (14) word through
// the cell, or both (13); match mode off returns every word not placed to open.
void AskWordMatches02(FitInPuzzle& p, int cell, bool& matchMode);

// A box a give command wrote: `erased` when a wrong character was cleared first.
struct PlacedBox {
  int cell = 0;
  bool erased = false;
};

// Puts word w (0-based) into the grid from its record; the statuses then follow the grid, so w
// is placed, a crossing word it corrected is not, and one it completed is.
std::vector<PlacedBox> PlaceWord02(FitInPuzzle& p, int w);

// F7: the across and then the down word through the cell, found by their starts. `found` is
// true when either was found.
std::vector<PlacedBox> GiveAnswer02(FitInPuzzle& p, int cell, bool& found);

// The cursor keys of a pass: box by box, then word by word (a placed word is no target).
// Returns the key that follows, which the next slide repeats.
int MoveCursor02(const FitInPuzzle& p, int key, int& cell);

// The solved test: every listed word stands in a run of its own in the player's grid.
bool AllPlaced02(const FitInPuzzle& p);
bool NoneMarked02(const FitInPuzzle& p);  // no word has a status other than open

// Rows holding at least one empty box (0: the grid is full).
int RowsWithEmptyBox02(const FitInPuzzle& p);

// Boxes whose character is not blank and differs from the solution.
std::vector<int> WrongBoxes02(const FitInPuzzle& p);

}  // namespace playrd
