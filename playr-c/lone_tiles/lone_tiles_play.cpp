#include "playr-c/lone_tiles/lone_tiles_play.h"

#include <optional>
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
  // A file that holds no game leaves the new game.
  void ApplySave(const std::string& save) override { (void)ApplyLoneTilesSave(save, game_); }
  std::string PackSave() const override { return PackLoneTilesSave(game_); }

  void Draw(FrameContext& ctx) override {
    game_.state = TurnState05::kRedraw;
    DrawScreen05(ctx, game_, shown_);
    game_.cursor = game_.startSquare;
    game_.state = TurnState05::kTurnStart;
  }

  void ToggleCursor(FrameContext&) override { ToggleCursor05(game_); }

  // Before the verbs: a movement key moves the cursor, and the slide off a shaded square goes on
  // the way the key that follows says.
  shell::NextKey Move(FrameContext&, Pass& pass) override {
    const std::optional<int> follows = MoveCursor05(game_, pass.key, game_.cursor);
    if (follows) pass.slideKey = SlideKey05(*follows);
    return follows;
  }
  bool CursorTakesInput() const override { return TakesLetter05(game_, game_.cursor); }
  void Slide(FrameContext&, Pass& pass) override { SlideCursor05(game_, pass.slideKey, game_.cursor); }

  // The cursor does not move after a placed letter.
  shell::NextKey Letter(FrameContext& ctx, Pass& pass, char letter) override {
    if (PlaceLetter05(game_, letter)) Changed(ctx, pass);
    return shell::kSameKey;
  }

  // Return validates the turn; Space (and Del) takes back the letter under the cursor.
  shell::NextKey Clear(FrameContext& ctx, Pass& pass) override {
    if (pass.key == lib::kKeySpace) {
      TakeBack(ctx, pass);
    } else if (game_.state == TurnState05::kPlacing) {
      Validate(ctx);
      pass.changed = true;
    }
    return shell::kSameKey;
  }

  shell::NextKey Ask(FrameContext& ctx, Pass& pass) override {  // Anagram
    if (game_.state != TurnState05::kTurnStart) return shell::kSameKey;
    ShuffleDraw05(game_.draw, ClockSeed05());
    ClearDrawBox05();
    Changed(ctx, pass);
    return shell::kSameKey;
  }

  shell::NextKey Give(FrameContext& ctx, Pass& pass) override {  // Scratch
    ScratchDraw05(game_);
    EndTurn(ctx);
    pass.changed = true;
    return shell::kSameKey;
  }

  // The game is over: the solved test at the end of this pass ends it.
  shell::NextKey Complete(FrameContext&, Pass& pass) override {
    EndGame05(game_);
    pass.changed = true;
    return shell::kSameKey;
  }

  // F9 erases the turn's letters; Del acts as Space.
  shell::NextKey OtherKey(FrameContext& ctx, Pass& pass) override {
    if (shell::CommandOfKey(pass.key) == shell::CMD_CHECK) {
      EraseTurn05(game_);
      Changed(ctx, pass);
    } else if (pass.key == lib::kKeyDel) {
      TakeBack(ctx, pass);
    }
    return shell::kSameKey;
  }

  // The end checks, a rule step after the common command keys: an empty draw or the last turn
  // played ends the game, which the solved test right after it then finds over.
  void EndPass(FrameContext&, Pass&) override {
    if (game_.state != TurnState05::kGameOver && EndChecks05(game_)) EndGame05(game_);
  }

  std::string BrokenInvariant() const override { return BrokenLoneTilesInvariant(game_); }

  // The game over: the player's final position must be one that play could reach. Its draw may
  // be empty by then.
  std::string UnfinishedBoard() const override {
    if (game_.state != TurnState05::kGameOver) return "the game is not over";
    const FinalPosition05& end = game_.final;
    return LoneTilesPositionFault(game_, end.grid, end.words, end.status);
  }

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
  // The changed squares and the draw drawn again.
  void Changed(FrameContext& ctx, Pass& pass) {
    DrawBoard05(ctx, game_, shown_);
    pass.changed = true;
  }

  void TakeBack(FrameContext& ctx, Pass& pass) {
    if (game_.state != TurnState05::kPlacing) return;
    if (TakeBackLetter05(game_)) Changed(ctx, pass);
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

  // The draw is refilled: shuffled, and the left half drawn again. The board as it stands is
  // the next turn's start, so validated letters stay and nothing counts as placed between turns.
  void EndTurn(FrameContext& ctx) {
    game_.turnStart = game_.grid;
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
    // The game ends by its own rules (the end checks, Complete): judged at the end of every pass.
    .options = {.judge = shell::JudgePoint::kPassEnd, .checkShowsErrors = false},
};

}  // namespace playrc
