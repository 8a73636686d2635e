// The boards' filled rectangle: a colour and a raster operation in one call, so no drawing
// routine leaves the colour of a previous one in force by accident.
#pragma once

#include "lib/gfx/colours.h"

namespace shell::board {

// Fills (x1, y1)-(x2, y2), corners included, in the colour; the colour stays selected.
void FilledBox(int x1, int y1, int x2, int y2, int colour, int op = lib::rop::kSet);

}  // namespace shell::board
