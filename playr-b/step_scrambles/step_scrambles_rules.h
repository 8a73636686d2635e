// Step Scrambles (type 06): the record, the board it unpacks into and the rules of play (the
// dropped letters, the two cursor modes, the helps, the solved test), with no drawing.
//
// Words are numbered 1 to 3n row by row: word k is in row (k - 1) / 3 + 1, column
// (k - 1) % 3 + 1, and a word of column c has room for 11 - c letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/context/solved_state.h"

namespace playrb {

inline constexpr int kRecordSize06 = 2328;
inline constexpr int kHeadSize06 = 24;     // dropped-letter field / saved-game head
inline constexpr int kSlotSize06 = 64;
inline constexpr int kClueOffset06 = 16;   // the clue text starts at slot character 17
inline constexpr int kClueSize06 = 48;
inline constexpr int kMaxWords06 = 36;
inline constexpr int kCellWidth06 = 16;
inline constexpr int kTypedBlank06 = 91;   // Space while editing: a blank typed over a letter

inline int WordLength06(int word) { return 11 - ((word - 1) % 3 + 1); }

struct Board06 {
  int rows = 0;                      // n, 1 to 12
  std::vector<std::string> answers;  // index 1 to 3n, 11 - c characters, not trimmed
  std::vector<std::string> entries;  // index 0: the dropped letters (2n); 1 to 3n the words
  std::vector<std::string> clues;    // index 1 to 3n, all of one length
  std::string head;                  // the saved-game head this board saves with

  int Words() const { return 3 * rows; }
};

// The cursor's two modes: selection (editWord 0) and editing the current word.
struct Cursor06 {
  int word = 1;
  int editWord = 0;  // 0, or the current word while it is edited
  int editPos = 0;   // 1 to the word length while editing, else 0
  bool Editing() const { return editWord != 0; }
};

// Why a record cannot be played.
enum class RecordFault06 {
  kNone,
  kNoRows,       // the dropped-letter field holds fewer than two characters
  kBlankAnswer,  // a word of the puzzle has no answer, so it could never be solved
  kNoKeyEnters,  // an answer holds a character no key types, which only Complete could fill
};

// Splits a .PUZ record (a shorter one reads as blank-padded) into the board.
RecordFault06 ParsePuzzle06(std::string_view record, Board06& board);

// The entries of a whole .SAV: characters 1 to the word length of each slot, NUL read as
// blank. Also returns the saved-game head the .SAV holds (trimmed).
std::string ApplySave06(std::string_view save, Board06& board);

// The .SAV: the saved-game head, then every entry trimmed, each slot blank-padded to 64.
std::string PackSave06(const Board06& board);

// The leftover search of `shorter` in `longer` (both trimmed): every character of `shorter`
// takes the first unused match in `longer` ("?" matching any character). The one letter left
// over, or a blank when a character is missing or more than one character is left.
char LeftoverLetter06(std::string_view longer, std::string_view shorter);

// Rebuilds entry 0 from the words: the left dropped letter of every row, then the right ones.
void RebuildDroppedLetters06(Board06& board);

// The letter keys (65 to 91) and the movement and editing keys of both modes, in the engine's
// order: "[" ignored, Space while editing a typed blank, a to z folded, a letter written at
// the edit position (entering edit mode first), then the movement.
struct KeyResult06 {
  int key = 0;             // the key the pass goes on with
  bool redraw = false;     // the board is drawn again (edit mode was or is now on)
  bool editEnded = false;  // edit mode was on after the letter and is off now
};
KeyResult06 ApplyKey06(Board06& board, Cursor06& cursor, int key);

// The movement and editing keys of the two modes alone (MoveCursor06): the key that follows
// (0 once Return has ended an edit).
int MoveCursor06(Board06& board, Cursor06& cursor, int key);

// Anagrammed Answer: the current word's answer letters in alphabetical order, unless the entry
// already equals the answer. True when the entry was rewritten.
bool AnagramAnswer06(Board06& board, int word);

// Words whose trimmed entry differs from the trimmed answer.
std::vector<int> WrongWords06(const Board06& board);

// Open while an entry is blank; wrong when any differs; else solved.
shell::SolvedState Evaluate06(const Board06& board);

}  // namespace playrb
