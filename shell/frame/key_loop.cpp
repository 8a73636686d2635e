#include "shell/frame/key_loop.h"

#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "lib/window_title.h"
#include "shell/dialogs/confirm_complete.h"
#include "shell/frame/command_codes.h"
#include "shell/frame/command_menu.h"
#include "shell/frame/handover.h"
#include "shell/frame/judge_pass.h"
#include "shell/frame/shell_config.h"
#include "shell/frame/puzzle_header.h"
#include "shell/frame/solved_banner.h"
#include "shell/stored/chosen_puzzle.h"
#include "shell/stored/record_pair.h"

namespace shell {

// A program whose solved state repeats the banner shows it there first, so not twice.
void Engine::ShowEnd(FrameContext& ctx) {
  if (!ctx.program->solvedStateRepeatsBanner) ShowSolvedBanner(ctx);
}

void RestoreFontChoice(FrameContext& ctx, Engine& engine, FontChoice choice) {
  switch (choice) {
    case FontChoice::kAdvanceOnly:
      lib::GfxSetCharAdvance(ctx.cellWidth / 2);
      break;
    case FontChoice::kFontA:
      SelectFontA(ctx);
      break;
    case FontChoice::kFontB:
      SelectFontB(ctx);
      break;
    case FontChoice::kEngine:
      engine.RestoreFont(ctx);
      break;
  }
}

namespace {

bool IsPrintable(int key) { return key > 32 && key < 127; }

// The verb of the pass's key; kContinue unless the key leaves the loop.
FrameAction RunVerb(FrameContext& ctx, Engine& engine, const LoopOptions& options, Pass& pass) {
  const int command = CommandOfKey(pass.key);
  if (IsPrintable(pass.key)) {
    engine.Letter(ctx, pass, static_cast<char>(pass.key));
  } else if (pass.key == lib::kKeyReturn || pass.key == lib::kKeySpace) {
    engine.Clear(ctx, pass);
  } else if (command == CMD_ASK) {
    engine.Ask(ctx, pass);
  } else if (command == CMD_GIVE) {
    engine.Give(ctx, pass);
  } else if (command == CMD_COMPLETE) {
    if (options.confirmInFontA) SelectFontA(ctx);
    const bool sure = ConfirmComplete();
    RestoreFontChoice(ctx, engine, options.fontAfterConfirm);
    if (sure) engine.Complete(ctx, pass);
  } else if (command == CMD_RESTART) {
    return FrameAction::kRestart;
  } else if (command == CMD_SAVE) {
    SaveRecord(ctx, engine.PackSave());
  } else if (command == CMD_CHECK && options.checkShowsErrors) {
    pass.showErrors = true;
  } else if (command == 0 || command == CMD_CHECK) {
    engine.OtherKey(ctx, pass);
  }
  return FrameAction::kContinue;
}

}  // namespace

FrameAction RunKeyLoop(FrameContext& ctx, Engine& engine, const LoopOptions& options) {
  Pass pass;
  pass.slideKey = lib::kKeyRight;
  for (;;) {  // every pass reads a key, except where a verb left one pending
    const FrameAction action = ReadAndRunPass(ctx, engine, options, pass);
    if (action != FrameAction::kContinue) return action;
  }
}

FrameAction ReadAndRunPass(FrameContext& ctx, Engine& engine, const LoopOptions& options,
                           Pass& pass, const std::function<int()>& readKey) {
  engine.BeginPass(ctx, pass);
  if (options.slide && !engine.CursorTakesInput()) engine.Slide(ctx, pass);

  engine.ToggleCursor(ctx);
  if (pass.pendingKey != 0) {
    pass.key = pass.pendingKey;
    pass.pendingKey = 0;
  } else {
    pass.key = readKey();
  }
  engine.ToggleCursor(ctx);
  return RunPass(ctx, engine, options, pass);
}

FrameAction RunPass(FrameContext& ctx, Engine& engine, const LoopOptions& options, Pass& pass) {
  pass.showErrors = false;
  pass.judge = false;

  if (pass.key == CMD_MENU || pass.key == lib::kKeyAltM) {
    pass.key = ShowCommandMenu(ctx.typeCode, ctx.fontA);
    RestoreFontChoice(ctx, engine, options.fontAfterMenu);
  }
  engine.MoveCursor(ctx, pass);
  if (options.foldCase && pass.key >= 'a' && pass.key <= 'z') pass.key -= 32;

  const FrameAction verb = RunVerb(ctx, engine, options, pass);
  if (verb != FrameAction::kContinue) return verb;

  if (pass.judge && options.judgeAfterVerbs) TakeSolvedState(engine.Evaluate(), pass);
  if (pass.finished) return FinishPuzzle(ctx, engine, options);

  ctx.key = pass.key;
  const FrameAction action = HandleGlobalKeys(ctx);
  if (action != FrameAction::kContinue) return action;
  if (CommandOfKey(pass.key) == CMD_HELP) RestoreFontChoice(ctx, engine, options.fontAfterHelp);

  engine.EndPass(ctx, pass);
  if (pass.finished) return FinishPuzzle(ctx, engine, options);
  if (pass.showErrors) engine.ShowErrors(ctx);
  return FrameAction::kContinue;
}

FrameAction FinishPuzzle(FrameContext& ctx, Engine& engine, const LoopOptions& options) {
  if (options.deleteOnSolved) DeletePuzzleFiles(ctx);
  engine.ShowEnd(ctx);
  return RunSolvedState(ctx, [&engine](FrameContext& c) { engine.SolvedKey(c); });
}

FrameAction RunEngine(FrameContext& ctx, const EngineRow& row) {
  ctx.cellWidth = row.cellWidth;
  RecordPair pair;
  if (!LoadRecordPair(ctx, row.recordSize, pair)) return FrameAction::kExit;
  const std::unique_ptr<Engine> engine = row.make(ctx);
  if (!engine->Parse(pair.puzzle)) {
    ShowUnplayablePuzzle(ctx);
    return FrameAction::kExit;
  }
  if (!pair.save.empty()) engine->ApplySave(pair.save);
  lib::SetWindowTitle(SolvingProgramName(ctx.program->letter) + " - " +
                      TypeName(ctx.config, ctx.typeCode));
  DrawPuzzleHeader(ctx.typeCode, ctx.puzzleLabel, ctx.config, ctx.fontA);
  engine->Draw(ctx);
  const FrameAction action = RunKeyLoop(ctx, *engine, row.options);
  lib::SetWindowTitle(SolvingProgramName(ctx.program->letter));
  return action;
}

}  // namespace shell
