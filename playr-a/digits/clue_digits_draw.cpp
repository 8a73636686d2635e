/*
 * Draws the Clue Digits screen in this order: the white clue panel below the header with its clues
 * centred in red, a yellow rule over the digit labels 1 to 9, and then the help grid through
 * DrawHelpGrid, placed by GridLayout18.
 */
#include "playr-a/digits/clue_digits_draw.h"

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "shell/fonts/draw_text.h"

namespace playra {

GridLayout GridLayout18(const ClueLayout& layout) {
  // ToggleDigitCursor uses these offsets: the cursor outline ends 17 pixels right of the cell's x,
  // and the label box ends 15 pixels right of it.
  return GridLayout{.x0 = layout.x0, .y0 = layout.y0, .cellWidth = layout.cellWidth,
                    .outlineRight = 17, .labelRight = 15};
}

void DrawClueScreen(const CluePuzzle& puzzle, const ClueLayout& layout, const DigitGrid& grid) {
  lib::GfxSetColor(lib::colour::kWhite);
  // The panel spans from panelX to the right edge, and from y 33 down to the screen bottom at 767.
  lib::GfxFillBox(layout.panelX, 33, 1023, 767, lib::rop::kReplace);
  for (std::size_t k = 1; k <= puzzle.clues.size(); ++k) {
    shell::DrawCenteredText(puzzle.clues[k - 1], layout.ClueY(static_cast<int>(k)), layout.clueX,
                            layout.clueSpacing / 2, lib::colour::kRed);
  }

  const int n = puzzle.letterCount;
  const int x0 = layout.x0;
  const int y0 = layout.y0;
  lib::GfxSetCharAdvance(layout.cellWidth / 2);
  lib::GfxSetColor(lib::colour::kYellow);
  // The rule runs from 4 pixels left of the first column to 11 pixels short of the end of column
  // n.
  lib::GfxLine(x0 - 4, y0 - 4, x0 + n * layout.cellWidth - 11, y0 - 4, lib::rop::kSet);
  lib::GfxSetColor(lib::colour::kWhite);
  lib::GfxTextLarge("123456789", x0, y0, lib::rop::kSet);  // all nine, whatever N is
  DrawHelpGrid(grid, GridLayout18(layout));
}

}  // namespace playra
