// Clue Digits (type 18): the 1307-byte record, the help grid it makes and where the clues and
// the grid stand on the screen, with no drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playr-a/digits/digit_help_grid.h"

namespace playra {

// The record: the letter count (up to 9), the solution digits (a save's answer row), clues.
inline constexpr int kRecordSize18 = 1307, kMaxLetters18 = 9;
inline constexpr int kDigitsAt18 = 2, kDigitsLength18 = 25;
inline constexpr int kCluesAt18 = 27, kClueLength18 = 40, kMaxClues18 = 32;

struct CluePuzzle {
  int letterCount = 0;            // N: the letters A to the N-th stand for the digits 1 to N
  std::string solution;           // the letter of digit 1, 2, ..., N
  std::vector<std::string> clues; // trimmed, blank-padded to the clue width
  int clueWidth = 0;
};

// Why a record cannot be played.
enum class RecordFault18 {
  kNone,
  kBadLetterCount,  // the letter count is outside 1 to 9
  kBadDigits,       // the solution digits are not the digits 1 to N, each once
};

// Unpacks a .PUZ record (shorter ones are taken as padded with zero bytes). The puzzle is
// filled only when the result is kNone.
RecordFault18 ParsePuzzle18(std::string_view record, CluePuzzle& puzzle);

// The help grid: the letters A, B, ... as rows, the digits 1 to N as columns.
DigitGrid MakeGrid18(const CluePuzzle& puzzle);

// Record 2 of a save: bytes 2 to 26 become the answer row blank-padded to 25; the rest stays.
void PackSave18(const DigitGrid& grid, std::string& record2);

// The answer row's bytes in a saved game (bytes 2 to 26).
std::string_view SavedAnswer18(std::string_view record2);

// Where clues and grid stand. The clue panel is white from panelX to the right edge; every
// clue line is centred on clueX in double-size FontB characters clueSpacing pixels apart.
struct ClueLayout {
  int clueSpacing = 18;
  int cellWidth = 32;
  int margin = 0;
  int x0 = 0;          // the help grid's first column
  int y0 = 0;          // the help grid's digit labels
  int panelX = 0;
  int clueX = 0;
  int lineHeight = 0;  // between clue lines
  int firstY = 0;      // y of clue 1

  int ClueY(int k) const { return firstY + (k - 1) * lineHeight; }
};

// Height of a clue line's double-size FontB characters.
inline constexpr int kClueTextHeight18 = 24;

// Spacing and cell width shrink together until grid and clues fit across the screen. The clue
// lines keep 767 / (clues + 1) pixels (at most 48) as long as the last one fits above the
// bottom of the screen; with more clues they move closer so that all fit below the header.
ClueLayout ComputeLayout18(const CluePuzzle& puzzle);

}  // namespace playra
