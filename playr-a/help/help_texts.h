// PLAYR-A's help: the pages of its eight type codes, and the help hook of its program frame.
#pragma once

#include "shell/help/help_book.h"
#include "shell/frame/program_frame.h"

namespace playra {

const shell::HelpBook& HelpBookA();

// F1 / Alt-H: the help window for the current type code. FontA is registered afterwards; the
// frame then sets the advance from the cell width.
void ShowHelpA(shell::FrameContext& ctx);

}  // namespace playra
