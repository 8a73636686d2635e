#include "playr-b/ten_frames/ten_frames_play.h"

#include <string>

#include "lib/keyboard.h"
#include "playr-b/ten_frames/ten_frames_draw.h"
#include "playr-b/ten_frames/ten_frames_rules.h"
#include "shell/frame/command_codes.h"
#include "shell/ending/solved_banner.h"

namespace playrb {

namespace {

using shell::FrameContext;
using shell::Pass;

constexpr int kCompletePauseTicks = 1;

// The engine's state: rebuilt from the puzzle's files at every load.
struct TenFrames {
  Board12 board;
  Cursor12 cursor;
  Shown12 shown;
};

// Draws in FontB with an advance of half the letter cell, which depends on the group size.
class TenFramesEngine final : public shell::Engine {
 public:
  bool Parse(const std::string& record) override {
    return ParsePuzzle12(record, g_.board) == RecordFault12::kNone;
  }
  void ApplySave(const std::string& save) override { ApplySave12(save, g_.board); }
  std::string PackSave() const override { return PackSave12(g_.board); }

  // The whole board, every group included, before the first key is read.
  void Draw(FrameContext& ctx) override {
    ctx.cellWidth = LetterCellWidth12(g_.board.g);
    shell::SelectFontB(ctx);
    DrawLayout12(g_.board);
    g_.cursor = Cursor12{};
    g_.shown = Shown12{};
    DrawBoard12(g_.board, g_.cursor, g_.shown, true);
  }

  void ToggleCursor(FrameContext&) override { ToggleCursor12(g_.board, g_.cursor); }

  // The engine's keys in its order: a typed letter, Ask for a Letter, then the movement and
  // editing keys, and the board drawn again after every key.
  shell::NextKey Move(FrameContext&, Pass& pass) override {
    int key = pass.key;
    if (key >= 'a' && key <= 'z') key -= 32;
    LetterResult12 entry{false, key};
    if (shell::KeyEnters(kAnswerKeys12, key)) {
      entry = TypeLetter12(g_.board, g_.cursor, key);
    } else if (shell::CommandOfKey(key) == shell::CMD_ASK) {
      entry = AskLetter12(g_.board, g_.cursor, key);
    }
    if (entry.changed) Redraw();
    const int follows = MoveCursor12(g_.board, g_.cursor, entry.key);
    Redraw();
    return follows;
  }

  shell::NextKey Give(FrameContext&, Pass& pass) override {
    GiveAnswer12(g_.board, g_.cursor.slot);
    Redraw();
    pass.changed = true;
    return shell::kSameKey;
  }

  shell::NextKey Complete(FrameContext&, Pass& pass) override {
    for (int s = 1; s <= kSlots12; ++s) {
      g_.board.entries[s] = g_.board.answers[s];
      Redraw();
      lib::WaitTicks(kCompletePauseTicks);
    }
    pass.changed = true;
    return shell::kSameKey;
  }

  void ShowErrors(FrameContext&) override { ShowErrors12(g_.board); }

  shell::SolvedState Evaluate() const override { return Evaluate12(g_.board); }

  void ShowEnd(FrameContext& ctx) override {
    shell::ShowSolvedBanner(ctx);
    DrawEndTable12(g_.board);
  }

  std::string UnfinishedBoard() const override { return UnfinishedBoard12(g_.board); }

  std::string BrokenInvariant() const override {
    const Board12& b = g_.board;
    const Cursor12& c = g_.cursor;
    if (c.slot < 1 || c.slot > kSlots12) return "cursor off the slots";
    if (c.pos < 1 || c.pos > b.g) return "cursor off the word";
    for (int s = 1; s <= kSlots12; ++s) {
      if (static_cast<int>(b.entries[s].size()) != b.g) return "entry length changed";
    }
    return {};
  }

 private:
  void Redraw() { DrawBoard12(g_.board, g_.cursor, g_.shown); }

  TenFrames g_;
};

}  // namespace

const shell::EngineRow kTenFramesRow{
    .typeCodes = "12 23",
    .recordSize = kRecordSize12,
    .cellWidth = 22,
    .make = &shell::MakeEngine<TenFramesEngine>,
    // Keys move before the commands; the solved test follows every pass.
    .options = {.slide = false,
                .move = shell::MovePoint::kBeforeVerbs,
                .judge = shell::JudgePoint::kPassEnd},
};

}  // namespace playrb
