// Boxes of the shell's dialogs and lists.
#pragma once

namespace shell {

// A box filled in the edge colour with a slab of the given depth toward the lower left, filled
// in the fill colour with edge-colour outlines. The slab's area must be colour 0 beforehand:
// the slab is flood-filled.
void DrawDepthBox(int x1, int y1, int x2, int y2, int depth, int fillColour, int edgeColour);

// The framed box of the message box and the Complete confirmation: a white panel framed by
// bands of red (12) and black (6).
void DrawFramedBox(int x1, int y1, int x2, int y2);

}  // namespace shell
