// Lone Tiles (types 05 and 24): the 674-byte record and saved game, and the game state the
// engine plays on. The grid size follows from the number of the computer's words.
#pragma once

#include <string>
#include <vector>

namespace playrc {

inline constexpr int kRecordSize05 = 674;
inline constexpr int kScoreAt05 = 0;
inline constexpr int kLettersAt05 = 2;
inline constexpr int kLettersWidth05 = 96;
inline constexpr int kValuesAt05 = 98;
inline constexpr int kDrawAt05 = 98;     // the saved draw, in bytes the puzzle leaves unused
inline constexpr int kGridAt05 = 242;
inline constexpr int kGridWidth05 = 144;
inline constexpr int kWordsAt05 = 386;
inline constexpr int kWordFields05 = 24;
inline constexpr int kWordWidth05 = 12;
inline constexpr int kDrawSize05 = 7;

inline constexpr char kShaded05 = '0';
// How the record's finished grid stores a square no letter is laid on, and a shaded square.
inline constexpr char kStoredFree05 = '\xF9';
inline constexpr char kStoredShaded05 = '\xDB';

// A square of a grid row (" " empty, kShaded05 shaded) that holds a letter.
inline bool HoldsLetter05(char c) { return c != ' ' && c != kShaded05; }
inline constexpr int kStatusWaiting05 = 6;  // not drawn yet (also its colour: black)
inline constexpr int kStatusDrawn05 = 7;    // drawn (grey)

enum class TurnState05 { kRedraw, kTurnStart, kPlacing, kGameOver };

// What the player had when the game ended, and what the end view shows.
struct FinalPosition05 {
  std::vector<std::string> grid;
  std::vector<std::string> words;
  std::vector<int> status;
  std::string draw;
  int score = 0;
};

struct LoneTiles {
  int n = 9;                             // squares a side
  int turnCount = 0;
  std::vector<std::string> grid;         // rows now; " " empty, "0" shaded
  std::vector<std::string> turnStart;    // the rows at the start of the turn
  std::vector<std::string> solution;     // the computer's finished grid
  std::vector<std::string> values;       // a character per square whose code is its value
  std::string letters;                   // the letter sequence
  std::vector<int> status;               // element 0 holds L; k: letter k's status
  std::string draw;                      // 1-7 the turn's draw, 8-14 what is left of it
  int startSquare = 0;
  int cursor = 0;
  int score = 0;
  int computerScore = 0;
  std::vector<std::string> words;        // the player's word of turn t at t - 1
  std::vector<std::string> computerWords;
  TurnState05 state = TurnState05::kRedraw;
  FinalPosition05 final;
  bool showingComputer = false;          // the end view on screen

  int Squares() const { return n * n; }
  char At(const std::vector<std::string>& rows, int square) const;
  void Put(std::vector<std::string>& rows, int square, char c) const;
  int Value(int square) const { return static_cast<unsigned char>(At(values, square)); }
  int LetterCount() const { return static_cast<int>(letters.size()); }
};

// 9 below 16 turns, 10 for 16 to 18, 11 for 19 to 21, 12 from 22.
int GridSize05(int turnCount);

// Reads the puzzle and starts a new game with letters 1 to 7 drawn. False: the record cannot
// be played (no start square, no turns, no letters, a letter of the sequence that no key
// enters).
bool ParseLoneTiles(const std::string& record, LoneTiles& game);

// What keeps a position (its grid, the words of the turns played, the letter statuses) from
// having been played, empty when nothing does: the words fill turns 1, 2, ... without a gap;
// no letter stands on the grid more often than the sequence has drawn it; and in turn order
// each turn's word stands at a place (a row or column, a start and a length) holding a letter
// no earlier turn's place holds. The places are searched for within a step budget; a search
// that gives up finds nothing wrong. `searchSteps`, when given, gets the steps the place search
// took (0 when a fault was found before it).
std::string LoneTilesPositionFault(const LoneTiles& game, const std::vector<std::string>& grid,
                                   const std::vector<std::string>& words, const std::vector<int>& status,
                                   int* searchSteps = nullptr);

// The place search's step budget, which bounds its work: only grids of one letter over and
// over come near it.
inline constexpr int kPlaceSearchSteps05 = 200000;

// Takes the player's score, grid, letter statuses and words from a whole saved game and draws
// the turn's letters again: those the save kept, else the latest seven drawn that are not on
// the grid. Either way the draw holds a letter at most as often as the letters drawn hold it
// beyond the grid's; a kept letter past that reads as blank. False, the game untouched, when
// the file holds no game: its draw would be empty, or its position has a fault
// (LoneTilesPositionFault). Such a file is ignored as a short one is, and is never taken for a
// finished game.
bool ApplyLoneTilesSave(const std::string& save, LoneTiles& game);

// Record 2 as the save writes it (the letters of an unfinished turn are not saved). After the
// game's end it holds the final position, with the draw a restore would make when the game's
// own is empty.
std::string PackLoneTilesSave(const LoneTiles& game);

}  // namespace playrc
