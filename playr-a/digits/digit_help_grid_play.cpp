#include "playr-a/digits/digit_help_grid_play.h"

#include <algorithm>
#include <span>

#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "shell/frame/command_codes.h"
#include "shell/frame/command_menu.h"
#include "shell/dialogs/confirm_complete.h"
#include "shell/fonts/fonts.h"
#include "shell/board/small_routines.h"
#include "shell/frame/solved_banner.h"

namespace playra {

namespace {

using shell::FrameAction;
using shell::FrameContext;

// Redraw and solved test after a change; true once the puzzle is finished.
bool Changed(FrameContext& ctx, DigitPlay& play) {
  play.redraw();
  return CheckSolvedDigits(ctx, play.grid) == shell::PUZZLE_DONE;
}

void Complete(FrameContext& ctx, DigitPlay& play, bool& done) {
  int answer = 0;
  shell::ConfirmComplete(answer);
  play.restoreFont();
  if (answer != 'Y') return;
  CompleteAnswers(play.grid);
  done = Changed(ctx, play);
}

}  // namespace

int CheckSolvedDigits(FrameContext& ctx, const DigitGrid& grid) {
  const DigitsSolved state = EvaluateDigits(grid);
  if (state == DigitsSolved::kOpen) {
    return static_cast<int>(std::count(grid.answer.begin(), grid.answer.end(), ' '));
  }
  if (state == DigitsSolved::kWrong) {
    ctx.key = shell::CMD_CHECK;
    return 1;
  }
  shell::DeletePuzzleFiles(ctx);
  ctx.fontHeight = shell::kFontARows;
  lib::GfxSetFont(std::span<const std::int16_t>(ctx.fontA), 0, shell::kFontARows,
                  shell::kFontBytesPerGlyph);
  shell::ShowSolvedBanner(ctx);
  return shell::PUZZLE_DONE;
}

FrameAction RunDigitKeyLoop(FrameContext& ctx, DigitPlay& play) {
  DigitGrid& grid = play.grid;
  for (;;) {  // every pass reads a key
    int row = 0, col = 0;
    shell::PositionToRowColumn(row, col, play.cursor, grid.size);
    ToggleDigitCursor(grid, play.layout, play.cursor);
    ctx.key = shell::ReadPassKey();
    ToggleDigitCursor(grid, play.layout, play.cursor);

    if (ctx.key == shell::CMD_MENU || ctx.key == lib::kKeyAltM) {
      ctx.key = shell::ShowCommandMenu(ctx.typeCode, ctx.fontA);
      play.restoreFont();
    }

    MoveCursorDigits(grid, row, ctx.key, play.cursor);
    if (ctx.key >= 'a' && ctx.key <= 'z') ctx.key -= 32;
    shell::PositionToRowColumn(row, col, play.cursor, grid.size);
    const bool onGrid = row >= 1 && row <= grid.size;
    const int command = shell::CommandOfKey(ctx.key);

    bool done = false;
    if (ctx.key >= 'A' && ctx.key <= 'Z') {
      if (ChooseLetter(grid, static_cast<char>(ctx.key), play.cursor, play.letterWrap)) {
        done = Changed(ctx, play);
      }
    } else if (ctx.key == lib::kKeyReturn || ctx.key == lib::kKeySpace) {
      if (onGrid) {
        ToggleMark(grid, row, col, ctx.key);
      } else {
        ClearAnswer(grid, col);
      }
      play.redraw();
    } else if (command == shell::CMD_ASK) {
      AskPossibility(grid, play.cursor);
      play.redraw();
    } else if (command == shell::CMD_COMPLETE) {
      Complete(ctx, play, done);
    } else if (command == shell::CMD_GIVE) {
      GiveAnswer(grid, play.cursor);
      done = Changed(ctx, play);
    } else if (command == shell::CMD_RESTART) {
      return FrameAction::kRestart;
    } else if (command == shell::CMD_SAVE) {
      play.save();
    }
    if (done) return shell::RunSolvedState(ctx);

    const FrameAction action = shell::HandleGlobalKeys(ctx);
    if (action != FrameAction::kContinue) return action;
    if (play.afterGlobalKeys) play.afterGlobalKeys();

    if (shell::CommandOfKey(ctx.key) == shell::CMD_CHECK) ShowDigitErrors(grid, play.layout);
  }
}

}  // namespace playra
