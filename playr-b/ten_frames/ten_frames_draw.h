// Ten Frames (types 12 and 23) on the screen: the layout drawn once per load, the groups and
// entries redrawn as the cursor moves and letters are used, the cursor box, the wrong strike
// letters and the end table.
#pragma once

#include <string>
#include <vector>

#include "playr-b/ten_frames/ten_frames_rules.h"

namespace playrb {

// What the screen shows of each slot (empty after a load), and the frames whose groups the
// next drawing recolours.
struct Shown12 {
  std::vector<std::string> entries;
  int currentFrame = 0;
  int previousFrame = 0;
};

// The band, the dividers, the labels and the underlines (FontB registered).
void DrawLayout12(const Board12& board);

// Recolours the group of the cursor's frame (green available, red used) and of the frame it
// left (white), every group when allGroups; then every entry that changed.
void DrawBoard12(const Board12& board, const Cursor12& cursor, Shown12& shown,
                 bool allGroups = false);

void ToggleCursor12(const Board12& board, const Cursor12& cursor);

// The strike letters that differ from the answer, light red.
void ShowErrors12(const Board12& board);

// The strikes, the puzzle's spares and the player's spares in place of the board.
void DrawEndTable12(const Board12& board);

}  // namespace playrb
