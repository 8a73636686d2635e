/*
 * Paints the Fit-In two-panel screen from a PanelGrid layout. DrawTwoPanelScreen lays down both
 * panels, the framed grid, the blocked cells and the player's characters, and the other calls then
 * change one box or the title on top of it. Every box covers (x - 3, y - 1) to (x + 16, y + 23)
 * from the layout's X and Y.
 */
#include "playr-d/fit_in/two_panel_draw.h"

#include <span>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "shell/board/filled_box.h"
#include "shell/fonts/draw_text.h"

namespace playrd {

namespace col = lib::colour;
namespace rop = lib::rop;

namespace {

using shell::board::FilledBox;

constexpr int kBox = 22;
constexpr char kBlocked = '\xF9';

}  // namespace

void DrawTwoPanelScreen(const shell::FontArray& fontB, const PanelGrid& g,
                        const std::vector<std::string>& player,
                        const std::vector<std::string>& solution) {
  lib::GfxSetFont(std::span<const std::int16_t>(fontB), 0, shell::kFontBRows,
                  shell::kFontBytesPerGlyph);
  const int rows = static_cast<int>(solution.size());
  // The column count comes from the first solution row, so every row is read as at least that
  // wide; an empty solution gives 0 rows and 0 columns.
  const int cols = rows > 0 ? static_cast<int>(solution.front().size()) : 0;
  const int e = g.Edge();
  const int x1 = g.X(1, 1) - 3;
  const int y1 = g.Y(1) - 1;
  // The frame's right edge is the last row's first box plus cols box widths less 6; with 10
  // columns that is 214 pixels right of that box.
  const int x2 = g.X(rows, 1) + cols * kBox - 6;
  const int y2 = g.Y(rows) + kRowPitch02 - 4;

  FilledBox(0, 33, e, 767, col::kBlue);
  FilledBox(e, 33, 1023, 767, col::kRed);
  lib::GfxSetColor(col::kBlack);
  for (int x = e - 1; x <= e + 1; ++x) lib::GfxLine(x, 33, x, 767, rop::kSet);

  // Nested white, black and blue fills 5, 3 and 0 pixels out leave a two-pixel white rim around a
  // three-pixel black one.
  FilledBox(x1 - 5, y1 - 5, x2 + 5, y2 + 5, col::kWhite);
  FilledBox(x1 - 3, y1 - 3, x2 + 3, y2 + 3, col::kBlack);
  FilledBox(x1, y1, x2, y2, col::kBlue);

  lib::GfxSetColor(col::kBlack);
  for (int i = 2; i <= cols; ++i) {
    const int x = g.X(1, i);
    lib::GfxLine(x - 4, y1 - 1, x - 4, y2, rop::kSet);
    lib::GfxLine(x - 5, y1 - 1, x - 5, y2, rop::kSet);
  }
  for (int i = 2; i <= rows; ++i) {
    const int y = g.Y(i);
    lib::GfxLine(x1 - 1, y - 2, x2, y - 2, rop::kSet);
    lib::GfxLine(x1 - 1, y - 3, x2, y - 3, rop::kSet);
  }

  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const std::size_t ri = static_cast<std::size_t>(r - 1);
      const std::size_t ci = static_cast<std::size_t>(c - 1);
      const int x = g.X(r, c);
      const int y = g.Y(r);
      if (solution[ri][ci] == kBlocked) {
        // x + kBox - 6 is x + 16, the same right edge the cursor box has.
        FilledBox(x - 3, y - 1, x + kBox - 6, y + kRowPitch02 - 4, col::kBlack, rop::kReplace);
      } else {
        lib::GfxSetColor(col::kLightGreen);
        lib::GfxTextLarge(std::string(1, player[ri][ci]), x, y - 1, rop::kSet);
      }
    }
  }
}

void ToggleBoxCursor(const PanelGrid& g, int row, int col) {
  const int x = g.X(row, col);
  const int y = g.Y(row);
  // XOR, so a second call on the same box takes the cursor off again.
  FilledBox(x - 3, y - 1, x + 16, y + 23, col::kLightCyan, rop::kXor);
}

void EraseBox(const PanelGrid& g, int row, int col) {
  const int x = g.X(row, col);
  const int y = g.Y(row);
  FilledBox(x - 3, y - 1, x + 16, y + 23, col::kBlue, rop::kReplace);
}

void DrawBoxCharacter(const PanelGrid& g, int row, int col, char c, int colour, int dy) {
  lib::GfxSetColor(colour);
  lib::GfxTextLarge(std::string(1, c), g.X(row, col), g.Y(row) - 1 + dy, rop::kSet);
}

void DrawPanelTitle(const PanelGrid& g, std::string_view title, int maxSpacing) {
  // The middle of the grid panel, from the divider to 1023; with an edge of 401 it is 1023 - 311 =
  // 712.
  const int centre = 1023 - (1023 - g.Edge()) / 2;
  shell::DrawCenteredText(title, (g.Y(1) - 33) / 2 + 17, centre, maxSpacing, col::kYellow);
}

}  // namespace playrd
