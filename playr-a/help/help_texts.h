// PLAYR-A's help: the pages of its eight type codes.
#pragma once

#include "shell/help/help_book.h"

namespace playra {

const shell::HelpBook& HelpBookA();

}  // namespace playra
