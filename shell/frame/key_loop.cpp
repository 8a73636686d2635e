/*
 * Runs one engine from loaded records to the end of play. RunEngine loads the puzzle and save
 * records, builds the engine from the row, parses and applies the save, draws header and board,
 * then hands over to RunKeyLoop. Each pass begins, may slide the cursor, reads a key (or a pending
 * one) between two cursor toggles, and goes through RunPass: menu, optional move, case folding,
 * the verb, a solved test, the common command keys, EndPass and a second solved test. One Pass
 * object lives across all passes, so its keys carry over from one pass to the next.
 */
#include "shell/frame/key_loop.h"

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "lib/window_title.h"
#include "shell/context/shell_config.h"
#include "shell/dialogs/confirm_complete.h"
#include "shell/ending/solved_banner.h"
#include "shell/frame/command_codes.h"
#include "shell/frame/command_menu.h"
#include "shell/frame/puzzle_header.h"
#include "shell/handover/handover.h"
#include "shell/stored/chosen_puzzle.h"
#include "shell/stored/record_pair.h"

namespace shell {

// A program whose solved state repeats the banner shows it there first, so not twice.
void Engine::ShowEnd(FrameContext& ctx) {
  if (!ctx.program->solvedStateRepeatsBanner) ShowSolvedBanner(ctx);
}

namespace {

// Space (32) is left out here so that it reaches Clear together with Return.
bool IsPrintable(int key) { return key > 32 && key < 127; }

void Follow(Pass& pass, NextKey next) {
  // An empty NextKey keeps the key; a returned key replaces it for the rest of this pass, global
  // keys and the solved test included.
  if (next) pass.key = *next;
}

// "Are you sure ?", in FontA where the row says so; the engine's drawing state comes back.
bool Confirmed(FrameContext& ctx, const LoopOptions& options) {
  const lib::GfxDrawingGuard kept;
  if (options.completeInFontA) SelectFontA(ctx);
  return ConfirmComplete();
}

// The verb of the pass's key; kContinue unless the key leaves the loop.
FrameAction RunVerb(FrameContext& ctx, Engine& engine, const LoopOptions& options, Pass& pass) {
  // Printable keys are tested first and always go to Letter. Help, new puzzle, new type, menu and
  // exit do nothing here and are left to HandleGlobalKeys.
  const int command = CommandOfKey(pass.key);
  if (IsPrintable(pass.key)) {
    Follow(pass, engine.Letter(ctx, pass, static_cast<char>(pass.key)));
  } else if (pass.key == lib::kKeyReturn || pass.key == lib::kKeySpace) {
    Follow(pass, engine.Clear(ctx, pass));
  } else if (command == CMD_ASK) {
    Follow(pass, engine.Ask(ctx, pass));
  } else if (command == CMD_GIVE) {
    Follow(pass, engine.Give(ctx, pass));
  } else if (command == CMD_COMPLETE) {
    if (Confirmed(ctx, options)) Follow(pass, engine.Complete(ctx, pass));
  } else if (command == CMD_RESTART) {
    // Restart leaves at once, skipping the common keys and both solved tests.
    return FrameAction::kRestart;
  } else if (command == CMD_SAVE) {
    // Save writes the engine's packed state and runs no verb.
    SaveRecord(ctx, engine.PackSave());
  } else if (command == CMD_CHECK && options.checkShowsErrors) {
    pass.showErrors = true;
  } else if (command == 0 || command == CMD_CHECK) {
    Follow(pass, engine.OtherKey(ctx, pass));
  }
  return FrameAction::kContinue;
}

// The one solved test: true when the puzzle is over. A full but wrong board shows its errors
// at the end of the pass (and, where the row says so, holds the cursor with Check).
bool Judge(const Engine& engine, const LoopOptions& options, Pass& pass) {
  switch (engine.Evaluate()) {
    case SolvedState::kSolved:
      return true;
    case SolvedState::kWrong:
      pass.showErrors = true;
      // The chained assignment sets both the key and the slide key to CMD_CHECK.
      if (options.wrongTurnsKeyToCheck) pass.key = pass.slideKey = CMD_CHECK;
      return false;
    case SolvedState::kOpen:
      return false;
  }
  // Reached only for a value outside the three states.
  return false;
}

bool JudgesAtPassEnd(const LoopOptions& options, const Pass& pass) {
  // The end-of-pass test runs always, or only when the pass changed the board, as the options
  // choose.
  return options.judge == JudgePoint::kPassEnd ||
         (options.judge == JudgePoint::kAfterWordCheck && pass.changed);
}

}  // namespace

FrameAction RunKeyLoop(FrameContext& ctx, Engine& engine, const LoopOptions& options) {
  Pass pass;
  // Sliding starts to the right; the engine can change slideKey in later passes.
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
  // A pending key runs once, then is cleared so the next pass reads from the keyboard.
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
  // Both flags are per pass; verbs and the solved tests set them again.
  pass.showErrors = false;
  pass.changed = false;

  if (pass.key == CMD_MENU || pass.key == lib::kKeyAltM) {
    // The chosen command replaces the key, so the rest of the pass handles it as if typed.
    pass.key = ShowCommandMenu(ctx.typeCode, ctx.fontA);
  }
  if (options.move == MovePoint::kBeforeVerbs) Follow(pass, engine.Move(ctx, pass));
  // Folding comes after the menu and any early move, so keys they return are folded too.
  if (options.foldCase && pass.key >= 'a' && pass.key <= 'z') pass.key -= 32;

  const FrameAction verb = RunVerb(ctx, engine, options, pass);
  if (verb != FrameAction::kContinue) return verb;
  // After verbs the board is judged only when a verb set pass.changed.
  if (options.judge == JudgePoint::kAfterVerbs && pass.changed && Judge(engine, options, pass)) {
    return FinishPuzzle(ctx, engine);
  }

  // The common key handler reads the key from the context, not from the pass.
  ctx.key = pass.key;
  const FrameAction action = HandleGlobalKeys(ctx);
  if (action != FrameAction::kContinue) return action;

  if (options.move == MovePoint::kAfterCommonKeys) Follow(pass, engine.Move(ctx, pass));
  engine.EndPass(ctx, pass);
  if (JudgesAtPassEnd(options, pass) && Judge(engine, options, pass)) return FinishPuzzle(ctx, engine);
  if (pass.showErrors) engine.ShowErrors(ctx);
  return FrameAction::kContinue;
}

FrameAction FinishPuzzle(FrameContext& ctx, Engine& engine) {
  // Programs that delete before the end remove the puzzle files before the banner is shown.
  if (ctx.program->deletion == FileDeletion::kBeforeEnd) DeletePuzzleFiles(ctx);
  engine.ShowEnd(ctx);
  // Keys in the solved state go to the engine's SolvedKey.
  return RunSolvedState(ctx, [&engine](FrameContext& c) { engine.SolvedKey(c); });
}

FrameAction RunEngine(FrameContext& ctx, const EngineRow& row) {
  ctx.cellWidth = row.cellWidth;
  RecordPair pair;
  // A failed load exits before any engine is built.
  if (!LoadRecordPair(ctx, row.recordSize, pair)) return FrameAction::kExit;
  const std::unique_ptr<Engine> engine = row.make(ctx);
  // The save is applied only to a puzzle that parsed; an unplayable one shows its message and
  // exits.
  if (!engine->Parse(pair.puzzle)) {
    ShowUnplayablePuzzle(ctx);
    return FrameAction::kExit;
  }
  if (!pair.save.empty()) engine->ApplySave(pair.save);
  // The title names the type only while the engine runs and falls back to the program name after.
  lib::SetWindowTitle(SolvingProgramName(ctx.program->letter) + " - " +
                      TypeName(ctx.config, ctx.typeCode));
  DrawPuzzleHeader(ctx.typeCode, ctx.puzzleLabel, ctx.config, ctx.fontA);
  engine->Draw(ctx);
  const FrameAction action = RunKeyLoop(ctx, *engine, row.options);
  lib::SetWindowTitle(SolvingProgramName(ctx.program->letter));
  return action;
}

}  // namespace shell
