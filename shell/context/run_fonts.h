// The run's two fonts made the registered one: FontA (14 rows) or FontB (12 rows), with the
// advance the running engine plays at.
#pragma once

#include "lib/gfx/gfx_state.h"
#include "shell/context/frame_context.h"

namespace shell {

// Register a font and set the height and the advance (FontA: cell width / 2; FontB: the
// program's fontBAdvance or cell width / 2).
void SelectFontA(FrameContext& ctx);
void SelectFontB(FrameContext& ctx);

// The registered font, its height, the advance and the colours kept while the object lives and
// put back when it goes: a dialog drawn in a font of its own leaves the engine's behind.
class KeptFont {
 public:
  explicit KeptFont(FrameContext& ctx) : ctx_(ctx), height_(ctx.fontHeight) {}
  ~KeptFont() { ctx_.fontHeight = height_; }
  KeptFont(const KeptFont&) = delete;
  KeptFont& operator=(const KeptFont&) = delete;

 private:
  lib::GfxDrawingGuard drawing_;
  FrameContext& ctx_;
  int height_;
};

}  // namespace shell
