// Where the Fit-In screens put things: the grid on the right of the list panel, and the word
// list of Fit-In Words and Digits in up to three columns with its shrinking line limit.
#pragma once

#include <string>
#include <vector>

namespace playrd {

inline constexpr int kRowPitch02 = 27;

// Screen positions of the two-panel grid. rowX[0] is the list panel's right edge; rowX[r] and
// rowY[r] the first box of row r (1-based).
struct PanelGrid {
  std::vector<int> rowX;
  std::vector<int> rowY;
  int Edge() const { return rowX[0]; }
  int X(int row, int col) const;  // the box's x (its character is drawn there)
  int Y(int row) const { return rowY[static_cast<std::size_t>(row)]; }
};

// Fit-In Words and Digits: the margin shrinks until the list panel is at least 256 wide.
PanelGrid LayOutGrid02(int rows, int cols);

// Fit-In Letters: the list gap fixes both the grid and the list panel.
PanelGrid LayOutGrid19(int rows, int cols, int listGap);

struct WordListLayout {
  int lineHeight = 0;
  std::vector<int> x;  // per word, 0-based
  std::vector<int> y;
};

// 700 \ word count, held within 15 to 17.
int LineHeight02(int wordCount);

// LayOutWordList02: columns of length groups centred on the list panel (centre x = edge \ 2).
WordListLayout LayOutWordList02(int centreX, int shortestListed,
                                const std::vector<std::string>& listed,
                                const std::vector<std::string>& forms);

}  // namespace playrd
