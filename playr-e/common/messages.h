// PLAYR-E's message boxes: the lines with the program's spacer row, in FontA.
#pragma once

#include <initializer_list>
#include <string_view>

#include "shell/frame/program_frame.h"

namespace playre {

// The lines in a message box; "" stands for the spacer row. The key that closes it is not
// used. FontA is selected first.
void ShowMessage(shell::FrameContext& ctx, std::initializer_list<std::string_view> lines);

// "The letter you pressed is not available." FontA for the box; the pair types get FontB back.
void ShowLetterNotAvailable(shell::FrameContext& ctx);

}  // namespace playre
