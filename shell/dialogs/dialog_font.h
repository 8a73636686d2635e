// The shell's dialogs that take FontA as an argument register it themselves.
#pragma once

#include "shell/fonts/fonts.h"

namespace shell {

// Registers the caller's FontA array (14 rows, 16 bytes a glyph); the advance is not changed.
void RegisterFontA(const FontArray& font);

}  // namespace shell
