// The solved banner on the bottom bar: the type name, the PuzzleLabel and "Correctly Solved",
// yellow over a black shadow on a green bar, with the program's pause before or after it.
#pragma once

#include <string>
#include <string_view>

#include "shell/context/frame_context.h"

namespace shell {

// type name + "  " + PuzzleLabel trimmed + "  Correctly Solved".
std::string SolvedBannerText(const ShellConfig& config, std::string_view typeCode,
                             std::string_view puzzleLabel);

// The bar (colour 2 from the program's bar top to the bottom of the screen) and the text, in
// the font registered now.
void DrawSolvedBanner(const FrameContext& ctx);

// The banner the way the program shows it: the files deleted and FontA selected first when
// the program does so, then the pause before or after drawing.
void ShowSolvedBanner(FrameContext& ctx);

}  // namespace shell
