// The run's two fonts made the registered one: FontA (14 rows) or FontB (12 rows), with the
// advance the running engine plays at.
#pragma once

#include "shell/context/frame_context.h"

namespace shell {

// Register a font and set the advance (FontA: cell width / 2; FontB: the
// program's fontBAdvance or cell width / 2).
void SelectFontA(FrameContext& ctx);
void SelectFontB(FrameContext& ctx);

}  // namespace shell
