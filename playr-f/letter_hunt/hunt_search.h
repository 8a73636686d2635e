// Give Next Word's search: the cells that spell a listed word from its stored start cell,
// straight (14, 27, 28), straight across the edges (25) or with one bend (26).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playr-f/letter_hunt/hunt_record.h"

namespace playrf {

// Directions 1 right, 2 down, 3 down-right, 4 up-right, 5 left, 6 up, 7 down-left, 8 up-left.
inline constexpr int kDirections = 8;

// A path of one leg (secondDirection 0) or two.
struct HuntPath {
  int firstDirection = 0;
  int firstLength = 0;   // letters on the first leg, the start letter counted
  int secondDirection = 0;
  int secondLength = 0;
  bool operator==(const HuntPath&) const = default;
};

bool Inside(const HuntPuzzle& puzzle, RowCol at);

// The cell `distance` steps from `from` in the direction; outside the grid unless wrapped, when
// a step off the grid comes back at the opposite edge (modulo, however often it crosses).
RowCol Along(const HuntPuzzle& puzzle, RowCol from, int direction, int distance, bool wrap);

// The 1-based number of a cell inside the grid.
int CellNumber(const HuntPuzzle& puzzle, RowCol at);

// The straight search: the lowest direction whose cells 2 to n read letters 2 to n of the word
// (the start letter is not compared). With wrap, the path crosses the edges, and a direction
// whose path comes round to a cell it has passed is no path.
std::optional<HuntPath> StraightPath(const HuntPuzzle& puzzle, const std::string& word, RowCol start,
                                     bool wrap);

// The bent search: a straight reading first; else the first-leg candidates (longest first leg of
// each direction in direction order, then the shorter ones) and, for the first that works, the
// highest second direction.
std::optional<HuntPath> BentPath(const HuntPuzzle& puzzle, const std::string& word, RowCol start);

// The first legs the bent search tries, in order, as (direction, length).
std::vector<std::pair<int, int>> BentCandidates(const HuntPuzzle& puzzle, const std::string& word,
                                                RowCol start);

// The cells (1-based numbers) of word `index` along its path, the start cell first; nothing
// when the word has no letter A to Z, its start cell lies outside the grid or no path reads it.
std::optional<std::vector<int>> GiveWordCells(const HuntPuzzle& puzzle, int index);

// The letters Give Next Word searches for: word `index` (type 27: its real word), A to Z only.
std::string SearchWord(const HuntPuzzle& puzzle, int index);

// True when Give Next Word marks word `index` and the word check credits it, `status` holding
// the words found so far (an equal word earlier in the list must be found first).
bool GiveCredits(const HuntPuzzle& puzzle, const std::vector<int>& status, int index);

// True when every listed word lies where the record puts it: given in list order, as Complete
// gives them, each one is marked from its start cell and credited.
bool EveryWordGivable(const HuntPuzzle& puzzle);

}  // namespace playrf
