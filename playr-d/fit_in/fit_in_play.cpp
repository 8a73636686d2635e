#include "playr-d/fit_in/fit_in_play.h"

#include "lib/gfx/colours.h"
#include "lib/keyboard.h"
#include "playr-d/fit_in/fit_in_draw.h"
#include "playr-d/fit_in/fit_in_messages.h"
#include "playr-d/fit_in/fit_in_placed.h"
#include "playr-d/fit_in/two_panel_draw.h"
#include "playr-d/grid/box_cursor.h"

namespace playrd {

namespace {

using shell::FrameContext;
using shell::Pass;

constexpr int kCompletePause = 2;

class FitInEngine final : public shell::Engine {
 public:
  explicit FitInEngine(const FrameContext& ctx) : digits_(ctx.typeCode == "04") {}

  bool Parse(const std::string& record) override {
    if (!ParseFitIn(record, digits_, p_)) return false;
    screen_ = LayOutFitIn(p_);
    return true;
  }
  void ApplySave(const std::string& save) override { ApplyFitInSave(save, p_); }
  std::string PackSave() const override { return PackFitInSave(p_); }

  void Draw(FrameContext& ctx) override { DrawFitInBoard(ctx, p_, screen_); }

  void ToggleCursor(FrameContext&) override {
    ToggleBoxCursor(screen_.grid, p_.grid.RowOf(cell_), p_.grid.ColOf(cell_));
  }
  bool CursorTakesInput() const override { return p_.IsBox(cell_); }
  void Slide(FrameContext&, Pass& pass) override {
    SlideToBox(p_.grid, pass.slideKey, cell_, [this](int c) { return p_.IsBox(c); });
  }

  shell::NextKey Letter(FrameContext& ctx, Pass& pass, char letter) override {
    if (p_.IsEntry(letter)) Enter(ctx, pass, letter);
    return shell::kSameKey;
  }
  // Space is the entry of a blank; Return only moves on (after the common keys).
  shell::NextKey Clear(FrameContext& ctx, Pass& pass) override {
    if (pass.key == lib::kKeySpace) Enter(ctx, pass, ' ');
    return shell::kSameKey;
  }

  shell::NextKey Ask(FrameContext& ctx, Pass&) override {
    AskWordMatches02(p_, cell_, matchMode_);
    RedrawWordList02(ctx, p_, screen_);
    return shell::kSameKey;
  }

  shell::NextKey Give(FrameContext& ctx, Pass& pass) override {
    bool found = false;
    DrawPlacedBoxes02(p_, screen_, GiveAnswer02(p_, cell_, found));
    RedrawWordList02(ctx, p_, screen_);
    if (!found) return shell::kSameKey;
    pass.changed = true;
    return lib::kKeyReturn;  // on to the next word not placed
  }

  // Every word placed in list order, with a pause after each until the last; the grid then
  // holds the answer and the solved test of this pass ends the game.
  shell::NextKey Complete(FrameContext& ctx, Pass& pass) override {
    for (int n = 0; n < p_.WordCount(); ++n) {
      DrawPlacedBoxes02(p_, screen_, PlaceWord02(p_, n));
      RedrawWordList02(ctx, p_, screen_);
      if (AllPlaced02(p_)) break;
      lib::WaitTicks(kCompletePause);
    }
    pass.changed = true;
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext&) override { DrawErrors02(p_, screen_); }

  // After the common keys, with the key the verbs left (Give's Return moves on to the next word).
  shell::NextKey Move(FrameContext&, Pass& pass) override {
    pass.slideKey = MoveCursor02(p_, pass.key, cell_);
    return pass.slideKey;
  }

  // Match mode goes off after a pass that leaves no word marked.
  void EndPass(FrameContext&, Pass&) override {
    if (NoneMarked02(p_)) matchMode_ = false;
  }

  std::string BrokenInvariant() const override {
    if (!p_.grid.Holds(cell_)) return "cursor off the grid";
    for (int k = 1; k <= p_.grid.Cells(); ++k) {
      const char c = p_.Player(k);
      if (c != ' ' && (!p_.IsBox(k) || (!p_.IsEntry(c) && c != p_.Solution(k)))) {
        return "a cell holds what it cannot";
      }
    }
    const std::vector<int> runs = PlaceWords02(p_).runOfWord;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if ((p_.status[i] == kWordPlaced) != (runs[i] >= 0)) return "a word's status is not what the grid holds";
    }
    return {};
  }

  // Words of equal length may stand swapped, so only the boxes are asked, not the answer.
  std::string UnfinishedBoard() const override {
    return RowsWithEmptyBox02(p_) == 0 ? std::string() : "a box is empty";
  }

  shell::SolvedState Evaluate() const override {
    if (AllPlaced02(p_)) return shell::SolvedState::kSolved;
    return RowsWithEmptyBox02(p_) == 0 ? shell::SolvedState::kWrong : shell::SolvedState::kOpen;
  }

 private:
  void Enter(FrameContext& ctx, Pass& pass, char entry) {
    if (!p_.IsBox(cell_)) return;
    const int row = p_.grid.RowOf(cell_);
    const int col = p_.grid.ColOf(cell_);
    const EntryOutcome out = EnterCharacter02(p_, cell_, entry);
    if (out.erased) EraseBox(screen_.grid, row, col);
    if (entry != ' ') DrawBoxCharacter(screen_.grid, row, col, entry, lib::colour::kLightGreen);
    pass.changed = true;
    Tell(ctx, out.across);
    if (out.solved) return;  // the down check placed the last word: no message, straight to the end
    Tell(ctx, out.down);
    if (out.listChanged) RedrawWordList02(ctx, p_, screen_);
  }

  static void Tell(FrameContext& ctx, WordCheck check) {
    if (check == WordCheck::kRepeated) ShowWordRepeated(ctx);
    if (check == WordCheck::kNotInList) ShowWordNotInList(ctx);
  }

  bool digits_;
  FitInPuzzle p_;
  FitInScreen screen_;
  int cell_ = 1;
  bool matchMode_ = false;
};

}  // namespace

const shell::EngineRow kFitInRow{
    .typeCodes = "02 04",
    .recordSize = kRecordSize02,
    .cellWidth = kBoxWidth02,
    .make = &shell::MakeEngine<FitInEngine>,
    // The cursor moves after the common keys; the solved test closes every pass (every word
    // placed ends the game, a full grid shows its errors after every key).
    .options = {.move = shell::MovePoint::kAfterCommonKeys,
                .judge = shell::JudgePoint::kPassEnd,
                .completeInFontA = true},
};

}  // namespace playrd
