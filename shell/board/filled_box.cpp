/*
 * Sets the colour first, then fills with it; the colour stays selected afterwards.
 */
#include "shell/board/filled_box.h"

#include "lib/gfx/gfx.h"

namespace shell::board {

void FilledBox(int x1, int y1, int x2, int y2, int colour, int op) {
  lib::GfxSetColor(colour);
  lib::GfxFillBox(x1, y1, x2, y2, op);
}

}  // namespace shell::board
