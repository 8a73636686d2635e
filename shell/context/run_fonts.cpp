/*
 * Registers FontA or FontB and sets the character advance, which depends on ctx.cellWidth already
 * being set by the running engine.
 */
#include "shell/context/run_fonts.h"

#include <cstdint>
#include <span>

#include "lib/gfx/gfx.h"

namespace shell {

void SelectFontA(FrameContext& ctx) {
  lib::GfxSetFont(std::span<const std::int16_t>(ctx.fontA), 0, kFontARows, kFontBytesPerGlyph);
  lib::GfxSetCharAdvance(ctx.cellWidth / 2);
}

void SelectFontB(FrameContext& ctx) {
  lib::GfxSetFont(std::span<const std::int16_t>(ctx.fontB), 0, kFontBRows, kFontBytesPerGlyph);
  const int fixed = ctx.program->fontBAdvance;
  // A fontBAdvance of zero or less falls back to half the cell width.
  lib::GfxSetCharAdvance(fixed > 0 ? fixed : ctx.cellWidth / 2);
}

}  // namespace shell
