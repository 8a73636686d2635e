/*
 * Connects the Nine Grid rules and drawing to the shell's engine calls. The shell passes keys and
 * help requests to NineGridEngine, which checks them and stores them in its one NineGrid, then
 * repaints only the squares that changed. Every accepted edit or help sets pass.changed; a refused
 * entry shows a message and leaves it unset. kNineGridRow registers the engine for type code 13
 * with its record size and cell width.
 */
#include "playr-e/nine_grid/nine_grid_play.h"

#include <span>
#include <string>
#include <vector>

#include "lib/gfx/colours.h"
#include "lib/keyboard.h"
#include "playr-e/common/check_solved.h"
#include "playr-e/common/messages.h"
#include "playr-e/nine_grid/nine_grid_draw.h"
#include "playr-e/nine_grid/nine_grid_rules.h"

namespace playre {

namespace {

using shell::FrameContext;
using shell::Pass;
namespace colour = lib::colour;

// Erase goes through the same checks as a digit; no square holds '0', so only the given-square
// test can refuse it, and Enter turns it into a blank.
constexpr char kErase = '0';

void DrawChanges(const std::vector<Change13>& changes) {
  // Blanked squares are drawn too: DrawSquare13 clears the box and then draws nothing for a blank.
  for (const Change13& c : changes) DrawSquare13(c.row, c.col, c.digit, colour::kLightGreen);
}

class NineGridEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override { return ParsePuzzle13(record, game_); }
  void ApplySave(const std::string& save) override { ApplySave13(save, game_); }
  std::string PackSave() const override { return PackSave13(game_); }

  void Draw(FrameContext& ctx) override {
    shell::SelectFontA(ctx);
    DrawBoard13(game_);
    // Tab from square 1 tests square 1 last, so the cursor opens on the first empty square after
    // it, or stays on 1 if no square is empty.
    game_.position = 1;
    game_.position = MoveCursor13(game_, lib::kKeyTab);
  }

  void ToggleCursor(FrameContext&) override { ToggleCursor13(game_.position); }
  shell::NextKey Move(FrameContext&, Pass& pass) override {
    game_.position = MoveCursor13(game_, pass.key);
    return shell::kSameKey;
  }

  shell::NextKey Letter(FrameContext& ctx, Pass& pass, char letter) override {
    // Keys outside kGridKeys are ignored and show no message.
    if (shell::KeyEnters(kGridKeys, letter)) Enter(ctx, pass, letter);
    return shell::kSameKey;
  }
  shell::NextKey Clear(FrameContext& ctx, Pass& pass) override {
    // Of the clearing keys, only space erases.
    if (pass.key == lib::kKeySpace) Enter(ctx, pass, kErase);
    return shell::kSameKey;
  }
  shell::NextKey OtherKey(FrameContext& ctx, Pass& pass) override {
    if (pass.key == lib::kKeyDel || pass.key == lib::kKeyIns) Enter(ctx, pass, kErase);
    return shell::kSameKey;
  }

  shell::NextKey Ask(FrameContext&, Pass& pass) override {
    return ShowHelped(pass, GiveNumber13(game_));
  }
  shell::NextKey Give(FrameContext&, Pass& pass) override {
    return ShowHelped(pass, GiveGroup13(game_));
  }

  // F6, confirmed: the solution's digit into every square that differs; the same pass's
  // solved test then finds the grid full.
  shell::NextKey Complete(FrameContext&, Pass& pass) override {
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        const char s = game_.solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)];
        if (game_.At(r, c) == s) continue;
        // Givens always equal the solution once ParsePuzzle13 has passed, so only the player's
        // squares are rewritten here.
        game_.player[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)] = s;
        pass.changed = true;
        DrawSquare13(r, c, s, colour::kLightGreen);
        // A two-tick pause after each square, so the squares fill one by one.
        lib::WaitTicks(2);
      }
    }
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext&) override {
    for (const auto& [r, c] : WrongSquares13(game_)) {
      // Drawn over the square without clearing its box; wrong digits are only shown, never
      // removed.
      DrawDigit13(r, c, game_.At(r, c), colour::kLightRed);
    }
  }

  shell::SolvedState Evaluate() const override {
    // Rows are stored from index 1, so subspan(1) drops the unused row 0 before the 9 by 9
    // comparison.
    return CheckSolved(SolvedRule::kFilled, 9, 9, std::span(game_.player).subspan(1),
                       std::span(game_.solution).subspan(1));
  }

  std::string BrokenInvariant() const override {
    if (game_.position < 1 || game_.position > 81) return "cursor off the grid";
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        const char d = game_.At(r, c);
        if (d != ' ' && (d < '1' || d > '9')) return "a square holds no digit";
      }
    }
    // An empty string reports that no rule is broken.
    return {};
  }

 private:
  // A digit, or the erase code '0', into the cursor square after the three checks.
  void Enter(FrameContext& ctx, Pass& pass, char d) {
    // Each refusal returns before pass.changed is set, so a refused key leaves both the pass and
    // the grid untouched.
    switch (CheckEntry13(game_, d)) {
      case EntryFault::kGiven:
        ShowMessage(ctx, {"You are currently", "located on one of the", "given squares, and it",
                          "cannot be changed.", "", "Please press any key", "to continue."});
        return;
      case EntryFault::kRowOrColumn:
        ShowMessage(ctx, {"The number entered", "is already present in", "either the current",
                          "row or column.", "", "Please press any key,", "then enter a different",
                          "number."});
        return;
      case EntryFault::kGroup:
        ShowMessage(ctx, {"The number entered", "is already present in", "the current 3 by 3",
                          "number group.", "", "Please press any key,", "then enter a different",
                          "number."});
        return;
      case EntryFault::kNone:
        break;
    }
    pass.changed = true;
    const char digit = d == kErase ? ' ' : d;
    game_.player[static_cast<std::size_t>(game_.Row())][static_cast<std::size_t>(game_.Column() - 1)] = digit;
    DrawSquare13(game_.Row(), game_.Column(), digit, colour::kLightGreen);
  }

  // The squares a help changed, drawn.
  shell::NextKey ShowHelped(Pass& pass, const std::vector<Change13>& changes) {
    DrawChanges(changes);
    // A help on a given square or an already correct one returns an empty list, which leaves the
    // pass unchanged.
    if (!changes.empty()) pass.changed = true;
    return shell::kSameKey;
  }

  NineGrid game_;
};

}  // namespace

const shell::EngineRow kNineGridRow{
    .typeCodes = "13",
    .recordSize = kRecordSize13,
    .cellWidth = kCellWidth13,
    .make = &shell::MakeEngine<NineGridEngine>,
    .options = {.foldCase = false,
                .slide = false,
                .judge = shell::JudgePoint::kPassEnd,
                .completeInFontA = true},
};

}  // namespace playre
