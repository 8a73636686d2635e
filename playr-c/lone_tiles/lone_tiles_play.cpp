#include "playr-c/lone_tiles/lone_tiles_play.h"

#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-c/lone_tiles/lone_tiles_draw.h"
#include "playr-c/lone_tiles/lone_tiles_rules.h"
#include "shell/dialogs/message_box.h"
#include "shell/frame/command_codes.h"

namespace playrc {

std::uint32_t ClockSeed05() {
  const platform::TimeOfDay t = platform::machine().TimeNow();
  return static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths);
}

namespace {

using shell::FrameContext;
using shell::Pass;

// The message box lines of a refused turn; empty for none.
std::vector<std::string> RefusalLines(Refusal05 refusal, char spacer) {
  std::vector<std::string> lines;
  switch (refusal) {
    case Refusal05::kNoLine:
      lines = {"All letters entered", "during a single turn", "must be in either the", "same row or column."};
      break;
    case Refusal05::kNoTouch:
      lines = {"At the end of a turn,", "all letters must", "touch at least one", "other letter."};
      break;
    case Refusal05::kIsSpace:
      lines = {"Spaces within words", "are not allowed."};
      break;
    case Refusal05::kSmallFirst:
      lines = {"The first word must", "be at least two", "letters in length."};
      break;
    case Refusal05::kStartFirst:
      lines = {"The first word must", "either begin or end on", "the starting square."};
      break;
    default:
      return {};
  }
  lines.insert(lines.begin(), std::string());  // element 0 is not shown
  lines.push_back(std::string(1, spacer));
  lines.push_back("Please press any key");
  lines.push_back("to continue.");
  return lines;
}

class LoneTilesEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override { return ParseLoneTiles(record, game_); }
  void ApplySave(const std::string& save) override { ApplyLoneTilesSave(save, game_); }
  std::string PackSave() const override { return PackLoneTilesSave(game_); }

  void Draw(FrameContext& ctx) override {
    game_.state = TurnState05::kRedraw;
    DrawScreen05(ctx, game_, shown_);
    game_.cursor = game_.startSquare;
    game_.state = TurnState05::kTurnStart;
  }

  void ToggleCursor(FrameContext&) override { ToggleCursor05(game_); }

  // At the start of a turn the grid becomes permanent: validated letters stay.
  void BeginPass(FrameContext&, Pass&) override {
    if (game_.state == TurnState05::kTurnStart) game_.turnStart = game_.grid;
  }

  void MoveCursor(FrameContext&, Pass& pass) override {
    int key = pass.key;
    MoveCursor05(game_, key, game_.cursor);
    if (key != pass.key || IsMovement(pass.key)) pass.slideKey = SlideKey05(key);
  }
  bool CursorTakesInput() const override { return TakesLetter05(game_, game_.cursor); }
  void Slide(FrameContext&, Pass& pass) override { SlideCursor05(game_, pass.slideKey, game_.cursor); }

  void Letter(FrameContext& ctx, Pass&, char letter) override {
    if (PlaceLetter05(game_, letter)) DrawBoard05(ctx, game_, shown_);
  }

  // Return validates the turn; Space (and Del) takes back the letter under the cursor.
  void Clear(FrameContext& ctx, Pass& pass) override {
    if (pass.key == lib::kKeySpace) {
      TakeBack(ctx);
    } else if (game_.state == TurnState05::kPlacing) {
      Validate(ctx);
    }
  }

  void Ask(FrameContext& ctx, Pass&) override {  // Anagram
    if (game_.state != TurnState05::kTurnStart) return;
    ShuffleDraw05(game_.draw, ClockSeed05());
    ClearDrawBox05();
    DrawBoard05(ctx, game_, shown_);
  }

  void Give(FrameContext& ctx, Pass&) override {  // Scratch
    ScratchDraw05(game_);
    EndTurn(ctx);
  }

