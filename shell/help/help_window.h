// The help window of every solving program (F1 / Alt-H): the screen rows 0 to 500 saved, a
// topic panel with the program's 14 topics on the left, the pages of the chosen topic on the
// right, and the screen put back when the player leaves with F1 or Esc.
#pragma once

#include <string_view>

#include "shell/fonts/fonts.h"
#include "shell/help/help_book.h"

namespace shell {

// Shows the book's help for the type code until F1 or Esc; every call opens on topic 1,
// page 1. Afterwards rows 0 to 500, the registered font, the advance and the colours are as
// they were.
void ShowHelp(const HelpBook& book, std::string_view typeCode, const FontArray& fontA,
              const FontArray& fontB);

}  // namespace shell
