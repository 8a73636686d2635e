// PLAYR-D's help: the pages of its four type codes.
#pragma once

#include "shell/help/help_book.h"

namespace playrd {

const shell::HelpBook& HelpBookD();

}  // namespace playrd
