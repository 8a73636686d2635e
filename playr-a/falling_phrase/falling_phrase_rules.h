// Falling Phrase (type 03): the record, the board it unpacks into and the rules of play, with
// no drawing, so that every rule can be checked without pixels.
//
// Rows, columns and cells are 1-based as the players and the puzzle files count them; cell p
// of a grid with n columns is row (p - 1) / n + 1, column (p - 1) % n + 1.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/board/key_moves.h"
#include "shell/context/solved_state.h"

namespace playra {

inline constexpr int kRecordSize03 = 500;
inline constexpr int kFieldSize03 = 250;  // quotation / letter field; player grid / lists

inline constexpr char kBlockedBox = '1';
inline constexpr char kColumnEnd = '0';  // ends each row of the letter field

// A box or list slot holding nothing: a blank, or a NUL byte from a damaged file.
inline bool IsEmptySlot(char c) { return c == ' ' || c == '\0'; }

struct Board03 {
  int cols = 0;
  int rows = 0;
  std::string quotation;               // record bytes 0 to 249 as stored
  std::string letterText;              // the grid's letters and blanks, 250 characters
  std::vector<std::string> solution;   // per row, cols characters, "1" for a blocked box
  std::vector<std::string> player;     // "1" blocked, blank empty, else the placed letter
  std::vector<std::string> lists;      // list row i: the i-th letter of every column's list

  int CellCount() const { return cols * rows; }
  char& Box(int row, int col) { return player[row - 1][col - 1]; }
  char Box(int row, int col) const { return player[row - 1][col - 1]; }
  char Answer(int row, int col) const { return solution[row - 1][col - 1]; }
  char& Slot(int listRow, int col) { return lists[listRow - 1][col - 1]; }
  char Slot(int listRow, int col) const { return lists[listRow - 1][col - 1]; }
  // The box of cell p (1 to CellCount()).
  char CellBox(int p) const { return player[(p - 1) / cols][(p - 1) % cols]; }
  bool CellBlocked(int p) const { return CellBox(p) == kBlockedBox; }
};

// Why a record cannot be played.
enum class RecordFault03 {
  kNone,
  kNoColumnEnd,    // no "0" in the letter field
  kNoColumns,      // the first "0" starts the field: column count 0
  kNoRows,         // the field is shorter than one row
  kTooManyCells,   // rows x columns beyond the 250 cells the fields hold
  kNoLetterBox,    // every box of the grid is blocked
  kBoxNoLetterFits,  // a box's answer is neither A to Z nor a blank (kept by the letter text):
                     // no list letter can ever fill it
  kListsDoNotMatch,  // a column's list does not hold that column's letters: it can never be
                     // finished
};

// The grid's letter text: the quotation without the characters that are neither A to Z nor a
// blank, examined from the front; after each removal the text is trimmed at both ends and the
// same position examined again. A quotation that starts with blanks loses them at its first
// removal, which moves the characters after it back behind the position: those are never
// examined, so punctuation there stays. Blank-padded to 250 characters.
std::string LetterText03(std::string_view quotation);

// Unpacks a .PUZ record (500 bytes; a shorter one is taken as padded with zero bytes) into
// the board. The board is only filled when the result is kNone. An empty list slot (a blank or
// a zero byte) is kept as a blank.
RecordFault03 ParsePuzzle03(std::string_view record, Board03& board);

// Takes the player grid and the lists from a .SAV record. A record shorter than 500 bytes is
// not a game of this puzzle: the board stays as it is and the result is false. Only what can
// hold play is taken: blocked boxes come from the puzzle, open boxes and list slots take A to Z
// (anything else reads as blank); a column whose boxes and list do not hold its letters keeps
// the boxes its letters allow (top down) and gets the rest of its letters as its list, in order.
bool ApplySave03(std::string_view record, Board03& board);

// What must always hold of the board: blocked boxes where the puzzle has them, A to Z or blank
// elsewhere, and in every column the letters of its boxes and its list together exactly the
// column's letters. Empty when all holds, else what broke.
std::string BrokenBoard03(const Board03& board);

// The .SAV record of the board: player rows, then list rows, each field blank-padded to 250.
std::string PackSave03(const Board03& board);

// Puts column col's list in order: letters by code from the top, blanks below.
void SortColumn03(Board03& board, int col);

// The cursor keys: each key's step or jump, and the key play goes on with after it.
std::span<const shell::board::KeyMove<Board03>> KeyMoves03();

// Moves the cursor for a movement key and returns the key that follows (Ctrl-End goes on as
// Left, so that a blocked last box slides left); any other key leaves the cursor where it is
// and returns nothing. Every search ends after one full circle; the cursor always stays within
// 1 to the cell count.
std::optional<int> MoveCursor03(const Board03& board, int key, int& cursor);

// Applies the key again while the cursor stands on a blocked box (the cursor slide). Gives up
// after one full circle, leaving the cursor at fallback when that box takes a letter, else
// where the slide began; returns false then.
bool SlideCursor03(const Board03& board, int key, int& cursor, int fallback);

// The first cell whose box takes a letter; 1 when there is none.
int FirstOpenCell03(const Board03& board);

// Puts the letter into the box at (row, col) when the column's list holds it: the letter is
// taken from its list slot, a letter the box held goes back to the first blank slot, and the
// letter becomes empty. The column's list is sorted in every case. True when placed.
bool PlaceColumnLetter03(Board03& board, std::string& letter, int row, int col);

// Return and Space: a letter in the box goes back to the first blank slot of its column's list;
// the list is sorted either way.
void TakeBackLetter03(Board03& board, int row, int col);

// Give Answer, second step, for a box whose letter was not in the list: the letter is taken out
// of the first box of the column that holds it wrongly and written into the last list slot.
// True when such a box was found.
bool FreeWronglyPlaced03(Board03& board, char letter, int col);

// Automated Entries for one column: when exactly one letter is left in its list and the
// column's empty box is that letter's place, it is placed there (and the list sorted). True
// when placed. A one-row puzzle's missing second list row counts as blank.
bool AutoEnterColumn03(Board03& board, int col);

// Open while a letter is still in a list, wrong when all are placed and one differs.
shell::SolvedState EvaluateSolved03(const Board03& board);

// Boxes (row, col) whose letter differs from the solution.
struct BoxPos {
  int row;
  int col;
  bool operator==(const BoxPos&) const = default;
};
std::vector<BoxPos> WrongBoxes03(const Board03& board);

// The quotation trimmed and word-wrapped for the end view: L \ 41 + 1 lines in windows of
// L \ n + 3 characters, broken at the last blank of each window; a word longer than the window
// is broken at the window's end.
std::vector<std::string> WrapQuotation03(std::string_view quotation);

}  // namespace playra
