// Centred graphic text in the registered font.
#pragma once

#include <string_view>

namespace shell {

// Where centred text was drawn: the x of its first character and the spacing s it was drawn
// with.
struct TextPlacement {
  int x = 0;
  int spacing = 0;
};

// Draws the text in double-size glyphs centred on xCentre, with the largest spacing s not above
// maxSpacing for which the text (2 x s pixels a character) fits 2 x xCentre; the left edge is at
// least 3. Where that would still cut the text at the right edge of the screen (a character left
// out, a glyph cut short), the spacing is the largest that shows it whole, centred by the same
// rule; every other text keeps that spacing and place. Afterwards the drawing colour is `colour`
// and the character advance is maxSpacing. A text too long for any spacing from 1 up gets
// spacing 0, which keeps the advance in force for the drawing.
TextPlacement DrawCenteredText(std::string_view text, int y, int xCentre, int maxSpacing,
                               int colour);

// The same with normal-size glyphs (s pixels a character, fitting 2 x xCentre, and the screen).
TextPlacement DrawSmallCenteredText(std::string_view text, int y, int xCentre, int maxSpacing,
                                    int colour);

// The text with a shadow: DrawCenteredText in shadowColour centred on x 510 at y + 2, then in
// colour centred on x 512 at y; a text narrowed to stay on the screen has its shadow drawn with
// the same spacing. Returns where the second drawing went; the drawing colour is `colour` and
// the advance is maxSpacing.
TextPlacement DrawShadowedTextCentered(std::string_view text, int y, int maxSpacing,
                                       int shadowColour, int colour);

}  // namespace shell
