#include "playr-d/block_totals/block_totals_play.h"

#include "lib/gfx/colours.h"
#include "lib/keyboard.h"
#include "playr-d/block_totals/block_totals_draw.h"
#include "playr-d/block_totals/block_totals_rules.h"
#include "playr-d/grid/box_cursor.h"
#include "shell/frame/judge_pass.h"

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
  void RestoreFont(FrameContext& ctx) override { shell::SelectFontA(ctx); }

  void ToggleCursor(FrameContext&) override { ToggleCursor01(b_, layout_, cell_); }
  bool CursorTakesInput() const override { return b_.IsBox(cell_); }
  void Slide(FrameContext&, Pass& pass) override {
    SlideToBox(b_.grid, pass.slideKey, cell_, [this](int c) { return b_.IsBox(c); });
  }

  // "1" to "9", and ":" which is the blank's own code.
  void Letter(FrameContext& ctx, Pass&, char key) override {
    if (IsEntryKey01(key)) Enter(ctx, key == kBlankEntry01 ? ' ' : key);
  }
  void Clear(FrameContext& ctx, Pass& pass) override {
    if (pass.key == lib::kKeySpace) Enter(ctx, ' ');
  }

  // Alt-1 to Alt-9: pencil marks.
  void OtherKey(FrameContext& ctx, Pass& pass) override {
    if (pass.key > lib::kKeyAlt1 || pass.key < lib::kKeyAlt9 || !b_.IsBox(cell_)) return;
    ToggleMark01(b_, cell_, -pass.key - 119);
    EraseCell01(b_, layout_, cell_);
    DrawMarks01(ctx, b_, layout_, cell_);
  }

  void Ask(FrameContext&, Pass&) override {
    if (AskNumber01(b_, cell_)) Redraw(cell_);
  }

  void Give(FrameContext&, Pass& pass) override {
    bool found = false;
    for (int c : GiveAnswer01(b_, cell_, found)) Redraw(c);
    if (found) pass.key = lib::kKeyReturn;  // on to the first box of the next group
  }

  void Complete(FrameContext& ctx, Pass&) override {
    shell::SelectFontA(ctx);
    for (int c : Complete01(b_)) {
      Redraw(c);
      lib::WaitTicks(kCompletePause);
    }
  }

  void ShowErrors(FrameContext&) override {
    for (int c : WrongBoxes01(b_)) DrawDigit01(b_, layout_, c, b_.Player(c), lib::colour::kLightRed);
  }

  // Tab and Shift-Tab are the next and previous empty box; then the solved test, which shows
  // the errors of a full grid after every key.
  void EndPass(FrameContext&, Pass& pass) override {
    if (pass.key == lib::kKeyTab) pass.key = lib::kKeyAltRight;
    if (pass.key == lib::kKeyShiftTab) pass.key = lib::kKeyAltLeft;
    pass.key = MoveCursorByBox(b_.grid, GridFamily::kBlockTotals, pass.key, cell_);
    MoveCursorByWord(b_.grid, pass.key, cell_,
                     {.isBox = [this](int c) { return b_.IsBox(c); },
                      .isEmptyBox = [this](int c) { return b_.IsEmptyBox(c); },
                      .words = b_.groups,
                      .status = b_.groupStatus});
    pass.slideKey = pass.key;
    shell::TakeSolvedState(Evaluate01(b_), pass);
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
  void Enter(FrameContext& ctx, char digit) {
    if (!b_.IsBox(cell_)) return;
    EnterDigit01(b_, cell_, digit);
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
    .options = {.foldCase = false,  // digits only
                .judgeAfterVerbs = false,
                .deleteOnSolved = false,  // the program's banner deletes the files
                .fontAfterMenu = shell::FontChoice::kFontA,
                .fontAfterConfirm = shell::FontChoice::kFontA},
};

}  // namespace playrd
