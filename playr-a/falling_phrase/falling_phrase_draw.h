// Falling Phrase on the screen: the board layout, the whole board, one column after a change,
// the cursor markers, the errors in red and the end view with the whole quotation.
#pragma once

#include <string>
#include <vector>

#include "playr-a/falling_phrase/falling_phrase_rules.h"

namespace playra {

inline constexpr int kCellWidth03 = 26;
inline constexpr int kCellHeight03 = 36;

// What the board is drawn for: play (grid and lists) or the end view (the grid alone).
enum class BoardMode { kPlay, kEndView };

// Where the board stands. x0, y0: the letter position of the box in row 1, column 1.
struct Layout03 {
  int x0 = 0;
  int y0 = 0;
  int boardTop = 0;
  int boardBottom = 0;  // grid and lists in play, the grid alone in the end view
  int left = 0;
  int right = 0;
  int cellCount = 0;
};

// The layout for play or for the end view's grid.
Layout03 ComputeLayout03(const Board03& board, BoardMode mode);

// Letter position of the box at (row, col), and of list slot (listRow, col).
int BoxX03(const Layout03& layout, int col);
int BoxY03(const Layout03& layout, int row);
int ListY03(const Layout03& layout, const Board03& board, int listRow);

// The whole board: the frame, the grid lines, the boxes and, in play, the lists. The end view
// first clears the play area and draws the grid alone.
Layout03 DrawBoard03(const Board03& board, BoardMode mode);

// Redraws the boxes and list slots of one column (the list is already in order).
void RedrawColumn03(const Board03& board, const Layout03& layout, int col);

// The cursor box and the column marker over the column's list area, drawn with XOR: drawing
// them twice removes them.
void ToggleCursor03(const Board03& board, const Layout03& layout, int cursor);

// Wrong letters in red over their green selves.
void ShowErrors03(const Board03& board, const Layout03& layout);

// The end view below the banner: the grid without the lists and the quotation's lines.
// Returns the layout of the grid.
Layout03 DrawEndView03(const Board03& board);

}  // namespace playra
