#include "playr-a/falling_phrase/falling_phrase_play.h"

#include <string>

#include "lib/keyboard.h"
#include "shell/stored/chosen_puzzle.h"
#include "shell/frame/command_codes.h"
#include "shell/frame/command_menu.h"
#include "shell/dialogs/confirm_complete.h"
#include "shell/frame/puzzle_header.h"
#include "shell/stored/saved_game.h"
#include "shell/frame/solved_banner.h"

namespace playra {

namespace {

using shell::FrameAction;
using shell::FrameContext;

int RowOf(const Board03& b, int cursor) { return (cursor - 1) / b.cols + 1; }
int ColOf(const Board03& b, int cursor) { return (cursor - 1) % b.cols + 1; }

void StepCursorRight(FallingPhrase& g) {
  if (++g.cursor > g.board.CellCount()) g.cursor = 1;
}

bool Finished(Solved03 s) { return s == Solved03::kSolved; }

// PlaceColumnLetter with its redraw and the solved test.
Solved03 PlaceAndCheck(FrameContext& ctx, FallingPhrase& g, std::string& letter, int row,
                       int col) {
  PlaceColumnLetter03(g.board, letter, row, col);
  RedrawColumn03(g.board, g.layout, col);
  return CheckSolved03(ctx, g);
}

// Give Answer's two steps for one box; true when the puzzle is finished.
bool GiveAnswer(FrameContext& ctx, FallingPhrase& g, int row, int col) {
  const char answer = g.board.Answer(row, col);
  std::string letter(1, answer);
  if (Finished(PlaceAndCheck(ctx, g, letter, row, col))) return true;
  if (letter.empty()) return false;
  // Every copy of the letter stands in a box of this column: free one that stands wrongly.
  FreeWronglyPlaced03(g.board, answer, col);
  return Finished(PlaceAndCheck(ctx, g, letter, row, col));
}

bool AutomatedEntries(FrameContext& ctx, FallingPhrase& g) {
  for (int k = 1; k <= g.board.cols; ++k) {
    if (!AutoEnterColumn03(g.board, k)) continue;
    RedrawColumn03(g.board, g.layout, k);
    if (Finished(CheckSolved03(ctx, g))) return true;
  }
  return false;
}

bool Complete(FrameContext& ctx, FallingPhrase& g) {
  int answer = 0;
  shell::ConfirmComplete(answer);
  if (answer != 'Y' && answer != 'y') return false;
  for (int p = 1; p <= g.board.CellCount(); ++p) {
    if (g.board.CellBlocked(p)) continue;
    if (GiveAnswer(ctx, g, RowOf(g.board, p), ColOf(g.board, p))) return true;
  }
  return false;
}

void Save(const FrameContext& ctx, const FallingPhrase& g) {
  shell::SaveGame(ctx.fileName + ".SAV", PackSave03(g.board));
}

}  // namespace

void SlideOffBlockedBox03(FallingPhrase& g, int key) {
  if (g.board.CellBlocked(g.cursor)) SlideCursor03(g.board, key, g.cursor, g.restingCursor);
  if (!g.board.CellBlocked(g.cursor)) g.restingCursor = g.cursor;
}

FrameAction HandleKey03(FrameContext& ctx, FallingPhrase& g) {
  Board03& b = g.board;
  // The command menu; single letters do not depend on the advance it leaves.
  if (ctx.key == shell::CMD_MENU || ctx.key == lib::kKeyAltM) {
    ctx.key = shell::ShowCommandMenu(ctx.typeCode, ctx.fontA);
  }

  MoveCursor03(b, ctx.key, g.cursor);
  if (ctx.key >= 'a' && ctx.key <= 'z') ctx.key -= 32;

  const int row = RowOf(b, g.cursor);
  const int col = ColOf(b, g.cursor);
  const bool open = !b.CellBlocked(g.cursor);
  const int command = shell::CommandOfKey(ctx.key);

  if (ctx.key >= 'A' && ctx.key <= 'Z') {
    if (open) {
      std::string letter(1, static_cast<char>(ctx.key));
      if (Finished(PlaceAndCheck(ctx, g, letter, row, col))) return shell::RunSolvedState(ctx);
      const bool showErrors = ctx.key == shell::CMD_CHECK;
      StepCursorRight(g);
      ctx.key = lib::kKeyRight;
      if (showErrors) ShowErrors03(b, g.layout);
    }
  } else if (ctx.key == lib::kKeyReturn || ctx.key == lib::kKeySpace) {
    if (open) {
      TakeBackLetter03(b, row, col);
      RedrawColumn03(b, g.layout, col);
      if (ctx.key == lib::kKeySpace) {
        StepCursorRight(g);
        ctx.key = lib::kKeyRight;
      }
    }
  } else if (command == shell::CMD_ASK) {
    if (AutomatedEntries(ctx, g)) return shell::RunSolvedState(ctx);
  } else if (command == shell::CMD_COMPLETE) {
    if (Complete(ctx, g)) return shell::RunSolvedState(ctx);
  } else if (command == shell::CMD_GIVE) {
    if (open) {
      if (GiveAnswer(ctx, g, row, col)) return shell::RunSolvedState(ctx);
      const bool showErrors = ctx.key == shell::CMD_CHECK;
      StepCursorRight(g);
      ctx.key = lib::kKeyRight;
      if (showErrors) ShowErrors03(b, g.layout);
    }
  } else if (command == shell::CMD_RESTART) {
    return FrameAction::kRestart;
  } else if (command == shell::CMD_SAVE) {
    Save(ctx, g);
  }

  const FrameAction action = shell::HandleGlobalKeys(ctx);
  if (action != FrameAction::kContinue) return action;

  if (shell::CommandOfKey(ctx.key) == shell::CMD_CHECK) ShowErrors03(b, g.layout);
  return FrameAction::kContinue;
}

namespace {

// The key loop; returns what leaves it.
FrameAction KeyLoop(FrameContext& ctx, FallingPhrase& g) {
  for (;;) {  // every pass reads a key, except the one pass that follows Backspace
    SlideOffBlockedBox03(g, ctx.key);
    ToggleCursor03(g.board, g.layout, g.cursor);
    if (ctx.key == lib::kKeyBackspace) {
      ctx.key = lib::kKeyReturn;  // empty the box the cursor moved onto
    } else {
      ctx.key = shell::ReadPassKey();
    }
    ToggleCursor03(g.board, g.layout, g.cursor);
    const FrameAction action = HandleKey03(ctx, g);
    if (action != FrameAction::kContinue) return action;
  }
}

}  // namespace

bool LoadPuzzle03(FrameContext& ctx, FallingPhrase& game) {
  std::string record(kRecordSize03, '\0');
  if (!shell::ReadChosenPuzzle(ctx, record)) return false;
  if (ParsePuzzle03(record, game.board) != RecordFault03::kNone) {
    shell::ShowUnplayablePuzzle(ctx);
    return false;
  }
  std::string save(kRecordSize03, '\0');
  if (shell::ReadSavedRecord(ctx.fileName + ".SAV", save)) ApplySave03(save, game.board);
  return true;
}

Solved03 CheckSolved03(FrameContext& ctx, FallingPhrase& game) {
  const Solved03 state = EvaluateSolved03(game.board);
  if (state == Solved03::kWrong) ctx.key = shell::CMD_CHECK;  // the caller shows the errors
  if (state == Solved03::kSolved) {
    shell::DeletePuzzleFiles(ctx);
    game.layout = DrawEndView03(game.board);
    shell::ShowSolvedBanner(ctx);
  }
  return state;
}

FrameAction PlayType03(FrameContext& ctx) {
  ctx.cellWidth = kCellWidth03;
  FallingPhrase game;
  if (!LoadPuzzle03(ctx, game)) return FrameAction::kExit;
  shell::DrawPuzzleHeader(ctx.typeCode, ctx.puzzleLabel, ctx.config, ctx.fontA);
  shell::SelectFontA(ctx);
  game.layout = DrawBoard03(game.board, kBoardModePlay);
  // Cell 1 may be blocked; the first box that takes a letter is where play starts.
  game.cursor = FirstOpenCell03(game.board);
  game.restingCursor = game.cursor;
  return KeyLoop(ctx, game);
}

}  // namespace playra
