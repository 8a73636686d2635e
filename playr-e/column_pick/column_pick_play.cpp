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
#include "shell/frame/judge_pass.h"
#include "shell/frame/solved_banner.h"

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

  void MoveCursor(FrameContext&, Pass& pass) override {
    const CursorMove m = MoveCursorLetters(game_.Grid(), game_.position, pass.key);
    game_.position = m.position;
    pass.key = m.key;
    pass.slideKey = m.key;
  }

  void Letter(FrameContext& ctx, Pass& pass, char letter) override {
    if (!IsCapital(letter)) return;
    if (game_.CandidatesAt(game_.Row(), game_.Column()).find(letter) == std::string::npos) {
      ShowLetterNotAvailable(ctx);
      return;
    }
    Place(letter);
    StepRight(pass);
  }

  void Clear(FrameContext&, Pass& pass) override {
    if (pass.key == lib::kKeySpace) Place(' ');
  }
  void OtherKey(FrameContext&, Pass& pass) override {
    if (pass.key == lib::kKeyDel || pass.key == lib::kKeyIns) Place(' ');
  }

  // F8: the square's letter.
  void Ask(FrameContext&, Pass& pass) override {
    Place(Solution(game_.position));
    StepRight(pass);
  }

  // F7: the word under the cursor, from its first square.
  void Give(FrameContext&, Pass& pass) override {
    const LetterGrid grid = game_.Grid();
    game_.position = MoveCursorLetters(grid, game_.position, lib::kKeyCtrlLeft).position;
    game_.position = MoveCursorLetters(grid, game_.position, lib::kKeyCtrlRight).position;
    while (game_.position <= game_.Squares() &&
           game_.Column() <= game_.rowLength[static_cast<std::size_t>(game_.Row() - 1)] &&
           IsCapital(Solution(game_.position))) {
      Place(Solution(game_.position));
      ++game_.position;
    }
    if (game_.position > game_.Squares()) game_.position = game_.Squares();
    StepRight(pass);
  }

  void Complete(FrameContext& ctx, Pass&) override {
    shell::SelectFontA(ctx);
    for (int p = 1; p <= game_.Squares(); ++p) {
      if (!IsCapital(Solution(p))) continue;
      game_.position = p;
      Place(Solution(p));
      lib::WaitTicks(1);
    }
  }

  void ShowErrors(FrameContext&) override {
    for (int r = 1; r <= game_.rowCount; ++r) {
      for (int c = 1; c <= game_.rowWidth; ++c) {
        const char mine = RowChar(game_.player, r, c);
        if (mine != RowChar(game_.solution, r, c)) DrawAnswer22(layout_, r, c, mine, lib::colour::kLightRed);
      }
    }
  }

  void EndPass(FrameContext&, Pass& pass) override { shell::JudgeAtPassEnd(*this, pass); }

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
  void Place(char letter) {
    if (!IsCapital(Solution(game_.position))) return;
    SetRowChar(game_.player, game_.Row(), game_.Column(), letter);
    RedrawSquare22(game_, layout_, game_.Row(), game_.Column());
  }

  void StepRight(Pass& pass) {
    if (++game_.position > game_.Squares()) game_.position = 1;
    pass.key = lib::kKeyRight;
    pass.slideKey = lib::kKeyRight;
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
    .options = {.judgeAfterVerbs = false},
};

}  // namespace playre
