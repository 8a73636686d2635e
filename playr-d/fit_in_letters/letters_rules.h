// Fit-In Letters rules without pixels: the letter bookkeeping (taking the first available copy,
// giving back the last used one), the keys and commands that place and remove letters, the
// cursor keys and CheckSolved19. What changes on the screen is told to a painter, in the order
// it happens.
#pragma once

#include "playr-d/fit_in_letters/letters_record.h"
#include "shell/context/solved_state.h"

namespace playrd {

class LetterPainter {
 public:
  virtual ~LetterPainter() = default;
  virtual void EraseBox(int cell) = 0;
  // A letter written into a box, dy pixels lower than the usual place.
  virtual void WriteBox(int cell, char letter, int dy) = 0;
  virtual void RedrawLetter(int index, int colour) = 0;  // index 0-based in the sorted list
  virtual void Pause(int ticks) = 0;
};

// The colour a taken copy is drawn in: dark grey in play, black by Complete.
inline constexpr int kTakenInPlay = 8;
inline constexpr int kTakenByComplete = 6;

// The first available copy of the letter becomes used; its index, or -1 when none is free.
int TakeLetter19(FitInLetters& p, char letter, LetterPainter& paint, int colour = kTakenInPlay);
// The last used copy of the letter becomes available again.
void GiveBackLetter19(FitInLetters& p, char letter, LetterPainter& paint);

// A typed letter into the open box: false (nothing changed) when no copy is available.
bool PlaceTypedLetter19(FitInLetters& p, int cell, char letter, LetterPainter& paint);

// Space, Ins, Del: the box's letter back to the list. False when the box held none.
bool RemoveLetter19(FitInLetters& p, int cell, LetterPainter& paint);

// F8: the first letter of the list not used goes into its first empty box (else into its first
// box holding another letter, which goes back); the cursor moves there. False when there is no
// such letter or box: nothing changes.
bool GiveNextLetter19(FitInLetters& p, int& cell, LetterPainter& paint);

// F7: the solution's letter into the box: a free copy, or the copy standing wrongly in the
// first other box that holds it.
void GiveCurrentLetter19(FitInLetters& p, int cell, LetterPainter& paint,
                         int colour = kTakenInPlay);

// F6: every open box that differs gets its letter as F7 gives it, with a pause after each.
void Complete19(FitInLetters& p, LetterPainter& paint);

// The cursor keys of a pass: Return, Alt-Right and Alt-Down are Tab, Alt-Left and Alt-Up
// Shift-Tab, Ctrl-Left and Ctrl-Right the row's first and last cell; then the box-by-box moves,
// and Tab and Shift-Tab go to the next and previous empty open box (one circle at most).
// Returns the key that follows, which the next slide repeats.
int MoveCursor19(const FitInLetters& p, int key, int& cell);

// Open while a letter is still in the list; wrong when every letter is used and a row differs
// (the errors show and the cursor stays: the key turns into Show Errors); else solved.
shell::SolvedState CheckSolved19(const FitInLetters& p);

// Open boxes holding a letter that is not the solution's.
std::vector<int> WrongBoxes19(const FitInLetters& p);

}  // namespace playrd
