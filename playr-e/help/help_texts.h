// PLAYR-E's help: the pages of its five type codes, and the help hook of its program frame.
#pragma once

#include "shell/frame/program_frame.h"
#include "shell/help/help_book.h"

namespace playre {

const shell::HelpBook& HelpBookE();

// F1 / Alt-H: the help window for the current type code. FontA is registered afterwards; the
// frame then gives the pair types FontB back and sets the advance from the cell width.
void ShowHelpE(shell::FrameContext& ctx);

}  // namespace playre
