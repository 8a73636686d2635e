// Drawing the Letter Hunt screen: the two panels, the framed grid, the title, the word list in
// its status colours, single letters and the cell boxes.
#pragma once

#include <vector>

#include "playr-f/letter_hunt/hunt_layout.h"
#include "playr-f/letter_hunt/hunt_record.h"
#include "shell/context/frame_context.h"

namespace playrf {

// The panels, the grid frame and every letter (green, red where a found word lies), after the
// header bar. Leaves FontB registered with an advance of cell width / 2.
void DrawHuntBoard(shell::FrameContext& ctx, const HuntPuzzle& puzzle, const HuntProgress& progress,
                   const HuntLayout& layout);

// The title with the number of words, above the grid, in FontA.
void DrawHuntTitle(shell::FrameContext& ctx, const HuntPuzzle& puzzle, const HuntLayout& layout);

// Every listed word in its status colour at listX (a found type-27 word clears its anagram
// first). Selects FontA with an advance of 10, then FontB again.
void DrawWordList(shell::FrameContext& ctx, const HuntPuzzle& puzzle, const HuntProgress& progress,
                  const HuntLayout& layout, const std::vector<int>& listX);

// One grid letter drawn again in the colour (FontB must be registered).
void DrawGridLetter(const HuntPuzzle& puzzle, const HuntLayout& layout, int row, int col, int colour);

// The 19 x 23 box at the cell's letter, XOR: the same call twice leaves the screen as it was.
void ToggleCellBox(const HuntPuzzle& puzzle, const HuntLayout& layout, int cell, int colour);

}  // namespace playrf
