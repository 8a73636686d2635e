/*
 * Registers a FontA array the way SelectFontA does, but without setting the character advance.
 */
#include "shell/dialogs/dialog_font.h"

#include <cstdint>
#include <span>

#include "lib/gfx/gfx.h"

namespace shell {

void RegisterFontA(const FontArray& font) {
  lib::GfxSetFont(std::span<const std::int16_t>(font), 0, kFontARows, kFontBytesPerGlyph);
}

}  // namespace shell
