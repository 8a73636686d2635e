// PLAYR-F's help: the pages of the five Letter Hunt types, and the help hook of its frame.
#pragma once

#include "shell/frame/program_frame.h"
#include "shell/help/help_book.h"

namespace playrf {

const shell::HelpBook& HelpBookF();

// F1 / Alt-H: the help window for the current type code; FontA is registered afterwards.
void ShowHelpF(shell::FrameContext& ctx);

}  // namespace playrf
