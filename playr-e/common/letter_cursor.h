// The letter cursor of Column Pick and the pair types: a pure function of the grid, the
// position and the key. It moves the position for the movement keys and rewrites some keys
// into Left or Right, so that the engine's slide carries the cursor on to a square that takes
// a letter; Backspace becomes Space. Every search stops after one full circle.
#pragma once

#include <span>
#include <string>

namespace playre {

enum class CursorKind {
  kPairs,   // types 20 and 21: rows of two word pairs with middle letters
  kColumn,  // type 22: quotation rows
};

struct LetterGrid {
  CursorKind kind = CursorKind::kColumn;
  int rows = 0;
  int width = 0;
  std::span<const std::string> solution;  // capital letters mark the squares that take input
  std::span<const std::string> player;    // a blank: nothing entered
  int leftMiddle = 0;                      // pair types only
  int gap = 0;
  int rightMiddle = 0;

  int Squares() const { return rows * width; }
};

struct CursorMove {
  int position = 0;
  int key = 0;
};

// Position 0 is taken for the Tab search, which then searches the whole grid from square 1.
CursorMove MoveCursorLetters(const LetterGrid& grid, int position, int key);

// True when the square's solution character is A to Z.
bool IsLetterSquare(const LetterGrid& grid, int position);

// From a square that takes no input, the nearest letter square to the left (slideKey Left) or
// to the right (any other key), one circle at most; the position itself when there is none.
int SlideToLetter(const LetterGrid& grid, int position, int slideKey);

}  // namespace playre
