// PLAYR-E's help: the pages of its five type codes.
#pragma once

#include "shell/help/help_book.h"

namespace playre {

const shell::HelpBook& HelpBookE();

}  // namespace playre
