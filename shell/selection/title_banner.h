// The title banner of the two selection lists.
#pragma once

#include <string_view>

namespace shell {

// A row of filled circles centred across the top of the screen in circleColour, under the title
// in textColour over a colour-6 shadow. Leaves the circle aspect at 380:640, the advance at
// spacing, and the spacing used in textColour.
void DrawTitleBanner(std::string_view title, int spacing, int circleColour, int& textColour);

}  // namespace shell
