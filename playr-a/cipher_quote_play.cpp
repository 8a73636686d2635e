// Cipher Quote (type 10): a quotation of up to 250 characters, enciphered letter by letter.
#include "playr-a/cipher_draw.h"
#include "playr-a/cipher_play.h"
#include "shell/puzzle_header.h"

namespace playra {

shell::FrameAction PlayType10(shell::FrameContext& ctx) {
  ctx.cellWidth = kCipherCellWidth;
  CipherGame game;
  if (!LoadCipherGame(ctx, kRecordSize10, &ParseCipherQuote, game)) {
    return shell::FrameAction::kExit;
  }
  shell::DrawPuzzleHeader(ctx.typeCode, ctx.puzzleLabel, ctx.config, ctx.fontA);
  DrawCipherQuoteScreen(ctx, game.board);
  return PlayCipherLoop(ctx, game);
}

}  // namespace playra
