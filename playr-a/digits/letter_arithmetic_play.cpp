#include "playr-a/digits/letter_arithmetic_play.h"

#include "lib/gfx/gfx.h"
#include "playr-a/digits/letter_arithmetic_draw.h"
#include "shell/stored/chosen_puzzle.h"
#include "shell/frame/puzzle_header.h"
#include "shell/stored/saved_game.h"

namespace playra {

using shell::FrameAction;
using shell::FrameContext;

bool LoadPuzzle11(FrameContext& ctx, ArithmeticKind kind, LetterArithmetic& game) {
  std::string record(kRecordSize11, '\0');
  if (!shell::ReadChosenPuzzle(ctx, record)) return false;
  if (ParsePuzzle11(record, kind, game.problem) != RecordFault11::kNone) {
    shell::ShowUnplayablePuzzle(ctx);
    return false;
  }
  game.layout = ComputeLayout11(game.problem);
  game.play.grid = MakeGrid11(game.problem);
  game.play.layout = GridLayout11();
  game.record2.assign(kRecordSize11, '\0');
  if (shell::ReadSavedRecord(ctx.fileName + ".SAV", game.record2)) {
    ApplySavedAnswer(game.play.grid, std::string_view(game.record2).substr(0, kSolutionLength11));
  }
  return true;
}

FrameAction PlayLetterArithmetic(FrameContext& ctx) {
  ArithmeticKind kind{};
  if (!KindOfType(ctx.typeCode, kind)) return FrameAction::kExit;
  ctx.cellWidth = kCellWidth11;
  LetterArithmetic game;
  if (!LoadPuzzle11(ctx, kind, game)) return FrameAction::kExit;

  DigitPlay& play = game.play;
  play.letterWrap = AnswerWrap::kFirstGridCell;
  play.redraw = [&] { DrawArithmetic(game.problem, game.layout, play.grid, play.layout); };
  play.restoreFont = [&] { lib::GfxSetCharAdvance(ctx.cellWidth / 2); };
  play.save = [&] {
    PackSave11(play.grid, game.record2);
    shell::SaveGame(ctx.fileName + ".SAV", game.record2);
  };

  shell::DrawPuzzleHeader(ctx.typeCode, ctx.puzzleLabel, ctx.config, ctx.fontA);
  shell::SelectFontA(ctx);
  DrawArithmeticScreen(game.problem, game.layout);
  play.redraw();
  play.cursor = play.grid.AnswerRowStart();
  return RunDigitKeyLoop(ctx, play);
}

}  // namespace playra
