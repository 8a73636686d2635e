// The title banner of the two selection lists.
#pragma once

#include <string_view>

#include "shell/fonts/draw_text.h"

namespace shell {

// A row of filled circles centred across the top of the screen in circleColour, under the title
// in textColour over a black shadow. Leaves the circle aspect at 380:640 and the advance at
// spacing; returns where the title was drawn.
TextPlacement DrawTitleBanner(std::string_view title, int spacing, int circleColour,
                              int textColour);

}  // namespace shell
