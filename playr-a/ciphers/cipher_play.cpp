#include "playr-a/ciphers/cipher_play.h"

#include <string>

#include "lib/gfx/gfx.h"
#include "lib/keyboard.h"
#include "playr-a/ciphers/cipher_cursor.h"
#include "playr-a/ciphers/cipher_draw.h"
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

bool Solved(FrameContext& ctx, CipherGame& g) {
  return CheckSolvedCipher(ctx, g) == CipherSolved::kSolved;
}

void Redraw(const FrameContext& ctx, const CipherGame& g) {
  DrawAlphabetStatus(g.board, ctx.cellWidth);
}

// Ask for Letter Search once the letter is known (also each letter of Complete): the letter
// is taken out everywhere and put in at its first place in the solution. True when solved.
bool LocateLetter(FrameContext& ctx, CipherGame& g, char letter) {
  FreeLetterEverywhere(g.board, letter);
  PlaceSolutionLetter(g.board, letter);
  Redraw(ctx, g);
  return Solved(ctx, g);
}

bool AskForLetterSearch(FrameContext& ctx, CipherGame& g) {
  ShowLetterPrompt(ctx);
  int answer = lib::KbdFlushAndWait();
  RestoreLetterBand(ctx, g.board);
  if (answer >= 'a' && answer <= 'z') answer -= 32;
  if (answer < 'A' || answer > 'Z') {
    Redraw(ctx, g);  // the band covered the used letters
    return false;
  }
  const char letter = static_cast<char>(answer);
  if (LocateLetter(ctx, g, letter)) return true;
  DrawCellsInColour(g.board, CellsHolding(g.board, letter), 14);
  return false;
}

bool Complete(FrameContext& ctx, CipherGame& g) {
  int answer = 0;
  shell::ConfirmComplete(answer);
  lib::GfxSetCharAdvance(ctx.cellWidth / 2);
  if (answer != 'Y' && answer != 'y') return false;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (LocateLetter(ctx, g, letter)) return true;
  }
  return false;
}

bool GiveAnswer(FrameContext& ctx, CipherGame& g) {
  CipherBoard& b = g.board;
  const char answer = b.Solution(g.cursor);
  if (!IsCapital(answer)) return false;  // only letter cells read keys
  if (b.Player(g.cursor) != answer) {
    FreeLetterEverywhere(b, answer);
    if (SubstituteLetter(b, g.cursor, answer) > 0) ctx.key = lib::kKeyRight;
    Redraw(ctx, g);
  } else {
    ctx.key = lib::kKeyRight;
  }
  if (Solved(ctx, g)) return true;
  if (ctx.key == lib::kKeyRight) MoveCursorCipher(b, ctx.key, g.cursor);
  return false;
}

// A typed letter on the cursor cell. True when solved.
bool TypeLetter(FrameContext& ctx, CipherGame& g, char letter) {
  CipherBoard& b = g.board;
  if (b.Player(g.cursor) == letter) {
    StepCursorRight(b, g.cursor);
    ctx.key = lib::kKeyRight;
    return false;
  }
  if (SubstituteLetter(b, g.cursor, letter) > 0) {
    StepCursorRight(b, g.cursor);
    ctx.key = lib::kKeyRight;
  }
  Redraw(ctx, g);
  return Solved(ctx, g);
}

void Save(const FrameContext& ctx, const CipherGame& g) {
  const std::string record =
      g.board.codedItems ? PackSaveCodedItems(g.board) : PackSaveCipherQuote(g.board);
  shell::SaveGame(ctx.fileName + ".SAV", record);
}

}  // namespace

FrameAction PlayType09(FrameContext& ctx) {
  return PlayCipherType(ctx, kRecordSize09, &ParseCodedItems, &DrawCodedItemsScreen);
}

FrameAction PlayType10(FrameContext& ctx) {
  return PlayCipherType(ctx, kRecordSize10, &ParseCipherQuote, &DrawCipherQuoteScreen);
}

