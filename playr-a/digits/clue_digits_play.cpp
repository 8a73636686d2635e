#include "playr-a/digits/clue_digits_play.h"

#include "lib/gfx/gfx.h"
#include "playr-a/digits/clue_digits_draw.h"
#include "shell/stored/chosen_puzzle.h"
#include "shell/frame/puzzle_header.h"
#include "shell/stored/saved_game.h"

namespace playra {

using shell::FrameAction;
using shell::FrameContext;

bool LoadPuzzle18(FrameContext& ctx, ClueDigits& game) {
  std::string record(kRecordSize18, '\0');
  if (!shell::ReadChosenPuzzle(ctx, record)) return false;
  if (ParsePuzzle18(record, game.puzzle) != RecordFault18::kNone) {
    shell::ShowUnplayablePuzzle(ctx);
    return false;
  }
  game.layout = ComputeLayout18(game.puzzle);
  game.play.grid = MakeGrid18(game.puzzle);
  game.play.layout = GridLayout18(game.layout);
  game.record2.assign(kRecordSize18, '\0');
  if (shell::ReadSavedRecord(ctx.fileName + ".SAV", game.record2)) {
    ApplySavedAnswer(game.play.grid, SavedAnswer18(game.record2));
  }
  return true;
}

FrameAction PlayType18(FrameContext& ctx) {
  ClueDigits game;
  if (!LoadPuzzle18(ctx, game)) return FrameAction::kExit;
  ctx.cellWidth = game.layout.cellWidth;

  DigitPlay& play = game.play;
  play.letterWrap = AnswerWrap::kFirstAnswerCell;
  play.redraw = [&] { DrawHelpGrid(play.grid, play.layout); };
  play.restoreFont = [&] {
    shell::SelectFontB(ctx);
    lib::GfxSetCharAdvance(ctx.cellWidth / 2);
  };
  play.afterGlobalKeys = [&] { shell::SelectFontB(ctx); };
  play.save = [&] {
    PackSave18(play.grid, game.record2);
    shell::SaveGame(ctx.fileName + ".SAV", game.record2);
  };

  shell::DrawPuzzleHeader(ctx.typeCode, ctx.puzzleLabel, ctx.config, ctx.fontA);
  shell::SelectFontB(ctx);
  DrawClueScreen(game.puzzle, game.layout, play.grid);
  play.cursor = play.grid.AnswerRowStart();
  return RunDigitKeyLoop(ctx, play);
}

}  // namespace playra
