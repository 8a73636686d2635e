// The standard palette that every switch back to text mode 3 sets right after the mode.
#pragma once

namespace shell {

// Registers 1-5 = 1-5, 6 = 38, 8 = 56, 9-15 = 9, 18, 27, 36, 45, 54, 63; 0 and 7 untouched.
void SetStandardPalette();

// The colour SetStandardPalette gives register `index`; -1 for 0, 7 and others it leaves alone.
int StandardPaletteColour(int index);

}  // namespace shell
