// Where the grid and the word list go on the screen, from the grid's size and the list's length.
#pragma once

#include <vector>

#include "playr-f/letter_hunt/hunt_record.h"

namespace playrf {

inline constexpr int kListCharWidth = 10;  // the list is drawn at 10 pixels a character
inline constexpr int kMaxCellWidth = 26;

struct HuntLayout {
  int listPanelWidth = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  int gridLeft = 0;             // x of column 1 (the same for every row)
  std::vector<int> rowTop;      // element r - 1: y of the top of row r
  int lineSpacing = 0;
  std::vector<int> listX;       // element i - 1: x of listed word i as the puzzle shows it
  std::vector<int> listY;
  std::vector<int> realX;       // type 27: x of word i once found (its real word)

  int LetterX(int col) const { return gridLeft + (col - 1) * cellWidth; }
  int LetterY(int row) const { return rowTop[row - 1]; }
  int TitleCentre() const { return listPanelWidth + (1023 - listPanelWidth) / 2; }
};

HuntLayout LayOutHunt(const HuntPuzzle& puzzle);

}  // namespace playrf
