#include "playr-e/column_pick/column_pick_play.h"

#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "playr-e/column_pick/column_pick_draw.h"
#include "playr-e/column_pick/column_pick_record.h"
#include "playr-e/common/check_solved.h"
#include "playr-e/common/messages.h"
#include "playr-e/common/text_rows.h"
#include "shell/ending/solved_banner.h"

namespace playre {

namespace {

using shell::FrameContext;
using shell::Pass;

class ColumnPickEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override { return ParsePuzzle22(record, game_); }
  void ApplySave(const std::string& save) override { ApplySave22(save, game_); }
  std::string PackSave() const override { return PackSave22(game_); }

  void Draw(FrameContext& ctx) override {
    shell::SelectFontA(ctx);
    layout_ = LayoutOf22(game_);
    DrawBoard22(game_, layout_);
  }

  void ToggleCursor(FrameContext&) override { ToggleCursor22(game_, layout_); }
  bool CursorTakesInput() const override { return IsLetterSquare(game_.Grid(), game_.position); }
  // The slide keeps its own direction, so a key the solved test replaced cannot stop it.
  void Slide(FrameContext&, Pass& pass) override {
    game_.position = SlideToLetter(game_.Grid(), game_.position, pass.slideKey);
  }

  // The letter cursor; Backspace goes on as Space, and some moves go on as Left or Right so
  // that the slide carries the cursor on to a letter square.
  shell::NextKey Move(FrameContext&, Pass& pass) override {
    const CursorMove m = MoveCursorLetters(game_.Grid(), game_.position, pass.key);
    game_.position = m.position;
    pass.slideKey = m.key;
    return m.key;
  }

  shell::NextKey Letter(FrameContext& ctx, Pass& pass, char letter) override {
    if (!IsCapital(letter)) return shell::kSameKey;
    if (!game_.Offers(game_.Row(), game_.Column(), letter)) {
      ShowLetterNotAvailable(ctx);
      return shell::kSameKey;
    }
    Place(pass, letter);
    return StepRight(pass);
  }

  shell::NextKey Clear(FrameContext&, Pass& pass) override {
    if (pass.key == lib::kKeySpace) Place(pass, ' ');
    return shell::kSameKey;
  }
  shell::NextKey OtherKey(FrameContext&, Pass& pass) override {
    if (pass.key == lib::kKeyDel || pass.key == lib::kKeyIns) Place(pass, ' ');
    return shell::kSameKey;
  }

  // F8: the square's letter.
  shell::NextKey Ask(FrameContext&, Pass& pass) override {
    Place(pass, Solution(game_.position));
    return StepRight(pass);
  }

  // F7: the word under the cursor, from its first square.
  shell::NextKey Give(FrameContext&, Pass& pass) override {
    const LetterGrid grid = game_.Grid();
    game_.position = MoveCursorLetters(grid, game_.position, lib::kKeyCtrlLeft).position;
    game_.position = MoveCursorLetters(grid, game_.position, lib::kKeyCtrlRight).position;
    while (game_.position <= game_.Squares() &&
           game_.Column() <= game_.rowLength[static_cast<std::size_t>(game_.Row() - 1)] &&
           IsCapital(Solution(game_.position))) {
      Place(pass, Solution(game_.position));
      ++game_.position;
    }
    if (game_.position > game_.Squares()) game_.position = game_.Squares();
    return StepRight(pass);
  }

  // F6, confirmed: every letter square gets its letter; the same pass's solved test then
  // finds the board right.
  shell::NextKey Complete(FrameContext&, Pass& pass) override {
    for (int p = 1; p <= game_.Squares(); ++p) {
      if (!IsCapital(Solution(p))) continue;
      game_.position = p;
      Place(pass, Solution(p));
      lib::WaitTicks(1);
    }
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext&) override {
    for (int r = 1; r <= game_.rowCount; ++r) {
      for (int c = 1; c <= game_.rowWidth; ++c) {
        const char mine = RowChar(game_.player, r, c);
        if (mine != RowChar(game_.solution, r, c)) DrawAnswer22(layout_, r, c, mine, lib::colour::kLightRed);
      }
    }
  }

  shell::SolvedState Evaluate() const override {
    return CheckSolved(SolvedRule::kLetters, game_.rowCount, game_.rowWidth, game_.player, game_.solution);
  }

  void ShowEnd(FrameContext& ctx) override {
    shell::ShowSolvedBanner(ctx);
    DrawFinished();
  }
  void SolvedKey(FrameContext&) override { DrawFinished(); }

  std::string BrokenInvariant() const override {
    if (game_.position < 1 || game_.position > game_.Squares()) return "cursor off the board";
    for (int r = 1; r <= game_.rowCount; ++r) {
      for (int c = 1; c <= game_.rowWidth; ++c) {
        const char s = RowChar(game_.solution, r, c);
        const char mine = RowChar(game_.player, r, c);
        if (!IsCapital(s) && mine != s) return "a given character changed";
        if (IsCapital(s) && mine != ' ' && !IsCapital(mine)) return "a square holds no letter";
      }
    }
    return {};
  }

 private:
  char Solution(int p) const {
    return RowChar(game_.solution, (p - 1) / game_.rowWidth + 1, (p - 1) % game_.rowWidth + 1);
  }

  // A letter (or a blank) into the cursor's letter square, and its column drawn again.
  void Place(Pass& pass, char letter) {
    if (!IsCapital(Solution(game_.position))) return;
    pass.changed = true;
    SetRowChar(game_.player, game_.Row(), game_.Column(), letter);
    RedrawSquare22(game_, layout_, game_.Row(), game_.Column());
  }

  // One square on (wrapping); the pass goes on as Right, and so does the next slide.
  shell::NextKey StepRight(Pass& pass) {
    if (++game_.position > game_.Squares()) game_.position = 1;
    pass.slideKey = lib::kKeyRight;
    return lib::kKeyRight;
  }

  void DrawFinished() {
    lib::GfxSetCharAdvance(kCellWidth22 / 2);
    for (int r = 1; r <= game_.rowCount; ++r) {
      for (int c = 1; c <= game_.rowLength[static_cast<std::size_t>(r - 1)]; ++c) {
        DrawChoiceColumn22(game_, layout_, r, c, true);
      }
    }
  }

  ColumnPick game_;
  Layout22 layout_;
};

}  // namespace

const shell::EngineRow kColumnPickRow{
    .typeCodes = "22",
    .recordSize = kRecordSize22,
    .cellWidth = kCellWidth22,
    .make = &shell::MakeEngine<ColumnPickEngine>,
    .options = {.judge = shell::JudgePoint::kPassEnd, .completeInFontA = true},
};

}  // namespace playre
