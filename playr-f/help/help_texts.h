// PLAYR-F's help: the pages of the five Letter Hunt types.
#pragma once

#include "shell/help/help_book.h"

namespace playrf {

const shell::HelpBook& HelpBookF();

}  // namespace playrf
