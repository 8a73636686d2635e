// PLAYR-C's help: the pages of Clue Sentence, Clue Quotation and Lone Tiles.
#pragma once

#include "shell/help/help_book.h"

namespace playrc {

const shell::HelpBook& HelpBookC();

}  // namespace playrc
