#include "playr-d/fit_in_letters/letters_play.h"

#include "lib/keyboard.h"
#include "playr-d/fit_in/fit_in_messages.h"
#include "playr-d/fit_in/two_panel_draw.h"
#include "playr-d/fit_in_letters/letters_draw.h"
#include "playr-d/grid/box_cursor.h"
#include "shell/stored/square_keys.h"

namespace playrd {

namespace {

using shell::FrameContext;
using shell::Pass;

class FitInLettersEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override {
    if (!ParseFitInLetters(record, p_)) return false;
    screen_ = LayOutLetters19(p_);
    return true;
  }
  void ApplySave(const std::string& save) override { ApplyLettersSave(save, p_); }
  std::string PackSave() const override { return PackLettersSave(p_); }

  void Draw(FrameContext& ctx) override { DrawLettersBoard(ctx, p_, screen_); }

  void ToggleCursor(FrameContext&) override {
    ToggleBoxCursor(screen_.grid, p_.grid.RowOf(cell_), p_.grid.ColOf(cell_));
  }
  bool CursorTakesInput() const override { return p_.IsOpen(cell_); }
  void Slide(FrameContext&, Pass& pass) override {
    SlideToBox(p_.grid, pass.slideKey, cell_, [this](int c) { return p_.IsOpen(c); });
  }

  // A placed letter moves on to the next empty box; the solved test follows every letter
  // placed or given.
  shell::NextKey Letter(FrameContext& ctx, Pass& pass, char letter) override {
    if (!shell::KeyEnters(shell::kLetterKeys, letter) || !p_.IsOpen(cell_)) return shell::kSameKey;
    if (!PlaceTypedLetter19(p_, cell_, letter, Painter())) {
      ShowLetterNotAvailable(ctx);
      return shell::kSameKey;
    }
    pass.changed = true;
    return lib::kKeyReturn;
  }

  // Space, Ins and Del give the box's letter back: a letter is free again, so the solved test
  // finds the puzzle open.
  shell::NextKey Clear(FrameContext&, Pass& pass) override {
    if (pass.key == lib::kKeySpace) Remove(pass);
    return shell::kSameKey;
  }
  shell::NextKey OtherKey(FrameContext&, Pass& pass) override {
    if (pass.key == lib::kKeyIns || pass.key == lib::kKeyDel) Remove(pass);
    return shell::kSameKey;
  }

  shell::NextKey Ask(FrameContext&, Pass& pass) override {
    if (GiveNextLetter19(p_, cell_, Painter())) pass.changed = true;
    return shell::kSameKey;
  }

  shell::NextKey Give(FrameContext&, Pass& pass) override {
    if (!p_.IsOpen(cell_)) return shell::kSameKey;
    GiveCurrentLetter19(p_, cell_, Painter());
    pass.changed = true;
    return lib::kKeyReturn;
  }

  shell::NextKey Complete(FrameContext&, Pass& pass) override {
    Complete19(p_, Painter());
    pass.changed = true;
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext&) override { DrawLettersErrors(p_, screen_); }

  // After the common keys, with the key the verbs left (Show Errors where a full grid is wrong:
  // the cursor stays).
  shell::NextKey Move(FrameContext&, Pass& pass) override {
    pass.slideKey = MoveCursor19(p_, pass.key, cell_);
    return pass.slideKey;
  }

  std::string BrokenInvariant() const override {
    if (!p_.grid.Holds(cell_)) return "cursor off the grid";
    for (char l = 'A'; l <= 'Z'; ++l) {
      int used = 0;
      int inBoxes = 0;
      for (int i = 0; i < p_.LetterCount(); ++i) {
        used += p_.letters[static_cast<std::size_t>(i)] == l &&
                p_.status[static_cast<std::size_t>(i)] == kLetterUsed;
      }
      for (int k = 1; k <= p_.grid.Cells(); ++k) inBoxes += p_.IsOpen(k) && p_.Player(k) == l;
      if (used != inBoxes) return std::string("letter ") + l + " lost or doubled";
    }
    for (int k = 1; k <= p_.grid.Cells(); ++k) {
      if (!p_.IsOpen(k) && p_.Player(k) != p_.Given(k)) return "a given cell changed";
    }
    return {};
  }

  // Wrong exactly when every letter is used and a row differs.
  shell::SolvedState Evaluate() const override {
    return CheckSolved19(p_);
  }

 private:
  ScreenLetterPainter& Painter() { return painter_; }

  void Remove(Pass& pass) {
    if (RemoveLetter19(p_, cell_, Painter())) pass.changed = true;
  }

  FitInLetters p_;
  LettersScreen screen_;
  ScreenLetterPainter painter_{p_, screen_};
  int cell_ = 1;
};

}  // namespace

const shell::EngineRow kFitInLettersRow{
    .typeCodes = "19",
    .recordSize = kRecordSize19,
    .cellWidth = kBoxWidth19,
    .make = &shell::MakeEngine<FitInLettersEngine>,
    // The solved test follows every letter placed or given; a full but wrong grid shows its
    // errors at once and holds the cursor (Check in place of the placed letter's Return). The
    // cursor moves after the common keys.
    .options = {.move = shell::MovePoint::kAfterCommonKeys,
                .judge = shell::JudgePoint::kAfterVerbs,
                .wrongTurnsKeyToCheck = true,
                .completeInFontA = true},
};

}  // namespace playrd
