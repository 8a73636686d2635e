// The "Are you sure ?" box before the computer completes a puzzle (F6 / Alt-C).
#pragma once

namespace shell {

// Shows the box and reads one key: true when the player pressed Y or y. Draws in the font in
// force; afterwards the advance is 10, the colour 3 and the screen as before.
bool ConfirmComplete();

}  // namespace shell
