#include "playr-b/ten_frames/ten_frames_play.h"

#include <string>

#include "lib/keyboard.h"
#include "playr-b/ten_frames/ten_frames_draw.h"
#include "playr-b/ten_frames/ten_frames_rules.h"
#include "shell/frame/command_codes.h"
#include "shell/frame/judge_pass.h"
#include "shell/frame/solved_banner.h"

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
  void MoveCursor(FrameContext&, Pass& pass) override {
    int& key = pass.key;
    if (key >= 'a' && key <= 'z') key -= 32;
    if (key >= 'A' && key <= '[') {
      if (TypeLetter12(g_.board, g_.cursor, key)) Redraw();
    } else if (shell::CommandOfKey(key) == shell::CMD_ASK) {
      if (AskLetter12(g_.board, g_.cursor, key)) Redraw();
    }
    MoveCursor12(g_.board, g_.cursor, key);
    Redraw();
  }

  void Give(FrameContext&, Pass&) override {
    GiveAnswer12(g_.board, g_.cursor.slot);
    Redraw();
  }

  void Complete(FrameContext&, Pass&) override {
    for (int s = 1; s <= kSlots12; ++s) {
      g_.board.entries[s] = g_.board.answers[s];
      Redraw();
      lib::WaitTicks(kCompletePauseTicks);
    }
  }

  void ShowErrors(FrameContext&) override { ShowErrors12(g_.board); }

  void EndPass(FrameContext&, Pass& pass) override { shell::JudgeAtPassEnd(*this, pass); }

  shell::SolvedState Evaluate() const override { return Evaluate12(g_.board); }

  void ShowEnd(FrameContext& ctx) override {
    shell::ShowSolvedBanner(ctx);
    DrawEndTable12(g_.board);
  }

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
    .options = {.slide = false,
                .fontAfterMenu = shell::FontChoice::kFontB,
                .fontAfterHelp = shell::FontChoice::kFontB,  // help leaves FontA registered
                .fontAfterConfirm = shell::FontChoice::kFontB},
};

}  // namespace playrb
