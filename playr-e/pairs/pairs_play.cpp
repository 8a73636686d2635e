#include "playr-e/pairs/pairs_play.h"

#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "playr-e/common/check_solved.h"
#include "playr-e/common/messages.h"
#include "playr-e/common/text_rows.h"
#include "playr-e/pairs/pairs_draw.h"
#include "playr-e/pairs/pairs_record.h"
#include "playr-e/pairs/pairs_rules.h"
#include "shell/ending/solved_banner.h"
#include "shell/stored/square_keys.h"

namespace playre {

namespace {

using shell::FrameContext;
using shell::NextKey;
using shell::Pass;
namespace colour = lib::colour;

// The board is drawn in two fonts: middle letters in FontA, word letters and the pools in
// FontB. FontB is the engine's font between draws (help entries are drawn in it too).
class PairsEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override { return ParsePuzzle20(record, game_); }
  void ApplySave(const std::string& save) override { ApplySave20(save, game_); }
  std::string PackSave() const override { return PackSave20(game_); }

  void Draw(FrameContext& ctx) override {
    layout_ = LayoutOf20(game_);
    ctx.cellWidth = layout_.squareWidth;
    shell::SelectFontA(ctx);
    lib::GfxSetColor(colour::kBlue);
    lib::GfxFillBox(0, 33, 1023, 767, lib::rop::kSet);
    DrawBoardLetters20(game_, layout_, true);
    shell::SelectFontB(ctx);
    DrawBoardLetters20(game_, layout_, false);
    DrawPools20(game_, layout_, colour::kBlack, colour::kWhite);
    game_.position = MoveCursorLetters(game_.Grid(), 1, lib::kKeyTab).position;
  }

  void ToggleCursor(FrameContext&) override {
    const PairSquare at = CursorSquare(game_);
    if (IsMiddle(game_, at.col)) {
      ToggleMiddleBox20(layout_, at.row, at.col);
    } else {
      ToggleWordBox20(layout_, at.row, at.col);
    }
  }

  bool CursorTakesInput() const override { return IsLetterSquare(game_.Grid(), game_.position); }
  // The slide keeps its own direction (Right where the key gives none), so it always ends on
  // a letter square within one circle.
  void Slide(FrameContext&, Pass& pass) override {
    game_.position = SlideToLetter(game_.Grid(), game_.position, pass.slideKey);
  }

  // The cursor keys; Return moves as Right. Backspace steps back to the previous letter square
  // and keeps its key, so that OtherKey empties that square without moving on.
  NextKey Move(FrameContext&, Pass& pass) override {
    const int key = pass.key == lib::kKeyReturn ? lib::kKeyRight : pass.key;
    const CursorMove m = MoveCursorLetters(game_.Grid(), game_.position, key);
    game_.position = m.position;
    pass.slideKey = m.key;
    if (key == lib::kKeyBackspace) return shell::kSameKey;
    return m.key;
  }

  NextKey Letter(FrameContext& ctx, Pass& pass, char letter) override {
    if (!shell::KeyEnters(shell::kLetterKeys, letter)) return shell::kSameKey;
    return Apply(ctx, pass, EnterLetter(game_, letter));
  }

  // Only a typed Space comes here (Return became Right): erase and move on.
  NextKey Clear(FrameContext& ctx, Pass& pass) override {
    return Apply(ctx, pass, EraseAndMoveOn(game_));
  }

  NextKey OtherKey(FrameContext& ctx, Pass& pass) override {
    switch (pass.key) {
      case lib::kKeyIns:
        return Apply(ctx, pass, InsertBlank(game_));
      case lib::kKeyDel:
        return Apply(ctx, pass, DeleteLetter(game_));
      case lib::kKeyBackspace:
        return Apply(ctx, pass, EraseSquare(game_));
      default:
        return shell::kSameKey;
    }
  }

  NextKey Ask(FrameContext& ctx, Pass& pass) override {
    return Apply(ctx, pass, GiveCurrentLetter(game_));
  }

