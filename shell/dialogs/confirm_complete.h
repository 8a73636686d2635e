// The "Are you sure ?" box before the computer completes a puzzle (F6 / Alt-C).
#pragma once

namespace shell {

// Shows the box and reads one key: true when the player pressed Y or y. Draws in the font in
// force; afterwards the screen, the font, the advance and the colours are as before.
bool ConfirmComplete();

}  // namespace shell
