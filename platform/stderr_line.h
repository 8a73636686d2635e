// One line of text for the person who started the program from a terminal.
#pragma once

#include <string_view>

namespace platform {

// Writes the line and a newline to standard error, straight to the descriptor (unbuffered, so
// nothing is lost when the process is replaced or ends next), going on after partial writes and
// interruptions. A write that fails is given up silently: there is nowhere else to tell.
void WriteLineToStderr(std::string_view line);

}  // namespace platform
