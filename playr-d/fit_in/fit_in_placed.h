// Which listed words the player's grid holds. A word is placed exactly while a complete run of
// its own spells its grid form: one run a word, so a word listed twice needs two runs, across
// and down alike. Typing, the give commands, the restore of a save and the solved test all ask
// this one routine, so the list, the saved statuses and the end of the game always agree.
#pragma once

#include <string>
#include <vector>

#include "playr-d/fit_in/fit_in_record.h"

namespace playrd {

// Which word each run holds and which run each word stands in (indices into FitInPuzzle::runs
// and the word list; -1 for none).
struct Placement {
  std::vector<int> runOfWord;
  std::vector<int> wordOfRun;
};

// A word takes its own run (the one its record names) when that run spells it; the runs left
// over that spell a listed word go to the copies still without one, in list order. So a grid
// with two words of equal length swapped still places both.
Placement PlaceWords02(const FitInPuzzle& p);

// What a run holds when every box of it is filled; empty otherwise.
std::string SpelledBy02(const FitInPuzzle& p, const GridRun& run);

// The run of direction `dir` through a cell, as an index into FitInPuzzle::runs; -1 for none.
int RunThrough02(const FitInPuzzle& p, int cell, int dir);

bool EveryWordPlaced(const Placement& placed);

// Every word's status from PlaceWords02: a placed word 6, a word no longer placed open; an open
// word keeps its match mark. Returns the placement it followed.
Placement SettleStatuses02(FitInPuzzle& p);

}  // namespace playrd
