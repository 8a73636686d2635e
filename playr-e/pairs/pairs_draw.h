// Like Pairs and Opposite Pairs on the screen: the geometry of the display rows, the word and
// middle letters, the pools under the words, the two kinds of cursor box.
#pragma once

#include "playr-e/pairs/pairs_record.h"

namespace playre {

struct Layout20 {
  int rowHeight = 0;
  int squareWidth = 0;
  int rowX = 0;
  int firstY = 0;
  int poolOffset = 30;
  int narrow = 0;
  int X(int col) const { return rowX + (col - 1) * squareWidth; }
  int Y(int row) const { return firstY + (row - 1) * rowHeight; }
};

Layout20 LayoutOf20(const Pairs& game);

// Draws in the registered fonts: the engine selects FontA for middle letters, FontB else.
void DrawBoardLetters20(const Pairs& game, const Layout20& l, bool middles);
void DrawPools20(const Pairs& game, const Layout20& l, int inUseColour, int freeColour);
void DrawPoolLetter20(const Pairs& game, const Layout20& l, int pool, int slot, int colour);
// A square erased and its letter drawn (FontB for words, FontA for middles).
void DrawWordSquare20(const Pairs& game, const Layout20& l, int row, int col, int colour);
void DrawMiddleSquare20(const Pairs& game, const Layout20& l, int row, int col, int colour);
void ToggleWordBox20(const Layout20& l, int row, int col);
void ToggleMiddleBox20(const Layout20& l, int row, int col);
void DrawLetter20(const Layout20& l, int row, int col, char letter, bool middle, int colour);

}  // namespace playre
