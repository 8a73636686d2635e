// The message boxes of the Fit-In engines: a message, the spacer row, and the closing lines
// that ask for a key, drawn in FontA; the font, advance and colours in force come back
// afterwards.
#pragma once

#include <initializer_list>
#include <string_view>

#include "shell/context/frame_context.h"

namespace playrd {

void ShowFitInMessage(shell::FrameContext& ctx, std::initializer_list<std::string_view> message);

void ShowWordRepeated(shell::FrameContext& ctx);
void ShowWordNotInList(shell::FrameContext& ctx);
void ShowLetterNotAvailable(shell::FrameContext& ctx);

}  // namespace playrd
