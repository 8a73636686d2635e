// Centred graphic text in the registered font.
#pragma once

#include <string_view>

namespace shell {

// Draws the text in double-size glyphs centred on xCentre, with the largest spacing s not above
// maxSpacing for which the text (2 x s pixels a character) fits 2 x xCentre; the left edge is at
// least 3. Afterwards xCentre holds the x where the text was drawn, colour holds s, the drawing
// colour is the colour given and the character advance is maxSpacing. A text too long for any
// spacing from 1 up gets spacing 0, which keeps the advance in force for the drawing.
void DrawTextCentered(std::string_view text, int y, int& xCentre, int maxSpacing, int& colour);

// The text with a shadow: DrawTextCentered in shadowColour centred on x 510 at y + 2, then in
// colour centred on x 512 at y. Returns the spacing of the second drawing (what
// DrawTextCentered leaves in its colour); the drawing colour is `colour` and the advance is
// maxSpacing.
int DrawShadowedTextCentered(std::string_view text, int y, int maxSpacing, int shadowColour,
                             int colour);

// The same with normal-size glyphs (s pixels a character, fitting 2 x xCentre).
void DrawSmallTextCentered(std::string_view text, int y, int& xCentre, int maxSpacing,
                           int& colour);

}  // namespace shell
