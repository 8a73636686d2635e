// Step Scrambles (type 06) on the screen: the panels drawn once per load, the words and
// dropped letters redrawn where they changed, the clue list, the cursor and the errors.
#pragma once

#include <string>
#include <vector>

#include "playr-b/step_scrambles/step_scrambles_rules.h"
#include "shell/fonts/fonts.h"

namespace playrb {

struct Layout06 {
  int top = 0;           // y of row 1
  std::vector<int> x;    // x of word k's first letter (index 1 to 3n)
  std::vector<int> y;
};

Layout06 MakeLayout06(const Board06& board);

// What DrawBoard06 last drew for entry k (index 0 the dropped letters); empty after a load.
using Drawn06 = std::vector<std::string>;

// The dropped-letter panel's cells: their count, width and the left edge.
struct DroppedCells06 {
  int cells = 0;
  int width = 0;
  int left = 0;
};
DroppedCells06 DroppedCells(int rows);

// The panels, grid lines, word numbers and "Dropped Letters" (FontB registered).
void DrawFrame06(const Board06& board, const Layout06& layout);

// Rebuilds and draws the dropped letters (only outside edit mode), then every word whose
// entry changed; drawn becomes a copy of the entries.
void DrawBoard06(Board06& board, const Layout06& layout, bool editing, Drawn06& drawn);

// The clues, white while the word is blank and black once it holds something; leaves FontB
// registered with the advance of half a cell.
void DrawClueList06(const Board06& board, const shell::FontArray& fontA,
                    const shell::FontArray& fontB);

// The cursor box over the current word (XOR), with the edit underline while editing. `on`
// draws the underline before the box; off removes the box, then the underline.
void ToggleCursor06(const Layout06& layout, const Cursor06& cursor, bool on);

// Every word that differs from its answer, in light red.
void ShowErrors06(const Board06& board, const Layout06& layout);

}  // namespace playrb
