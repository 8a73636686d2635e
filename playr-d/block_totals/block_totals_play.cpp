#include "playr-d/block_totals/block_totals_play.h"

#include "lib/gfx/colours.h"
#include "lib/keyboard.h"
#include "playr-d/block_totals/block_totals_draw.h"
#include "playr-d/block_totals/block_totals_rules.h"
#include "playr-d/grid/box_cursor.h"
#include "shell/context/run_fonts.h"

namespace playrd {

namespace {

using shell::FrameContext;
using shell::Pass;

constexpr int kCompletePause = 1;

class BlockTotalsEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override {
    if (!ParseBlockTotals(record, b_)) return false;
    layout_ = LayOut01(b_.grid.rows, b_.grid.cols);
    return true;
  }
  void ApplySave(const std::string& save) override { ApplyBlockTotalsSave(save, b_); }
  std::string PackSave() const override { return PackBlockTotalsSave(b_); }

  void Draw(FrameContext& ctx) override { DrawBoard01(ctx, b_, layout_); }

  void ToggleCursor(FrameContext&) override { ToggleCursor01(b_, layout_, cell_); }
  bool CursorTakesInput() const override { return b_.IsBox(cell_); }
  void Slide(FrameContext&, Pass& pass) override {
    SlideToBox(b_.grid, pass.slideKey, cell_, [this](int c) { return b_.IsBox(c); });
  }

  // "1" to "9", and ":" which is the blank's own code.
  shell::NextKey Letter(FrameContext& ctx, Pass& pass, char key) override {
    if (IsEntryKey01(key)) Enter(ctx, pass, key == kBlankEntry01 ? ' ' : key);
    return shell::kSameKey;
  }
  shell::NextKey Clear(FrameContext& ctx, Pass& pass) override {
    if (pass.key == lib::kKeySpace) Enter(ctx, pass, ' ');
    return shell::kSameKey;
  }

  // Alt-1 to Alt-9: pencil marks.
  shell::NextKey OtherKey(FrameContext& ctx, Pass& pass) override {
    if (pass.key <= lib::kKeyAlt1 && pass.key >= lib::kKeyAlt9 && b_.IsBox(cell_)) {
      ToggleMark01(b_, cell_, -pass.key - 119);
      EraseCell01(b_, layout_, cell_);
      DrawMarks01(ctx, b_, layout_, cell_);
      pass.changed = true;
    }
    return shell::kSameKey;
  }

  shell::NextKey Ask(FrameContext&, Pass& pass) override {
    if (AskNumber01(b_, cell_)) {
      Redraw(cell_);
      pass.changed = true;
    }
    return shell::kSameKey;
  }

  shell::NextKey Give(FrameContext&, Pass& pass) override {
    bool found = false;
    for (int c : GiveAnswer01(b_, cell_, found)) {
      Redraw(c);
      pass.changed = true;
    }
    if (found) return lib::kKeyReturn;  // on to the first box of the next group
    return shell::kSameKey;
  }

  // After "Are you sure ?" (in FontA): every wrong box takes its digit; the solved test of this
  // pass ends the game.
  shell::NextKey Complete(FrameContext&, Pass& pass) override {
    for (int c : Complete01(b_)) {
      Redraw(c);
      pass.changed = true;
      lib::WaitTicks(kCompletePause);
    }
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext&) override {
    for (int c : WrongBoxes01(b_)) DrawDigit01(b_, layout_, c, b_.Player(c), lib::colour::kLightRed);
  }

  // After the common keys, with the key the verbs left (Give's Return moves on to the next group).
  shell::NextKey Move(FrameContext&, Pass& pass) override {
    pass.slideKey = MoveCursor01(b_, pass.key, cell_);
    return pass.slideKey;
  }

  std::string BrokenInvariant() const override {
    if (!b_.grid.Holds(cell_)) return "cursor off the grid";
    for (int k = 1; k <= b_.grid.Cells(); ++k) {
      const char c = b_.Player(k);
      if (c != ' ' && (!b_.IsBox(k) || c < '1' || c > '9')) return "a cell holds what it cannot";
      const std::string& m = b_.Marks(k);
      if (m.size() != kMarks) return "pencil marks of the wrong width";
      for (int d = 1; d <= kMarks; ++d) {
        const char x = m[static_cast<std::size_t>(d - 1)];
        if (x != ' ' && x != '0' + d) return "a pencil mark out of its place";
      }
    }
    return {};
  }

  shell::SolvedState Evaluate() const override { return Evaluate01(b_); }

 private:
  void Enter(FrameContext& ctx, Pass& pass, char digit) {
    if (!b_.IsBox(cell_)) return;
    EnterDigit01(b_, cell_, digit);
    pass.changed = true;
    EraseCell01(b_, layout_, cell_);
    if (digit != ' ') DrawDigit01(b_, layout_, cell_, digit, lib::colour::kLightGreen);
    shell::SelectFontA(ctx);
  }

  // A box that took the solution: erased (its marks stay stored) and the digit drawn.
  void Redraw(int cell) {
    EraseCell01(b_, layout_, cell);
    DrawDigit01(b_, layout_, cell, b_.Player(cell), lib::colour::kLightGreen);
  }

  BlockTotals b_;
  Layout01 layout_;
  int cell_ = 1;
};

}  // namespace

const shell::EngineRow kBlockTotalsRow{
    .typeCodes = "01",
    .recordSize = kRecordSize01,
    .cellWidth = kCellWidth01,
    .make = &shell::MakeEngine<BlockTotalsEngine>,
    // The cursor moves after the common keys and the solved test closes every pass, so a full
    // grid shows its errors after every key.
    .options = {.foldCase = false,  // digits only
                .move = shell::MovePoint::kAfterCommonKeys,
                .judge = shell::JudgePoint::kPassEnd,
                .completeInFontA = true},
};

}  // namespace playrd
