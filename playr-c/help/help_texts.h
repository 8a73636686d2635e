// PLAYR-C's help: the pages of Clue Sentence, Clue Quotation and Lone Tiles, and the help hook
// of its program frame.
#pragma once

#include "shell/frame/program_frame.h"
#include "shell/help/help_book.h"

namespace playrc {

const shell::HelpBook& HelpBookC();

// F1 / Alt-H: the help window for the current type code. FontA is registered afterwards; the
// frame then sets the advance from the cell width and the engine its own font.
void ShowHelpC(shell::FrameContext& ctx);

}  // namespace playrc
