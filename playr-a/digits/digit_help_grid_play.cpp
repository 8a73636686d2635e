/*
 * Runs the verbs shared by the digit engines. Each key goes to a grid routine over grid_, layout_
 * and cursor_. The derived engine then redraws, and pass.changed is set where the answer row may
 * have moved. Record 2 is held whole in record2_: ApplySave loads the answer slice that the
 * derived class picks out, and PackSave lets the derived class write that slice back into a copy.
 * BrokenInvariant checks the cursor range, the answer row and every cell state.
 */
#include "playr-a/digits/digit_help_grid_play.h"

#include <span>

#include "lib/gfx/gfx.h"
#include "shell/board/small_routines.h"
#include "shell/fonts/fonts.h"
#include "shell/ending/solved_banner.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playra {

using shell::FrameContext;
using shell::Pass;

DigitEngine::DigitEngine(AnswerWrap letterWrap, int recordSize)
    : letterWrap_(letterWrap), record2_(static_cast<std::size_t>(recordSize), '\0') {}

void DigitEngine::ApplySave(const std::string& save) {
  // The field is asked for at record2_'s current length, so the size given at construction carries
  // through every load.
  record2_ = shell::RecordField(save, 0, static_cast<int>(record2_.size()));
  // record2_ must be assigned first, because SavedAnswer returns a view into it.
  ApplySavedAnswer(grid_, SavedAnswer(record2_));
}

std::string DigitEngine::PackSave() const {
  // A copy keeps PackSave const, and every byte that PackAnswer does not write comes back as it
  // was read.
  std::string record = record2_;
  PackAnswer(record);
  return record;
}

void DigitEngine::ToggleCursor(FrameContext&) { ToggleDigitCursor(grid_, layout_, cursor_); }

shell::NextKey DigitEngine::Move(FrameContext&, Pass& pass) {
  MoveCursorDigits(grid_, pass.key, cursor_);
  return shell::kSameKey;
}

// The verbs that change the answer row are judged; marks in the grid are not.
shell::NextKey DigitEngine::Letter(FrameContext& ctx, Pass& pass, char letter) {
  // A key that is not a letter key is dropped without a redraw and without judging the pass.
  if (!shell::KeyEnters(shell::kLetterKeys, letter)) return shell::kSameKey;
  // When ChooseLetter reports that nothing changed, the screen and the pass are left alone.
  if (!ChooseLetter(grid_, letter, cursor_, letterWrap_)) return shell::kSameKey;
  Redraw(ctx);
  pass.changed = true;
  return shell::kSameKey;
}

shell::NextKey DigitEngine::Clear(FrameContext& ctx, Pass& pass) {
  int row = 0, col = 0;
  // Rows 1 to grid_.size are the help grid, where the key toggles a mark. Any other row is handled
  // as the answer row, where that column's answer is cleared and the pass judged.
  shell::PositionToRowColumn(row, col, cursor_, grid_.size);
  if (row >= 1 && row <= grid_.size) {
    ToggleMark(grid_, row, col, pass.key);
  } else {
    ClearAnswer(grid_, col);
    pass.changed = true;
  }
  // Both branches change what is shown, so the redraw comes after the if.
  Redraw(ctx);
  return shell::kSameKey;
}

shell::NextKey DigitEngine::Ask(FrameContext& ctx, Pass&) {
  // Asking for a possibility only touches the grid, so pass.changed stays as it was.
  AskPossibility(grid_, cursor_);
  Redraw(ctx);
  return shell::kSameKey;
}

shell::NextKey DigitEngine::Give(FrameContext& ctx, Pass& pass) {
  GiveAnswer(grid_, cursor_);
  Redraw(ctx);
  pass.changed = true;
  return shell::kSameKey;
}

shell::NextKey DigitEngine::Complete(FrameContext& ctx, Pass& pass) {
  CompleteAnswers(grid_);
  Redraw(ctx);
  pass.changed = true;
  return shell::kSameKey;
}

void DigitEngine::ShowErrors(FrameContext&) { ShowDigitErrors(grid_, layout_); }

shell::SolvedState DigitEngine::Evaluate() const { return EvaluateDigits(grid_); }

void DigitEngine::ShowEnd(FrameContext& ctx) {
  // FontA is registered from ctx before the banner draws its text.
  lib::GfxSetFont(std::span<const std::int16_t>(ctx.fontA), 0, shell::kFontARows,
                  shell::kFontBytesPerGlyph);
  shell::ShowSolvedBanner(ctx);
}

std::string DigitEngine::BrokenInvariant() const {
  // The cursor runs from 1 to CursorCells(), which covers the grid and the answer row.
  if (cursor_ < 1 || cursor_ > grid_.CursorCells()) return "the cursor left the grid";
  if (static_cast<int>(grid_.answer.size()) != grid_.size) return "the answer row changed size";
  for (int c = 1; c <= grid_.size; ++c) {
    const char a = grid_.Answer(c);
    if (a == ' ') continue;
    // A non-blank answer letter must be a row letter, and its chosen column must be the column it
    // stands in.
    if (RowOfLetter(grid_, a) == 0) return "the answer row holds a letter of no row";
    if (ColumnOfChoice(grid_, a) != c) return "a letter stands above two digits";
  }
  for (const std::string& row : grid_.states) {
    if (static_cast<int>(row.size()) != grid_.size) return "a state row changed size";
    for (char s : row) {
      if (s < kCellOpen || s > kCellExcluded) return "a cell holds no state";
    }
  }
  // An empty string means no rule is broken.
  return {};
}

}  // namespace playra