  NextKey Give(FrameContext& ctx, Pass& pass) override {
    return Apply(ctx, pass, GiveWordPair(game_));
  }

  // Every word pair given, the left middles top to bottom, then the right ones.
  NextKey Complete(FrameContext& ctx, Pass& pass) override {
    for (int middle : {game_.leftMiddle, game_.rightMiddle}) {
      for (int r = 1; r <= game_.rowCount; ++r) {
        game_.position = (r - 1) * game_.rowWidth + middle;
        Apply(ctx, pass, GiveWordPair(game_));
        lib::WaitTicks(6);
      }
    }
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext& ctx) override {
    for (bool middles : {true, false}) {
      if (middles) shell::SelectFontA(ctx); else shell::SelectFontB(ctx);
      for (int r = 1; r <= game_.rowCount; ++r) {
        for (int c = 1; c <= game_.rowWidth; ++c) {
          const char mine = RowChar(game_.player, r, c);
          if (IsMiddle(game_, c) == middles && mine != RowChar(game_.solution, r, c)) {
            DrawLetter20(layout_, r, c, mine, middles, colour::kLightRed);
          }
        }
      }
    }
  }

  shell::SolvedState Evaluate() const override {
    return CheckSolved(SolvedRule::kLetters, game_.rowCount, game_.rowWidth, game_.player,
                       game_.solution);
  }

  void ShowEnd(FrameContext& ctx) override {
    shell::ShowSolvedBanner(ctx);
    shell::SelectFontB(ctx);
    DrawPools20(game_, layout_, colour::kDarkGrey, colour::kDarkGrey);
  }

  std::string BrokenInvariant() const override {
    if (game_.position < 1 || game_.position > game_.Squares()) return "cursor off the board";
    return BrokenPools20(game_);
  }

 private:
  // Shows what a rule did; the pass goes on as Right where the rule moved the cursor on.
  NextKey Apply(FrameContext& ctx, Pass& pass, const PairsChanges& changes) {
    if (changes.refused) ShowLetterNotAvailable(ctx);  // the box gives the drawing state back
    if (!changes.Empty()) pass.changed = true;
    Redraw(ctx, changes);
    if (!changes.movesOn) return shell::kSameKey;
    pass.slideKey = lib::kKeyRight;
    return lib::kKeyRight;
  }

  // Word squares and pool slots in FontB, then the middle squares in FontA.
  void Redraw(FrameContext& ctx, const PairsChanges& changes) {
    if (!changes.words.empty() || !changes.slots.empty()) {
      shell::SelectFontB(ctx);
      for (const PairSquare& s : changes.words) {
        DrawWordSquare20(game_, layout_, s.row, s.col, colour::kLightGreen);
      }
      for (const PoolSlot& s : changes.slots) {
        const bool inUse = game_.poolState[static_cast<std::size_t>(s.pool - 1)]
                                          [static_cast<std::size_t>(s.slot - 1)] == ' ';
        DrawPoolLetter20(game_, layout_, s.pool, s.slot, inUse ? colour::kBlack : colour::kWhite);
      }
    }
    if (!changes.middles.empty()) {
      shell::SelectFontA(ctx);
      for (const PairSquare& s : changes.middles) {
        DrawMiddleSquare20(game_, layout_, s.row, s.col, colour::kLightCyan);
      }
      shell::SelectFontB(ctx);  // the engine's font again
    }
  }

  Pairs game_;
  Layout20 layout_;
};

}  // namespace

// Letters come folded to capitals. The cursor moves before the verbs (Backspace steps back
// before its square is emptied). The board is judged at the end of every pass, so a full but
// wrong board shows its errors after any key, a cursor key too.
const shell::EngineRow kPairsRow{
    .typeCodes = "20 21",
    .recordSize = kRecordSize20,
    .cellWidth = 24,
    .make = &shell::MakeEngine<PairsEngine>,
    .options = {.move = shell::MovePoint::kBeforeVerbs,
                .judge = shell::JudgePoint::kPassEnd,
                .completeInFontA = true},
};

}  // namespace playre
