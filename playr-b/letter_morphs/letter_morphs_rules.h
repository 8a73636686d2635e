// Letter Morphs (type 17): the record, the ladder it unpacks into and the rules of play, with
// no drawing. Rows are 1 to n: row 1 the start word and row n the target word, both given; the
// cursor moves over rows 2 to n - 1 and letters 1 to L.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/context/solved_state.h"
#include "shell/stored/square_keys.h"

namespace playrb {

inline constexpr int kRecordSize17 = 96;
inline constexpr int kSlotSize17 = 8;
inline constexpr int kSlots17 = 12;
inline constexpr int kCellWidth17 = 36;

// What a typed letter enters: "[" as well as the capitals (a to z are folded before it). It
// draws as nothing but is no blank, so a word may hold it.
inline constexpr shell::SquareKeys kWordKeys17{'A', '['};

struct Board17 {
  int rows = 0;                      // n: the highest slot that holds a word
  int length = 0;                    // L: the start word's length
  std::vector<std::string> answers;  // index 1 to n, trimmed, L characters each
  std::vector<std::string> entries;  // index 1 to n, L characters; rows 1 and n the answers
};

struct Cursor17 {
  int word = 2;    // 2 to n - 1
  int letter = 1;  // 1 to L
};

enum class RecordFault17 {
  kNone,
  kTooFewWords,  // fewer than three slots: no word to find
  kBlankStart,   // the start word is blank
  kWordLength,   // a word of another length than the start word: it could never be solved
  kNoKeyEnters,  // a word to find holds a character no key types, which only Complete could fill
};

RecordFault17 ParsePuzzle17(std::string_view record, Board17& board);

// Entries from a whole .SAV: each slot trimmed, then padded and cut to L, NUL read as blank;
// the given rows 1 and n stay the puzzle's words.
void ApplySave17(std::string_view save, Board17& board);

// The .SAV: every entry as it stands (untrimmed), blank-padded to 8; slots after n blank.
std::string PackSave17(const Board17& board);

// The movement and editing keys (MoveCursor17); any other key changes nothing.
void MoveCursor17(Board17& board, Cursor17& cursor, int key);

// Ask for a Letter: the answer's letter at the cursor, then the cursor moves on one letter.
void AskLetter17(Board17& board, Cursor17& cursor);

// Give Answer: the current word's answer, then letter 1 of the next word.
void GiveWord17(Board17& board, Cursor17& cursor);

// Open while a row's trimmed entry is not L long; wrong when any differs; else solved.
shell::SolvedState Evaluate17(const Board17& board);

// (row, letter position) of every letter that differs from the answer.
std::vector<std::pair<int, int>> WrongLetters17(const Board17& board);

}  // namespace playrb
