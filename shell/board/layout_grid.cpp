#include "shell/board/layout_grid.h"

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"

namespace shell {

void DrawGrid64() {
  lib::GfxSetColor(lib::colour::kGrey);
  for (int x = 0; x <= 960; x += 64) lib::GfxLine(x, 0, x, 767, lib::rop::kSet);
  for (int y = 0; y <= 704; y += 64) lib::GfxLine(0, y, 1023, y, lib::rop::kSet);
}

}  // namespace shell
