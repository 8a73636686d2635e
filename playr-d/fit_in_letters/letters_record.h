// Fit-In Letters (19): the 2200-byte record (solution, starting grid, letter list, title), the
// cropped grid with its given letters, the sorted letter list with each letter's place in the
// list panel, and the .SAV of the player's rows and the letter statuses.
#pragma once

#include <string>
#include <vector>

#include "playr-d/fit_in/fit_in_layout.h"
#include "playr-d/grid/grid_records.h"
#include "shell/board/text_rows.h"

namespace playrd {

inline constexpr int kRecordSize19 = 2200;
inline constexpr int kBoxWidth19 = 22;
inline constexpr char kBlocked19 = '\xF9';

// Where the record keeps its fields: the solution rows in slots of 40 from 0, the rows as given
// (a blank where a letter was taken out) from 960, the letter list and the title.
inline constexpr int kRowSlot19 = 40;
inline constexpr int kGivenOffset19 = 960;
inline constexpr int kListOffset19 = 1920;
inline constexpr int kListWidth19 = 250;
inline constexpr int kTitleOffset19 = 2170;
inline constexpr int kTitleWidth19 = 30;

// Letter status: also the colour it is drawn in when the puzzle is loaded.
inline constexpr int kLetterAvailable = 15;
inline constexpr int kLetterUsed = 6;

struct FitInLetters {
  Grid grid;
  std::vector<std::string> solution;  // rows of grid.cols characters
  std::vector<std::string> given;     // a blank where the box is open
  std::vector<std::string> player;
  std::string letters;                // sorted, one character a letter
  std::vector<int> status;            // per letter
  std::vector<std::string> lines;     // the list lines: groups of equal letters
  int widest = 0;                     // k: the most copies of one letter
  std::string title;

  char Solution(int cell) const { return shell::board::GridChar(solution, grid, cell); }
  char Given(int cell) const { return shell::board::GridChar(given, grid, cell); }
  char Player(int cell) const { return shell::board::GridChar(player, grid, cell); }
  void SetPlayer(int cell, char c) { shell::board::SetGridChar(player, grid, cell, c); }
  // An open box takes the player's letters; every other cell slides the cursor on.
  bool IsOpen(int cell) const { return grid.Holds(cell) && Given(cell) == ' '; }
  bool IsEmptyOpen(int cell) const { return IsOpen(cell) && Player(cell) == ' '; }
  int LetterCount() const { return static_cast<int>(letters.size()); }
};

// The list lines of a sorted letter list: each as many whole groups of equal letters, one
// blank apart, as fit in `widest` characters.
std::vector<std::string> LetterLines19(const std::string& sortedLetters, int& widest);

// Splits record 1. False when it cannot be played: no grid row, no open box, an empty letter
// list, or a list that is not exactly the letters the open boxes need (the give commands and
// Complete rely on it), an open box whose letter no key enters (A to Z only), or a given letter
// that differs from the solution.
bool ParseFitInLetters(const std::string& record, FitInLetters& p);

// The player's letters of a whole .SAV. Open boxes take only A to Z, and a letter only while
// the list has a copy for it (later boxes stay empty). The statuses follow the boxes: the first
// copies of each letter, as many as the boxes hold, are used, the rest available. That is what
// the game itself saves; a damaged status (neither " 6" nor "15", or one that disagrees with
// the boxes) can so never leave a letter neither available nor used.
void ApplyLettersSave(const std::string& save, FitInLetters& p);

std::string PackLettersSave(const FitInLetters& p);

// Where the list panel and the grid go.
struct LettersScreen {
  PanelGrid grid;
  std::vector<int> letterX;  // per letter
  std::vector<int> letterY;
};

LettersScreen LayOutLetters19(const FitInLetters& p);

}  // namespace playrd
