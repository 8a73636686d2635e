// Fit-In Letters on the screen: the two panels with the title and the letter list, and the
// painter that shows what the rules change.
#pragma once

#include "playr-d/fit_in_letters/letters_rules.h"
#include "shell/context/frame_context.h"

namespace playrd {

// Everything below the header bar. Leaves FontB selected.
void DrawLettersBoard(shell::FrameContext& ctx, const FitInLetters& p, const LettersScreen& s);

// The wrong letters in light red.
void DrawLettersErrors(const FitInLetters& p, const LettersScreen& s);

class ScreenLetterPainter final : public LetterPainter {
 public:
  ScreenLetterPainter(const FitInLetters& p, const LettersScreen& s) : p_(p), s_(s) {}
  // This type's erase reaches one pixel further right and down than the box.
  void EraseBox(int cell) override;
  void WriteBox(int cell, char letter, int dy) override;
  void RedrawLetter(int index, int colour) override;
  void Pause(int ticks) override;

 private:
  const FitInLetters& p_;
  const LettersScreen& s_;
};

}  // namespace playrd
