// The message box drawn in FontA, as the programs draw their own messages, with the engine's
// font, advance and colours given back afterwards.
#pragma once

#include <string>
#include <vector>

#include "shell/context/frame_context.h"

namespace shell {

// ShowMessageBox (lines 1 to 10 of `lines`) with FontA registered; returns the key that closed
// the box.
int ShowMessageBoxInFontA(FrameContext& ctx, std::vector<std::string> lines);

}  // namespace shell
