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

// A line's letters matched against its word as far as the line supplies them, and the rest
// dropped: how a line is passed by an accepted word, a given word, or F9 (an empty word).
void PassLine07(DropLines& game, int line, std::string_view word);

// Whether a give could have left line L's word on it: the word field is the line's computer's
// word field as F8 and F7 write it (all 11 characters, the blanks around the word too), and F8
// could place it (the line as it stands holds each of the word's letters as often as the word
// uses them) or F7 could, which leaves every line above holding its own computer's word field.
bool CouldBeGiven07(const DropLines& game, int line);

// The score of a line passed without a word. A save writes it in that line's count place, as
// a drop that moved no letter leaves nothing else to tell it by.
inline constexpr int kDroppedLineScore07 = -5;

// What a save holds besides the words; only compared, never copied into the game.
struct SavedBoard07 {
  std::array<bool, kLines07 + 1> dropped{};  // element i: line i's count reads -5
  std::string grid;                          // lines 1 to 11 run together
};

// Rebuilds the game a save was taken from, by the type's own moves from the starting grid.
// Only F9 (or a blank given word) passes a line without a word, and no key leaves a word below
// the current line, so every line above the last that holds a word, or whose count marks it
// dropped, was passed. Each is replayed from line 1 down: an empty word as F9, a word that
// passes the leave-line checks as typed (a word typed on the line being edited comes back as
// a passed line), one that fails them as given where its field is the computer's word field
// as F8 and F7 write it and the save shows the line passed: a later line passed, or a give
// that could have placed the word there and the line and the line below saved byte for byte
// as the given word's pass leaves them. A word typed there, entered and refused or not yet
// entered, left the rows as they were; it comes back passed only where its save is byte for
// byte the save of the line given (the same field, and a pass that changes no square of
// either row). The first other word
// stops the replay there, kept for editing. When the replay stops on an empty line,
// lines dropped after the last word come back from the saved grid: the fewest further drops
// whose whole grid is the saved one, none when no number of drops gives it. Line 11 is never
// passed: the game goes on.
void ReplaySave07(DropLines& game, const SavedBoard07& saved);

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
