// PLAYR-C's help: the pages of Clue Sentence, Clue Quotation and Lone Tiles, and the help hook
// of its program frame.
#pragma once

#include "shell/help/help_book.h"

namespace playrc {

const shell::HelpBook& HelpBookC();

}  // namespace playrc
