#include "shell/board/layout_grid.h"

#include "lib/gfx/gfx.h"

namespace shell {

void DrawGrid64() {
  lib::GfxSetColor(7);
  for (int x = 0; x <= 960; x += 64) lib::GfxLine(x, 0, x, 767, 2);
  for (int y = 0; y <= 704; y += 64) lib::GfxLine(0, y, 1023, y, 2);
}

}  // namespace shell
