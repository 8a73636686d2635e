// Letter Morphs (type 17) on the screen: the framed ladder drawn once per load, the rows
// redrawn where they changed, the cursor box and the wrong letters.
#pragma once

#include <string>
#include <vector>

#include "playr-b/letter_morphs/letter_morphs_rules.h"

namespace playrb {

struct Layout17 {
  int rowStep = 0;
  int x = 0;            // x of every row's first letter
  std::vector<int> y;   // index 0 the base, 1 to n the rows
};

Layout17 MakeLayout17(const Board17& board);

// What DrawBoard17 last drew for row k; empty after a load.
using Drawn17 = std::vector<std::string>;

// The depth box, the white frame and the step numbers (FontA registered).
void DrawFrame17(const Board17& board, const Layout17& layout);

// Every row whose entry changed: the given rows in white, the others light green, each cell's
// background drawn too so that a blank clears the letter under it.
void DrawBoard17(const Board17& board, const Layout17& layout, Drawn17& drawn);

void ToggleCursor17(const Layout17& layout, const Cursor17& cursor);

// The letters that differ from the answer, light red.
void ShowErrors17(const Board17& board, const Layout17& layout);

}  // namespace playrb
