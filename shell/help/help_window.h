// The help window of every solving program (F1 / Alt-H): the screen rows 0 to 500 saved, a
// topic panel with the program's 14 topics on the left, the pages of the chosen topic on the
// right, and the screen put back when the player leaves with F1 or Esc.
#pragma once

#include <string_view>

#include "shell/fonts/fonts.h"
#include "shell/help/help_book.h"

namespace shell {

// Shows the book's help for the type code until F1 or Esc; every call opens on topic 1,
// page 1. Afterwards rows 0 to 500 are as they were and the drawing colour is 14; the fonts
// and advance are as the book's HelpFonts says. The font arrays are read only when the book
// selects fonts (an empty array serves for kCurrentFontOnly).
void ShowHelp(const HelpBook& book, std::string_view typeCode, const FontArray& fontA,
              const FontArray& fontB);

}  // namespace shell
