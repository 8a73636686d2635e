// The two-panel screen of the Fit-In types: the list panel on the left, the grid panel with
// its framed grid on the right, and the box drawing every Fit-In engine shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playr-d/fit_in/fit_in_layout.h"
#include "shell/fonts/fonts.h"

namespace playrd {

// Everything below the header bar: both panels, the divider, the grid frame and lines, the
// blocked cells and the player's characters. Registers FontB (the advance stays).
void DrawTwoPanelScreen(const shell::FontArray& fontB, const PanelGrid& layout,
                        const std::vector<std::string>& player,
                        const std::vector<std::string>& solution);

// The box of (row, column) covers (x - 3, y - 1)-(x + 16, y + 23).
void ToggleBoxCursor(const PanelGrid& layout, int row, int col);
void EraseBox(const PanelGrid& layout, int row, int col);
// A character double size at (x, y - 1 + dy) in the current font.
void DrawBoxCharacter(const PanelGrid& layout, int row, int col, char c, int colour, int dy = 0);

// The puzzle's title centred over the grid panel, halfway between the header bar and the grid,
// in the current font at double size.
void DrawPanelTitle(const PanelGrid& layout, std::string_view title, int maxSpacing);

}  // namespace playrd
