// The key loop the two digit engines share: the cursor over the help grid and the answer row,
// letters, Return and Space, Ask for Possibility, Complete, Give Answer, Show Errors, the
// solved test and the solved state. Each engine supplies its redraw, its font restore and its
// save.
#pragma once

#include <functional>

#include "playr-a/digits/answer_row.h"
#include "playr-a/digits/digit_help_grid.h"
#include "playr-a/digits/digit_help_grid_draw.h"
#include "shell/frame/program_frame.h"

namespace playra {

struct DigitPlay {
  DigitGrid grid;
  GridLayout layout;
  int cursor = 1;
  AnswerWrap letterWrap = AnswerWrap::kFirstGridCell;

  // What each engine does its own way.
  std::function<void()> redraw;           // after every change of the grid or answer row
  std::function<void()> restoreFont;      // after the command menu and the Complete box
  std::function<void()> afterGlobalKeys;  // on every pass after HandleGlobalKeys (may be empty)
  std::function<void()> save;             // F2 / Alt-S
};

// The solved test: the number of digits without a letter while any is open; with a full but
// wrong answer row 1, and F9 goes into the key so that the errors are shown in this pass;
// solved: both files deleted, FontA selected (the advance kept), the banner, and PUZZLE_DONE.
int CheckSolvedDigits(shell::FrameContext& ctx, const DigitGrid& grid);

// Runs the key loop and then the solved state; returns what leaves them.
shell::FrameAction RunDigitKeyLoop(shell::FrameContext& ctx, DigitPlay& play);

}  // namespace playra
