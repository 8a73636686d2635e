#include "playr-b/step_scrambles/step_scrambles_play.h"

#include <string>

#include "shell/ending/solved_banner.h"

namespace playrb {

namespace {

using shell::FrameContext;
using shell::Pass;

// The engine's state: rebuilt from the puzzle's files at every load.
struct StepScrambles {
  Board06 board;
  Layout06 layout;
  Drawn06 drawn;
  Cursor06 cursor;
  bool clueRedraw = false;  // the clue colours may have changed: redraw outside edit mode
  bool answersGiven = false;  // Give or Complete in this pass: judged even in edit mode
  bool cursorOn = false;
};

class StepScramblesEngine final : public shell::Engine {
 public:
  // The saved-game head lasts the whole run: the last one a .SAV brought in goes into every
  // save, of this puzzle or the next.
  explicit StepScramblesEngine(const FrameContext& ctx) : runHead_(ctx.runMemory) {}

  bool Parse(const std::string& record) override {
    return ParsePuzzle06(record, g_.board) == RecordFault06::kNone;
  }
  void ApplySave(const std::string& save) override { runHead_ = ApplySave06(save, g_.board); }
  std::string PackSave() const override { return PackSave06(g_.board); }

  void Draw(FrameContext& ctx) override {
    ctx.runMemory = runHead_;
    g_.board.head = runHead_;
    shell::SelectFontB(ctx);
    g_.layout = MakeLayout06(g_.board);
    g_.drawn.clear();
    g_.cursor = Cursor06{};
    g_.clueRedraw = false;
    g_.answersGiven = false;
    DrawFrame06(g_.board, g_.layout);
    DrawBoard06(g_.board, g_.layout, false, g_.drawn);
    DrawClueList06(g_.board, ctx.fontA, ctx.fontB);
  }

  void ToggleCursor(FrameContext&) override {
    g_.cursorOn = !g_.cursorOn;
    ToggleCursor06(g_.layout, g_.cursor, g_.cursorOn);
  }

  // The engine's own keys in its order: key rewriting, letter entry, then the movement and
  // editing keys of the two modes. What is left of the key goes on to the commands.
  shell::NextKey Move(FrameContext&, Pass& pass) override {
    g_.answersGiven = false;  // a new pass: what a help placed was judged in the last one
    const KeyResult06 r = ApplyKey06(g_.board, g_.cursor, pass.key);
    if (r.redraw) Redraw();
    if (r.editEnded) g_.clueRedraw = true;
    return r.key;
  }

  shell::NextKey Ask(FrameContext&, Pass& pass) override {
    if (!AnagramAnswer06(g_.board, g_.cursor.word)) return shell::kSameKey;
    Redraw();
    g_.clueRedraw = true;
    pass.changed = true;
    return shell::kSameKey;
  }

  shell::NextKey Give(FrameContext& ctx, Pass& pass) override {
    g_.clueRedraw = true;
    g_.board.entries[g_.cursor.word] = g_.board.answers[g_.cursor.word];
    Redraw();
    DrawClueList06(g_.board, ctx.fontA, ctx.fontB);
    g_.answersGiven = true;
    pass.changed = true;
    return shell::kSameKey;
  }

  shell::NextKey Complete(FrameContext& ctx, Pass& pass) override {
    for (int k = 1; k <= g_.board.Words(); ++k) g_.board.entries[k] = g_.board.answers[k];
    Redraw();
    DrawClueList06(g_.board, ctx.fontA, ctx.fontB);
    g_.answersGiven = true;
    pass.changed = true;
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext&) override { ShowErrors06(g_.board, g_.layout); }

  // The clue colours follow the entries only outside edit mode.
  void EndPass(FrameContext& ctx, Pass&) override {
    if (g_.cursor.Editing() || !g_.clueRedraw) return;
    DrawClueList06(g_.board, ctx.fontA, ctx.fontB);
    g_.clueRedraw = false;
  }

  // Outside edit mode, and in a pass whose Give or Complete placed answers also in it.
  shell::SolvedState Evaluate() const override {
    if (g_.cursor.Editing() && !g_.answersGiven) return shell::SolvedState::kOpen;
    return Evaluate06(g_.board);
  }

  void ShowEnd(FrameContext& ctx) override {
    shell::SelectFontA(ctx);  // the banner is drawn in FontA
    shell::ShowSolvedBanner(ctx);
  }

  std::string BrokenInvariant() const override {
    const Board06& b = g_.board;
    const Cursor06& c = g_.cursor;
    if (c.word < 1 || c.word > b.Words()) return "cursor off the board";
    if (c.editWord != 0 && c.editWord != c.word) return "editing a word the cursor left";
    const int length = WordLength06(c.word);
    if (c.Editing() ? (c.editPos < 1 || c.editPos > length) : c.editPos != 0) {
      return "edit position outside the word";
    }
    for (int k = 1; k <= b.Words(); ++k) {
      if (static_cast<int>(b.entries[k].size()) != WordLength06(k)) return "entry length changed";
    }
    if (b.entries[0].size() / 2 != static_cast<std::size_t>(b.rows)) return "dropped letters lost";
    return {};
  }

 private:
  void Redraw() { DrawBoard06(g_.board, g_.layout, g_.cursor.Editing(), g_.drawn); }

  StepScrambles g_;
  std::string runHead_;
};

}  // namespace

const shell::EngineRow kStepScramblesRow{
    .typeCodes = "06",
    .recordSize = kRecordSize06,
    .cellWidth = kCellWidth06,
    .make = &shell::MakeEngine<StepScramblesEngine>,
    // Keys move before the commands; the solved test follows every pass outside edit mode.
    .options = {.slide = false,
                .move = shell::MovePoint::kBeforeVerbs,
                .judge = shell::JudgePoint::kPassEnd},
};

}  // namespace playrb
