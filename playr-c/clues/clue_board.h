// The clue puzzles' board (Clue Sentence and Clue Quotation): the word list, the solution
// rows, and the square table that ties every letter place of an answer to one letter place of
// the solution by its link number. The entry rules here are the same for both types; what
// differs is read by each type's record and rules.
#pragma once

#include <string>
#include <vector>

#include "shell/context/solved_state.h"

namespace playrc {

// One entry of the square table: a letter place of a word (owner 1..n) or of a solution row
// (owner n + row). Link 0 links nothing.
struct ClueSquare {
  int owner = 0;
  int index = 0;  // letter place in the word, or column in the row (1-based)
  int x = 0;
  int y = 0;
  int link = 0;
};

struct ClueBoard {
  std::vector<std::string> answers;      // word i at i - 1, trimmed
  std::vector<std::string> clues;        // as drawn
  std::vector<std::string> playerWords;  // one character per answer character
  std::vector<std::string> solutionRows;
  std::vector<std::string> playerRows;
  std::vector<ClueSquare> squares;       // square s at s - 1: word squares, then solution squares
  int wordSquares = 0;                   // W

  int WordCount() const { return static_cast<int>(answers.size()); }
  int RowCount() const { return static_cast<int>(solutionRows.size()); }
  int SquareCount() const { return static_cast<int>(squares.size()); }
  bool Holds(int s) const { return s >= 1 && s <= SquareCount(); }
  bool IsWordSquare(int s) const { return s >= 1 && s <= wordSquares; }
  const ClueSquare& At(int s) const { return squares[static_cast<std::size_t>(s - 1)]; }
  int WordLength(int word) const { return static_cast<int>(answers[static_cast<std::size_t>(word - 1)].size()); }
  int RowLength(int row) const { return static_cast<int>(solutionRows[static_cast<std::size_t>(row - 1)].size()); }

  // The answer or solution character of a square, and the player's entry there.
  char Answer(int s) const;
  char Entry(int s) const;
  void SetEntry(int s, char c);

  // The square of a word's letter place or of a row's column; 0 when there is none.
  int WordSquare(int word, int index) const;
  int RowSquare(int row, int column) const;
  int RowOf(int s) const { return At(s).owner - WordCount(); }  // for solution squares
};

// Builds the square table from the answers and rows (positions 0, links 0); the types then set
// positions and links.
void BuildSquareTable(ClueBoard& b);

// True when the square takes a letter: a word square whose answer character is not blank, a
// solution square with a link number. The cursor only rests on such squares.
bool TakesLetter(const ClueBoard& b, int s);

// Link numbers a record gives must tie every word letter to a solution square, and all squares
// of one number, word and solution squares alike, must agree on the answer letter; otherwise the
// puzzle could never be solved.
bool LinksArePlayable(const ClueBoard& b);

// The squares that share the square's link number, in table order (empty for link 0).
std::vector<int> LinkedSquares(const ClueBoard& b, int s);

// The word partner (first linked word square) and the solution partner (first linked solution
// square) of the cursor's square in its area; 0 when there is none.
int WordPartner(const ClueBoard& b, int area, int s);
int SolutionPartner(const ClueBoard& b, int area, int s);

// A letter (or blank) written into every linked square of s.
void WriteLinked(ClueBoard& b, int s, char letter);

// Give Current Word (F7) at the cursor.
void GiveWord(ClueBoard& b, int area, int s);

// Give Current Letter (F8): the answer letter of the first linked word square.
void GiveLetter(ClueBoard& b, int s);

// Complete's step for one square: its answer letter into it and its linked squares.
void GiveWordSquare(ClueBoard& b, int s);

// The solved test reads every square that takes a letter, the words and the solution alike: a
// saved sentence is stored apart from its words, and a record may leave a solution letter that
// no word letter carries to the player.
shell::SolvedState EvaluateClues(const ClueBoard& b);
// The first square that takes a letter and holds none; 0 when every one is filled.
int EmptyLetterSquare(const ClueBoard& b);

// The word letters and the solution squares whose entry differs from the answer.
std::vector<int> WrongSquares(const ClueBoard& b);

// The player's words and rows from saved text: only squares that take a letter, and only A to
// Z there; everything else keeps the board's fixed content.
std::string SavedEntriesOfWord(const ClueBoard& b, int word, const std::string& saved);
std::string SavedEntriesOfRow(const ClueBoard& b, int row, const std::string& saved);

// What must always hold: entries are A to Z or blank on letter squares and fixed elsewhere.
std::string BrokenClueInvariant(const ClueBoard& b);

}  // namespace playrc
