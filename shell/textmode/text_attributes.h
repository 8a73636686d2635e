// Text attributes of the text-mode library: a background colour in the high four bits and a
// character colour in the low four (blinking is switched off, so all 16 backgrounds show).
#pragma once

#include "lib/gfx/colours.h"

namespace shell {

constexpr int TextAttr(int foreground, int background) { return background << 4 | foreground; }

// Rows 1 to 5 hold prompts on a magenta band.
inline constexpr int kPromptRowLast = 5;
inline constexpr int kAttrPromptBand = TextAttr(lib::colour::kMagenta, lib::colour::kMagenta);
inline constexpr int kAttrPromptCyan = TextAttr(lib::colour::kLightCyan, lib::colour::kMagenta);
inline constexpr int kAttrPromptRed = TextAttr(lib::colour::kLightRed, lib::colour::kMagenta);
inline constexpr int kAttrPromptDate = TextAttr(lib::colour::kLightMagenta, lib::colour::kMagenta);
inline constexpr int kAttrPromptDateEditing = TextAttr(lib::colour::kBlack, lib::colour::kWhite);

// Other rows: dark text on white.
inline constexpr int kAttrBodyBlue = TextAttr(lib::colour::kBlue, lib::colour::kWhite);
inline constexpr int kAttrBodyGreen = TextAttr(lib::colour::kGreen, lib::colour::kWhite);
inline constexpr int kAttrBodyDate = TextAttr(lib::colour::kCyan, lib::colour::kWhite);
inline constexpr int kAttrBodyDateEditing = TextAttr(lib::colour::kWhite, lib::colour::kMagenta);

inline constexpr int kAttrClockLine = TextAttr(lib::colour::kYellow, lib::colour::kBlack);
inline constexpr int kAttrFatalLine = TextAttr(lib::colour::kLightRed, lib::colour::kClear);

}  // namespace shell
