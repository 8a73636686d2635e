// PLAYR-E's message boxes: the lines with the program's spacer row, in FontA.
#pragma once

#include <initializer_list>
#include <string_view>

#include "shell/context/frame_context.h"

namespace playre {

// The lines in a message box; "" stands for the spacer row. The key that closes it is not
// used. The box is drawn in FontA; the caller's font, advance and colours come back after it.
void ShowMessage(shell::FrameContext& ctx, std::initializer_list<std::string_view> lines);

// "The letter you pressed is not available.", as ShowMessage shows it.
void ShowLetterNotAvailable(shell::FrameContext& ctx);

}  // namespace playre
