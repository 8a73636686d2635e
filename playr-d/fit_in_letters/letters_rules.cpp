/*
 * Carries out the Fit-In Letters commands on a FitInLetters and reports each change to a
 * LetterPainter as it happens. Taking always claims the first available copy of a letter and
 * giving back frees the last used one, which keeps each letter's used copies ahead of its
 * available ones. Every box change goes through Erase and Write, which paint first and then set
 * the player row. MoveCursor19 chains the key aliases, the box moves and the empty-box seeks.
 */
#include "playr-d/fit_in_letters/letters_rules.h"

#include "lib/keyboard.h"
#include "playr-d/grid/box_cursor.h"
#include "shell/board/key_moves.h"

namespace playrd {

namespace {

constexpr int kCompletePause = 3;

void Erase(FitInLetters& p, int cell, LetterPainter& paint) {
  paint.EraseBox(cell);
  p.SetPlayer(cell, ' ');
}

void Write(FitInLetters& p, int cell, char letter, LetterPainter& paint, int dy = 0) {
  paint.WriteBox(cell, letter, dy);
  p.SetPlayer(cell, letter);
}

void GiveBackOld(FitInLetters& p, char old, LetterPainter& paint) {
  if (old != ' ') GiveBackLetter19(p, old, paint);
}

namespace sb = shell::board;

constexpr KeyAlias kAliases19[] = {
    {lib::kKeyReturn, lib::kKeyTab},
    {lib::kKeyAltRight, lib::kKeyTab},
    {lib::kKeyAltDown, lib::kKeyTab},
    {lib::kKeyAltLeft, lib::kKeyShiftTab},
    {lib::kKeyAltUp, lib::kKeyShiftTab},
    {lib::kKeyCtrlLeft, lib::kKeyHome},
    {lib::kKeyCtrlRight, lib::kKeyEnd},
};

// The next empty open box the way the step goes; the cell itself is tested last, and the
// cursor stays when no box is empty.
int SeekEmptyOpen(const FitInLetters& p, int cell, int key) {
  const auto found =
      sb::Seek(p.grid, cell, sb::StepOfKey(p.grid, key), [&p](int c) { return p.IsEmptyOpen(c); });
  return found.value_or(cell);
}

int NextEmptyOpen(const FitInLetters& p, int cell) { return SeekEmptyOpen(p, cell, lib::kKeyTab); }
int PreviousEmptyOpen(const FitInLetters& p, int cell) {
  return SeekEmptyOpen(p, cell, lib::kKeyShiftTab);
}

constexpr sb::KeyMove<FitInLetters> kEmptyBoxMoves19[] = {
    {lib::kKeyTab, &NextEmptyOpen, 0},
    {lib::kKeyShiftTab, &PreviousEmptyOpen, 0},
};

}  // namespace

int TakeLetter19(FitInLetters& p, char letter, LetterPainter& paint, int colour) {
  for (int i = 0; i < p.LetterCount(); ++i) {
    int& s = p.status[static_cast<std::size_t>(i)];
    // The first copy of the letter not yet used is taken, in list order.
    if (p.letters[static_cast<std::size_t>(i)] != letter || s == kLetterUsed) continue;
    s = kLetterUsed;
    paint.RedrawLetter(i, colour);
    return i;
  }
  return -1;
}

void GiveBackLetter19(FitInLetters& p, char letter, LetterPainter& paint) {
  for (int i = p.LetterCount() - 1; i >= 0; --i) {
    int& s = p.status[static_cast<std::size_t>(i)];
    if (p.letters[static_cast<std::size_t>(i)] != letter || s != kLetterUsed) continue;
    s = kLetterAvailable;
    paint.RedrawLetter(i, kLetterAvailable);
    return;
  }
}

bool PlaceTypedLetter19(FitInLetters& p, int cell, char letter, LetterPainter& paint) {
  if (!p.IsOpen(cell)) return false;
  // Taking comes first so a failure changes nothing; retyping the box's own letter therefore needs
  // a spare copy of it.
  if (TakeLetter19(p, letter, paint) < 0) return false;
  GiveBackOld(p, p.Player(cell), paint);
  Erase(p, cell, paint);
  Write(p, cell, letter, paint);
  return true;
}

bool RemoveLetter19(FitInLetters& p, int cell, LetterPainter& paint) {
  if (!p.IsOpen(cell) || p.Player(cell) == ' ') return false;
  const char old = p.Player(cell);
  Erase(p, cell, paint);
  GiveBackLetter19(p, old, paint);
  return true;
}

bool GiveNextLetter19(FitInLetters& p, int& cell, LetterPainter& paint) {
  int next = -1;
  // The list is sorted, so the first unused index is also the first unused copy of its letter.
  for (int i = 0; i < p.LetterCount() && next < 0; ++i) {
    if (p.status[static_cast<std::size_t>(i)] != kLetterUsed) next = i;
  }
  if (next < 0) return false;  // every letter is used: there is no next letter to give
  const char letter = p.letters[static_cast<std::size_t>(next)];
  int target = 0;
  // An empty box for the letter comes first, then one holding some other letter; a box already
  // holding this letter is never picked.
  for (int k = 1; k <= p.grid.Cells() && target == 0; ++k) {
    if (p.IsEmptyOpen(k) && p.Solution(k) == letter) target = k;
  }
  for (int k = 1; k <= p.grid.Cells() && target == 0; ++k) {
    if (p.IsOpen(k) && p.Solution(k) == letter && p.Player(k) != ' ' && p.Player(k) != letter) {
      target = k;
    }
  }
  if (target == 0) return false;
  cell = target;
  // The old letter always differs from letter, so giving it back here cannot free the copy at
  // next.
  GiveBackOld(p, p.Player(target), paint);
  Erase(p, target, paint);
  Write(p, target, letter, paint, 1);  // this command draws its letter a pixel lower
  p.status[static_cast<std::size_t>(next)] = kLetterUsed;
  paint.RedrawLetter(next, kTakenInPlay);
  return true;
}

void GiveCurrentLetter19(FitInLetters& p, int cell, LetterPainter& paint, int colour) {
  if (!p.IsOpen(cell)) return;
  const char needed = p.Solution(cell);
  const char old = p.Player(cell);
  // If old equals needed, one copy is taken and another freed, so the used count stays the same.
  if (TakeLetter19(p, needed, paint, colour) >= 0) {
    GiveBackOld(p, old, paint);
  } else {
    // No free copy: it stands wrongly in another box, and moves from there to here.
    for (int k = 1; k <= p.grid.Cells(); ++k) {
      // Only a copy in a box whose solution differs moves: that box is emptied and this box's old
      // letter freed, while the moved copy stays used and is not redrawn.
      if (p.IsOpen(k) && p.Player(k) == needed && p.Solution(k) != needed) {
        Erase(p, k, paint);
        GiveBackOld(p, old, paint);
        break;
      }
    }
  }
  Erase(p, cell, paint);
  Write(p, cell, needed, paint);
}

void Complete19(FitInLetters& p, LetterPainter& paint) {
  for (int k = 1; k <= p.grid.Cells(); ++k) {
    if (!p.IsOpen(k) || p.Player(k) == p.Solution(k)) continue;
    // kTakenByComplete reaches only copies taken fresh; a copy moved from another box keeps its
    // colour.
    GiveCurrentLetter19(p, k, paint, kTakenByComplete);
    paint.Pause(kCompletePause);
  }
}

int MoveCursor19(const FitInLetters& p, int key, int& cell) {
  const int mapped = AliasOf(kAliases19, key);
  const int next = MoveCursorByBox(p.grid, GridFamily::kFitInLetters, mapped, cell);
  // The follow key of the box moves, not the aliased key, is looked up among the empty-box moves.
  // Example: Tab is in neither box table, comes back as Tab and seeks the next empty open box.
  return sb::ApplyKeyMove(kEmptyBoxMoves19, p, next, cell).value_or(next);
}

shell::SolvedState CheckSolved19(const FitInLetters& p) {
  for (int s : p.status) {
    // Any copy still in the list keeps the puzzle open; with all used, any row unlike the solution
    // makes it wrong.
    if (s != kLetterUsed) return shell::SolvedState::kOpen;
  }
  for (int r = 0; r < p.grid.rows; ++r) {
    if (p.player[static_cast<std::size_t>(r)] != p.solution[static_cast<std::size_t>(r)]) {
      return shell::SolvedState::kWrong;
    }
  }
  return shell::SolvedState::kSolved;
}

std::vector<int> WrongBoxes19(const FitInLetters& p) {
  std::vector<int> cells;
  for (int k = 1; k <= p.grid.Cells(); ++k) {
    const char s = p.Solution(k);
    const char c = p.Player(k);
    // Blocked cells and empty boxes never count, and given cells keep the solution in the player
    // rows, so only open boxes are listed.
    if (s != kBlocked19 && c != ' ' && c != s) cells.push_back(k);
  }
  return cells;
}

}  // namespace playrd
