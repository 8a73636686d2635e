// Lone Tiles' screen: the board at load, the changed-only redraw (DrawBoard05), the cursor box
// and the bottom bar of the end view.
#pragma once

#include <string>
#include <vector>

#include "playr-c/lone_tiles/lone_tiles_record.h"
#include "shell/context/frame_context.h"

namespace playrc {

// Squares are 40 pixels wide and 44 high; a square's letter origin.
struct SquareOrigin05 {
  int x = 0;
  int y = 0;
};
SquareOrigin05 OriginOf05(int n, int square);

// Where the grid's box lies for a grid of n squares a side: left, top, right, bottom.
struct GridBox05 {
  int x1, y1, x2, y2;
};
GridBox05 GridBoxOf05(int n);

// The whole screen below the header bar, then DrawBoard05 in the redraw state. `shown` is the
// record of what the grid squares show.
void DrawScreen05(shell::FrameContext& ctx, const LoneTiles& g, std::vector<std::string>& shown);

// Redraws the squares that changed and the seven draw letters; in the redraw state also the
// draw box, the letter list, the score and the word list.
void DrawBoard05(shell::FrameContext& ctx, const LoneTiles& g, std::vector<std::string>& shown);

// The draw box filled before the shuffled draw is drawn again.
void ClearDrawBox05();

void ToggleCursor05(const LoneTiles& g);

// The end view's bottom bar and the word-list panel cleared before the other solution.
void DrawEndBar05(shell::FrameContext& ctx, const LoneTiles& g);
// Its text while the player's solution (false) or the computer's (true) is shown.
std::string EndBarText05(bool showingComputer);
void ClearWordPanel05();

}  // namespace playrc
