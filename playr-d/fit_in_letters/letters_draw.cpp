/*
 * Draws Fit-In Letters on the shared two-panel screen: the board with its title and letter list,
 * the wrong letters, and ScreenLetterPainter, which the rules call back to erase and write boxes,
 * recolour list letters and pause between steps.
 */
#include "playr-d/fit_in_letters/letters_draw.h"

#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "playr-d/fit_in/two_panel_draw.h"
#include "shell/context/run_fonts.h"

namespace playrd {

namespace {

constexpr int kTitleSpacing = 10;

}  // namespace

void DrawLettersBoard(shell::FrameContext& ctx, const FitInLetters& p, const LettersScreen& s) {
  DrawTwoPanelScreen(ctx.fontB, s.grid, p.player, p.solution);
  DrawPanelTitle(s.grid, p.title, kTitleSpacing);
  shell::SelectFontB(ctx);
  for (int i = 0; i < p.LetterCount(); ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    // A letter's status is used directly as its drawing colour.
    lib::GfxSetColor(p.status[n]);
    lib::GfxTextLarge(std::string(1, p.letters[n]), s.letterX[n], s.letterY[n], lib::rop::kSet);
  }
}

void DrawLettersErrors(const FitInLetters& p, const LettersScreen& s) {
  for (int cell : WrongBoxes19(p)) {
    // The wrong character is drawn over itself in light red; the box is not erased first.
    DrawBoxCharacter(s.grid, p.grid.RowOf(cell), p.grid.ColOf(cell), p.Player(cell),
                     lib::colour::kLightRed);
  }
}

void ScreenLetterPainter::EraseBox(int cell) {
  const int x = s_.grid.X(p_.grid.RowOf(cell), p_.grid.ColOf(cell));
  const int y = s_.grid.Y(p_.grid.RowOf(cell));
  lib::GfxSetColor(lib::colour::kBlue);
  lib::GfxFillBox(x - 3, y - 1, x + 17, y + 24, lib::rop::kReplace);
}

void ScreenLetterPainter::WriteBox(int cell, char letter, int dy) {
  DrawBoxCharacter(s_.grid, p_.grid.RowOf(cell), p_.grid.ColOf(cell), letter,
                   lib::colour::kLightGreen, dy);
}

// The list letter is redrawn in place in the given colour, without erasing it first.
void ScreenLetterPainter::RedrawLetter(int index, int colour) {
  const std::size_t n = static_cast<std::size_t>(index);
  lib::GfxSetColor(colour);
  lib::GfxTextLarge(std::string(1, p_.letters[n]), s_.letterX[n], s_.letterY[n], lib::rop::kSet);
}

void ScreenLetterPainter::Pause(int ticks) { lib::WaitTicks(ticks); }

}  // namespace playrd