FrameAction PlayCipherType(FrameContext& ctx, int recordSize, CipherParser parse,
                           CipherScreenDraw drawScreen) {
  ctx.cellWidth = kCipherCellWidth;
  CipherGame game;
  if (!LoadCipherGame(ctx, recordSize, parse, game)) return FrameAction::kExit;
  shell::DrawPuzzleHeader(ctx.typeCode, ctx.puzzleLabel, ctx.config, ctx.fontA);
  drawScreen(ctx, game.board);
  return PlayCipherLoop(ctx, game);
}

bool LoadCipherGame(FrameContext& ctx, int recordSize, CipherParser parse, CipherGame& game) {
  std::string record(static_cast<std::size_t>(recordSize), '\0');
  if (!shell::ReadChosenPuzzle(ctx, record)) return false;
  std::string save(static_cast<std::size_t>(recordSize), '\0');
  if (!shell::ReadSavedRecord(ctx.fileName + ".SAV", save)) save.clear();
  if (parse(record, save, game.board) != CipherFault::kNone) {
    shell::ShowUnplayablePuzzle(ctx);
    return false;
  }
  return true;
}

CipherSolved CheckSolvedCipher(FrameContext& ctx, CipherGame& game) {
  const CipherSolved state = EvaluateSolvedCipher(game.board);
  if (state == CipherSolved::kWrong) ctx.key = shell::CMD_CHECK;  // errors shown this pass
  if (state == CipherSolved::kSolved) {
    shell::DeletePuzzleFiles(ctx);
    shell::ShowSolvedBanner(ctx);
    DimCipherRows(game.board);
  }
  return state;
}

FrameAction PlayCipherLoop(FrameContext& ctx, CipherGame& g) {
  CipherBoard& b = g.board;
  g.cursor = 1;
  ctx.key = lib::kKeyRight;  // a first cell without input slides on to the first letter cell
  for (;;) {  // every pass reads a key
    // No key is read on a cell that takes none: the last key carries the cursor on.
    if (!b.IsLetterCell(g.cursor)) SlideCursorCipher(b, ctx.key, g.cursor);

    ToggleCursorCipher(b, g.cursor);
    ctx.key = shell::ReadPassKey();
    ToggleCursorCipher(b, g.cursor);

    if (ctx.key == shell::CMD_MENU || ctx.key == lib::kKeyAltM) {
      ctx.key = shell::ShowCommandMenu(ctx.typeCode, ctx.fontA);
      ctx.cellWidth = kCipherCellWidth;
      lib::GfxSetCharAdvance(ctx.cellWidth / 2);
    }

    MoveCursorCipher(b, ctx.key, g.cursor);
    if (ctx.key >= 'a' && ctx.key <= 'z') ctx.key -= 32;
    const int command = shell::CommandOfKey(ctx.key);

    if (ctx.key >= 'A' && ctx.key <= 'Z') {
      if (TypeLetter(ctx, g, static_cast<char>(ctx.key))) return shell::RunSolvedState(ctx);
    } else if (ctx.key == lib::kKeyReturn || ctx.key == lib::kKeySpace) {
      if (ClearCipherLetter(b, g.cursor)) Redraw(ctx, g);
      StepCursorRight(b, g.cursor);
      ctx.key = lib::kKeyRight;
    } else if (command == shell::CMD_ASK) {
      if (AskForLetterSearch(ctx, g)) return shell::RunSolvedState(ctx);
    } else if (command == shell::CMD_COMPLETE) {
      if (Complete(ctx, g)) return shell::RunSolvedState(ctx);
    } else if (command == shell::CMD_GIVE) {
      if (GiveAnswer(ctx, g)) return shell::RunSolvedState(ctx);
    } else if (command == shell::CMD_RESTART) {
      return FrameAction::kRestart;
    } else if (command == shell::CMD_SAVE) {
      Save(ctx, g);
    }

    const FrameAction action = shell::HandleGlobalKeys(ctx);
    if (action != FrameAction::kContinue) return action;

    if (shell::CommandOfKey(ctx.key) == shell::CMD_CHECK) {
      DrawCellsInColour(b, WrongCells(b), 12);
    }
  }
}

}  // namespace playra
