// Fit-In Words and Digits drawing: the whole screen, the word list in status colours, the
// boxes a command changed and the errors.
#pragma once

#include "playr-d/fit_in/fit_in_layout.h"
#include "playr-d/fit_in/fit_in_record.h"
#include "playr-d/fit_in/fit_in_rules.h"
#include "shell/context/frame_context.h"

namespace playrd {

struct FitInScreen {
  PanelGrid grid;
  WordListLayout list;
};

FitInScreen LayOutFitIn(const FitInPuzzle& p);

// Everything below the header bar: panels, grid, title, word list. Leaves FontB selected.
void DrawFitInBoard(shell::FrameContext& ctx, const FitInPuzzle& p, const FitInScreen& s);

// DrawWordList02 between SelectFontA and SelectFontB: every listed word in its status colour.
void RedrawWordList02(shell::FrameContext& ctx, const FitInPuzzle& p, const FitInScreen& s);

// The boxes a give command wrote: erased first where they held a wrong character.
void DrawPlacedBoxes02(const FitInPuzzle& p, const FitInScreen& s,
                       const std::vector<PlacedBox>& boxes);

// Every wrong character drawn again in light red.
void DrawErrors02(const FitInPuzzle& p, const FitInScreen& s);

}  // namespace playrd
