// The clue puzzles' cursor (MoveCursorClue): one movement key over the word list (area 1) or
// the solution area (area 2). Where the two types move differently, each type's ClueRules say
// how. Every slide and search ends after one full circle; the cursor stays where it was when no
// square qualifies.
#pragma once

#include "playr-c/clues/clue_board.h"

namespace playrc {

// What each clue type decides for itself about the cursor.
class ClueRules {
 public:
  virtual ~ClueRules() = default;
  // Words that Ctrl-Page-Up and Ctrl-Page-Down jump in the word list (0: the keys do nothing).
  virtual int WindowRows() const = 0;
  // The target of Up or Down in the solution area, 0 when the type ignores the key.
  virtual int SolutionVertical(const ClueBoard& b, int s, int key) const = 0;
  // Which way Ctrl-Up slides from its target in row 1 (Right or Left).
  virtual int CtrlUpSlide(const ClueBoard& b, int target) const = 0;
  // True when a word of the solution starts at this square whatever stands before it (the start
  // of a row in a sentence; never in a quotation, whose rows read as one text).
  virtual bool StartsWordAnyway(const ClueBoard& b, int s) const = 0;
};

struct ClueCursor {
  int area = 1;    // 1 word list, 2 solution area
  int square = 1;  // a square that takes a letter
};

// Moves the cursor for one key and returns the key that follows: the key itself, except after
// a slide over a blank inside an answer, which makes Up, Down and Right into Right, Left and
// Backspace into Left.
int MoveCursorClue(const ClueBoard& b, const ClueRules& rules, ClueCursor& cursor, int key);

// Page-Up or Page-Down: the cursor goes to its partner in the other area (stays when the square
// has none).
void SwitchArea(const ClueBoard& b, ClueCursor& cursor);

}  // namespace playrc
