// Coded Items (type 09): up to 16 enciphered words or phrases under a title and an example.
#include "playr-a/cipher_draw.h"
#include "playr-a/cipher_play.h"
#include "shell/puzzle_header.h"

namespace playra {

shell::FrameAction PlayType09(shell::FrameContext& ctx) {
  ctx.cellWidth = kCipherCellWidth;
  CipherGame game;
  if (!LoadCipherGame(ctx, kRecordSize09, &ParseCodedItems, game)) {
    return shell::FrameAction::kExit;
  }
  shell::DrawPuzzleHeader(ctx.typeCode, ctx.puzzleLabel, ctx.config, ctx.fontA);
  DrawCodedItemsScreen(ctx, game.board);
  return PlayCipherLoop(ctx, game);
}

}  // namespace playra
