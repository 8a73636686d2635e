// What a Lone Tiles puzzle (types 05 and 24) promises its player: fifteen turns on the 9 x 9
// grid and more on the larger ones, a computer's game made of whole words that the player's own
// rules would have accepted, turn by turn, from the draw the letter sequence gives, and the
// computer's score that game earns under those rules.
#pragma once

#include <string>
#include <vector>

#include "tools/samples/grid_runs.h"

namespace samples {

inline constexpr int kLoneTilesLeastTurns = 15;

// One turn of the computer's game as the engine plays it.
struct LoneTilesTurn {
  std::string word;
  std::vector<int> squares;  // the squares laid in this turn (1-based, row by row)
  std::string letters;       // their letters, square by square
  int points = 0;            // what the turn added to the score, bonuses included
};

// The computer's game replayed from its record: the turns that replayed, the score the rules
// give at the end, and the fault that stopped the replay or spoilt its end (empty when every
// turn played and the finished grid is the one the record shows).
struct LoneTilesReplay {
  std::vector<LoneTilesTurn> turns;
  int score = 0;
  std::string fault;
};

// The runs of grid rows in the engine's form (" " empty, "0" shaded): across row by row, then
// down column by column.
std::vector<GridRun> LoneTilesRuns(const std::vector<std::string>& rows);

// What the runs of a grid break against the words played so far: a run that is no word played,
// or a word played that no longer stands whole; empty when they are the same.
std::string LoneTilesRunFault(const std::vector<std::string>& rows, std::vector<std::string> played);

// Plays the computer's words in their order through the engine's placing, placement check,
// draw and end checks: each turn lays the empty squares of the word's run on the finished grid,
// and after it the runs on the board are the words played so far.
LoneTilesReplay ReplayLoneTilesGame(const std::string& record);

// The promises a type-05 or type-24 record breaks; empty when every one holds.
std::vector<std::string> BrokenLoneTilesPromises(const std::string& record);

}  // namespace samples
