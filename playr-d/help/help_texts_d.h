// PLAYR-D's help: the pages of its four type codes, and the help hook of its program frame.
#pragma once

#include "shell/frame/program_frame.h"
#include "shell/help/help_book.h"

namespace playrd {

const shell::HelpBook& HelpBookD();

// F1 / Alt-H: the help window for the current type code, drawn in the font the frame selected
// (FontB); the font stays and the advance is 8 afterwards.
void ShowHelpD(shell::FrameContext& ctx);

}  // namespace playrd
