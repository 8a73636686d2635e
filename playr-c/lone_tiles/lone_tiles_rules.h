// Lone Tiles' rules as pure functions over the game state: the cursor (MoveCursor05), placing
// and taking back letters, the placement check and the cross-word scoring
// (CheckPlacement05, ScoreCrossWords05), the end of a turn, the shuffle and the end checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "playr-c/lone_tiles/lone_tiles_record.h"

namespace playrc {

// ---- cursor ----

// One movement key: the key that follows (Ctrl-End becomes Left, so that a shaded last square
// slides left), or nothing, the cursor untouched, for a key that moves nothing.
std::optional<int> MoveCursor05(const LoneTiles& g, int key, int& cursor);

// The key a slide off a shaded square goes on with: steps keep their key, and so do Ctrl-Left
// and Ctrl-Right (on to the first square of the next row), End and Ctrl-End go left, every
// other jump goes right.
int SlideKey05(int key);

// From a shaded square, on with the slide key to one that takes a letter, one full circle at
// most (Up, Down, Ctrl-Left and Ctrl-Right that find none in one circle of the rows go right);
// stays when none does.
void SlideCursor05(const LoneTiles& g, int key, int& cursor);

bool TakesLetter05(const LoneTiles& g, int square);

// ---- placing ----

// The squares where the grid differs from the turn-start grid, in row-major order.
std::vector<int> PlacedSquares05(const LoneTiles& g);

// A letter typed on the cursor square: placed when the square was empty at the turn start and
// the draw has the letter left (a letter placed there this turn goes back first). True when the
// board changed.
bool PlaceLetter05(LoneTiles& g, char letter);

// Space or Del: a letter placed this turn on the cursor square goes back to the draw. True
// when the board changed.
bool TakeBackLetter05(LoneTiles& g);

// F9, and a refused turn: every letter of this turn back to the draw.
void EraseTurn05(LoneTiles& g);

// ---- the placement check and scoring ----

enum class Refusal05 { kNone, kNoLine, kNoTouch, kIsSpace, kSmallFirst, kStartFirst, kNoLetter };

struct Placement05 {
  Refusal05 refusal = Refusal05::kNone;
  int total = 0;          // the turn's points
  std::string word;       // the main word, as the grid spells it
  int placed = 0;         // letters placed this turn
};

// The cross-word state of one check.
struct CrossScore05 {
  char direction = ' ';  // 'R' across, 'C' down, ' ' none
  char cross = ' ';      // set by an earlier letter beside a placed one
  bool touches = false;
  int total = 0;
};

// Scores the cross words of one placed square and notes what it touches.
void ScoreCrossWords05(const LoneTiles& g, int square, CrossScore05& score);

// Whether the letters placed this turn form a legal move, and what it is worth.
Placement05 CheckPlacement05(const LoneTiles& g);

// An accepted move: its word stored, its points added. The turn then ends.
void AcceptPlacement05(LoneTiles& g, const Placement05& placement);

// ---- the draw ----

// The end of a turn: what is left of the draw moves to the front, the rest is filled from the
// sequence; 25 points when nothing was left (not after a scratch).
void RefillDraw05(LoneTiles& g, bool scratched);

// Scratch (F7): the turn's letters back, the draw discarded and refilled.
void ScratchDraw05(LoneTiles& g);

// Puts the draw's letters in a random order from the seed; blanks go to the end.
void ShuffleDraw05(std::string& draw, std::uint32_t seed);

// ---- the end ----

// The end checks after a pass: true when the game is over (draw empty: 50 points; every
// turn played).
bool EndChecks05(LoneTiles& g);

// The game ends: the player's position is kept and letters not validated are dropped.
void EndGame05(LoneTiles& g);

// Switches the end view between the player's and the computer's game.
void ToggleSolution05(LoneTiles& g);

// Letters neither lost nor doubled between the draw and the board; the cursor on the board.
std::string BrokenLoneTilesInvariant(const LoneTiles& g);

}  // namespace playrc
