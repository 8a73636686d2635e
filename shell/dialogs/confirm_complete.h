// The "Are you sure ?" box before the computer completes a puzzle (F6 / Alt-C).
#pragma once

namespace shell {

// key := the key read, with "y" turned into "Y" (89); the callers go on only on 89. Draws in
// the font in force; afterwards the advance is 10, the colour 3 and the screen as before.
void ConfirmComplete(int& key);

// The same box; true when the player pressed Y or y.
bool ConfirmComplete();

}  // namespace shell