  void Complete(FrameContext&, Pass& pass) override {
    EndGame05(game_);
    pass.finished = true;
  }

  // F9 erases the turn's letters; Del acts as Space.
  void OtherKey(FrameContext& ctx, Pass& pass) override {
    if (shell::CommandOfKey(pass.key) == shell::CMD_CHECK) {
      EraseTurn05(game_);
      DrawBoard05(ctx, game_, shown_);
    } else if (pass.key == lib::kKeyDel) {
      TakeBack(ctx);
    }
  }

  // The end checks, after the common command keys.
  void EndPass(FrameContext&, Pass& pass) override {
    if (game_.state != TurnState05::kGameOver && EndChecks05(game_)) {
      EndGame05(game_);
      pass.finished = true;
    }
  }

  std::string BrokenInvariant() const override { return BrokenLoneTilesInvariant(game_); }

  shell::SolvedState Evaluate() const override {
    return game_.state == TurnState05::kGameOver ? shell::SolvedState::kSolved : shell::SolvedState::kOpen;
  }

  void ShowEnd(FrameContext& ctx) override { Toggle(ctx); }

  void SolvedKey(FrameContext& ctx) override {
    if (ctx.key != lib::kKeyPgUp && ctx.key != lib::kKeyPgDn) return;
    ClearWordPanel05();
    Toggle(ctx);
  }

 private:
  static bool IsMovement(int key) {
    switch (key) {
      case lib::kKeyUp: case lib::kKeyDown: case lib::kKeyLeft: case lib::kKeyRight:
      case lib::kKeyBackspace: case lib::kKeyHome: case lib::kKeyEnd: case lib::kKeyCtrlLeft:
      case lib::kKeyCtrlRight: case lib::kKeyCtrlUp: case lib::kKeyCtrlDown:
      case lib::kKeyCtrlHome: case lib::kKeyCtrlEnd:
        return true;
      default:
        return false;
    }
  }

  void TakeBack(FrameContext& ctx) {
    if (game_.state != TurnState05::kPlacing) return;
    if (TakeBackLetter05(game_)) DrawBoard05(ctx, game_, shown_);
  }

  void Validate(FrameContext& ctx) {
    const Placement05 placement = CheckPlacement05(game_);
    if (placement.refusal == Refusal05::kNone) {
      AcceptPlacement05(game_, placement);
      RefillDraw05(game_, false);
      EndTurn(ctx);
      return;
    }
    std::vector<std::string> lines = RefusalLines(placement.refusal, ctx.program->messageSpacer);
    if (!lines.empty()) {
      int key = 0;
      shell::ShowMessageBox(lines, key);
    }
    EraseTurn05(game_);
    if (placement.refusal == Refusal05::kSmallFirst || placement.refusal == Refusal05::kStartFirst) {
      game_.cursor = game_.startSquare;
    }
    DrawBoard05(ctx, game_, shown_);
  }

  // The draw is refilled: shuffled, and the left half drawn again.
  void EndTurn(FrameContext& ctx) {
    game_.state = TurnState05::kRedraw;
    ShuffleDraw05(game_.draw, ClockSeed05());
    DrawBoard05(ctx, game_, shown_);
    game_.state = TurnState05::kTurnStart;
  }

  void Toggle(FrameContext& ctx) {
    ToggleSolution05(game_);
    game_.state = TurnState05::kRedraw;
    DrawBoard05(ctx, game_, shown_);
    game_.state = TurnState05::kGameOver;
    DrawEndBar05(ctx, game_);
  }

  LoneTiles game_;
  std::vector<std::string> shown_;
};

}  // namespace

const shell::EngineRow kLoneTilesRow{
    .typeCodes = "05 24",
    .recordSize = kRecordSize05,
    .cellWidth = 40,
    .make = &shell::MakeEngine<LoneTilesEngine>,
    .options = {.judgeAfterVerbs = false, .checkShowsErrors = false},
};

}  // namespace playrc
