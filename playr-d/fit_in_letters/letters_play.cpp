#include "playr-d/fit_in_letters/letters_play.h"

#include "lib/keyboard.h"
#include "playr-d/fit_in/fit_in_messages.h"
#include "playr-d/fit_in/two_panel_draw.h"
#include "playr-d/fit_in_letters/letters_draw.h"
#include "playr-d/grid/box_cursor.h"
#include "shell/frame/command_codes.h"

namespace playrd {

namespace {

using shell::FrameContext;
using shell::Pass;

namespace sb = shell::board;

// Return, Alt-Right and Alt-Down are Tab; Alt-Left and Alt-Up Shift-Tab; Ctrl-Left and
// Ctrl-Right the row's first and last open box.
int MapKey19(int key) {
  switch (key) {
    case lib::kKeyReturn:
    case lib::kKeyAltRight:
    case lib::kKeyAltDown:
      return lib::kKeyTab;
    case lib::kKeyAltLeft:
    case lib::kKeyAltUp:
      return lib::kKeyShiftTab;
    case lib::kKeyCtrlLeft:
      return lib::kKeyHome;
    case lib::kKeyCtrlRight:
      return lib::kKeyEnd;
    default:
      return key;
  }
}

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
  void RestoreFont(FrameContext& ctx) override { shell::SelectFontB(ctx); }

  void ToggleCursor(FrameContext&) override {
    ToggleBoxCursor(screen_.grid, p_.grid.RowOf(cell_), p_.grid.ColOf(cell_));
  }
  bool CursorTakesInput() const override { return p_.IsOpen(cell_); }
  void Slide(FrameContext&, Pass& pass) override {
    SlideToBox(p_.grid, pass.slideKey, cell_, [this](int c) { return p_.IsOpen(c); });
  }

  void Letter(FrameContext& ctx, Pass& pass, char letter) override {
    if (letter < 'A' || letter > 'Z' || !p_.IsOpen(cell_)) return;
    if (!PlaceTypedLetter19(p_, cell_, letter, Painter())) {
      ShowLetterNotAvailable(ctx);
      return;
    }
    pass.key = lib::kKeyReturn;  // on to the next empty box
    Judge(pass);
  }

  void Clear(FrameContext&, Pass& pass) override {
    if (pass.key == lib::kKeySpace) RemoveLetter19(p_, cell_, Painter());
  }
  void OtherKey(FrameContext&, Pass& pass) override {
    if (pass.key == lib::kKeyIns || pass.key == lib::kKeyDel) RemoveLetter19(p_, cell_, Painter());
  }

  void Ask(FrameContext&, Pass& pass) override {
    if (GiveNextLetter19(p_, cell_, Painter())) Judge(pass);
  }

  void Give(FrameContext&, Pass& pass) override {
    if (!p_.IsOpen(cell_)) return;
    GiveCurrentLetter19(p_, cell_, Painter());
    pass.key = lib::kKeyReturn;
    Judge(pass);
  }

  void Complete(FrameContext&, Pass& pass) override {
    Complete19(p_, Painter());
    Judge(pass);
  }

  void ShowErrors(FrameContext&) override { DrawLettersErrors(p_, screen_); }

  void EndPass(FrameContext&, Pass& pass) override {
    pass.key = MapKey19(pass.key);
    pass.key = MoveCursorByBox(p_.grid, GridFamily::kFitInLetters, pass.key, cell_);
    if (pass.key == lib::kKeyTab || pass.key == lib::kKeyShiftTab) {
      const sb::Step step = sb::StepOfKey(p_.grid, pass.key);
      if (const auto found =
              sb::Seek(p_.grid, cell_, step, [this](int c) { return p_.IsEmptyOpen(c); })) {
        cell_ = *found;
      }
    }
    pass.slideKey = pass.key;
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

  shell::SolvedState Evaluate() const override {
    int key = 0;
    const int status = CheckSolved19(p_, key);
    if (status == kLettersSolved) return shell::SolvedState::kSolved;
    return status > 1 || key != 0 ? shell::SolvedState::kWrong : shell::SolvedState::kOpen;
  }

 private:
  ScreenLetterPainter& Painter() { return painter_; }

  // The solved test after a letter was placed or given: a wrong grid with every letter used
  // shows its errors at once and the cursor stays.
  void Judge(Pass& pass) {
    const int status = CheckSolved19(p_, pass.key);
    if (status == kLettersSolved) pass.finished = true;
    if (pass.key == shell::CMD_CHECK) pass.showErrors = true;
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
    .options = {.judgeAfterVerbs = false,
                .deleteOnSolved = false,  // the program's banner deletes the files
                .fontAfterMenu = shell::FontChoice::kFontB,
                .fontAfterConfirm = shell::FontChoice::kFontB},
};

}  // namespace playrd
