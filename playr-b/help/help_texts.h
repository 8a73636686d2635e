// PLAYR-B's help: the pages of its four type codes, and the help hook of its program frame.
#pragma once

#include "shell/frame/program_frame.h"
#include "shell/help/help_book.h"

namespace playrb {

const shell::HelpBook& HelpBookB();

// F1 / Alt-H: the help window for the current type code. FontA is registered afterwards; the
// frame then sets the advance from the cell width.
void ShowHelpB(shell::FrameContext& ctx);

}  // namespace playrb
