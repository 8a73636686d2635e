// The message boxes of the Fit-In engines: a message, the spacer row, and the closing lines
// that ask for a key, drawn in FontA; the engine's FontB comes back afterwards.
#pragma once

#include <initializer_list>
#include <string_view>

#include "shell/frame/program_frame.h"

namespace playrd {

void ShowFitInMessage(shell::FrameContext& ctx, std::initializer_list<std::string_view> message);

void ShowWordRepeated(shell::FrameContext& ctx);
void ShowWordNotInList(shell::FrameContext& ctx);
void ShowLetterNotAvailable(shell::FrameContext& ctx);

}  // namespace playrd
