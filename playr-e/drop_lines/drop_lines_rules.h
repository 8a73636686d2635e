// Drop Lines rules without pixels: which squares a word takes, the drop of the letters left
// over, the checks a word must pass before its line is left, the line scores and the cursor.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "playr-e/drop_lines/drop_lines_record.h"

namespace playre {

// Line L's row with the square of each of the word's letters blanked, the first square holding
// the letter unless the letter there could itself drop (then the last). `complete` is false
// when the line cannot supply a letter as often as the word uses it: matching stops there.
std::string MatchWordLetters(const DropLines& game, int line, std::string_view word,
                             bool& complete);

// The letters of line L that the word did not use drop one line where the square below is
// empty; line L + 1's start state is recorded.
void DropLeftoverLetters(DropLines& game, int line, const std::string& matched);

enum class WordFault {
  kNone,
  kEmpty,        // nothing typed
  kShort,        // fewer than three letters
  kInnerBlank,   // a blank inside the word
  kUnavailable,  // a letter the line does not hold as often as the word uses it
};

// The first of the four leave-line checks the word fails.
WordFault CheckWord07(const DropLines& game, int line, std::string_view word);

// Replays the saved words from line 1 down: each valid word is a passed line; the first line
// whose word is empty or fails a check becomes the current line, its word kept for editing.
void ReplayWords07(DropLines& game);

// Scores as the board shows them with `currentLine` current: element i for line i, element 0
// the total. A passed line scores its letters, -5 without a word, 0 with an inner blank.
std::array<int, kLines07 + 1> LineScores07(const DropLines& game, int currentLine);

// The score text: right-aligned in two characters, blank for 0; longer when it does not fit.
std::string ScoreText07(int score);

// The total's text: as a line's score, but a total of 0 shows as " 0".
std::string TotalText07(int total);

// The cursor keys of the word column. `done` is set when Return, Tab or Ctrl-Right leaves
// line 11 (the position is then 122). Other keys change nothing.
int MoveCursor07(const DropLines& game, int key, bool& done);

// The words fitted into their 11 squares.
std::string WordField07(std::string_view word);

}  // namespace playre
