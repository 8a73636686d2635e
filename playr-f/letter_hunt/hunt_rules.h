// Letter Hunt rules without pixels: the cursor keys, the mark list, the shape a marked word must
// have for each type, and which listed word a marking spells.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "playr-f/letter_hunt/hunt_record.h"
#include "shell/board/grid_cursor.h"

namespace playrf {

inline constexpr int kMarkSlots = 20;

// The cell the cursor goes to for a movement key (every move wraps round the grid's edges);
// `cell` for any other key.
int MoveCursorHunt(const shell::board::Grid& grid, int key, int cell);

// The marked cells in slots 1 to 20 (element k - 1), 0 for a free slot. A freed slot is taken
// by the next marked cell, so slot order is not marking order.
struct MarkList {
  std::array<int, kMarkSlots> slots{};

  bool Holds(int cell) const;
  bool Full() const;
  void Add(int cell);     // into the first free slot (none when full)
  void Remove(int cell);  // frees its slot
  void Clear() { slots.fill(0); }
  int Count() const;
};

// The marked cells in the order the word check reads them: ascending for the straight types,
// slot order for the chains (25, 26); free slots left out.
std::vector<int> CheckOrder(HuntShape shape, const MarkList& marks);

// True when the cells (in check order) lie in the type's shape: one straight line of touching
// cells (14, 27, 28), or a chain of touching cells, across the edges for type 25.
bool ShapeHolds(HuntShape shape, const shell::board::Grid& grid, const std::vector<int>& cells);

// The listed word (1-based) that the letters spell forwards or backwards, comparing only the
// letters A to Z of each word (type 27: its real word): the first such word not found yet, else
// the first found one; 0 when none (and for no letters).
int MatchWord(const HuntPuzzle& puzzle, const std::vector<int>& status, const std::string& letters);

// The word check of a finished marking: 0 when invalid, else the word it finds.
int CheckMarking(const HuntPuzzle& puzzle, const std::vector<int>& status,
                 const std::vector<int>& cells, bool escaped);

bool AllFound(const std::vector<int>& status);

}  // namespace playrf
