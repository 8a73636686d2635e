// PLAYR-B's help: the pages of its four type codes.
#pragma once

#include "shell/help/help_book.h"

namespace playrb {

const shell::HelpBook& HelpBookB();

}  // namespace playrb
