// Coded Items (type 09) and Cipher Quote (type 10): loading a chosen puzzle, the key loop both
// types share with its commands, the solved test with its end view, and the solved state.
#pragma once

#include "playr-a/cipher_board.h"
#include "playr-a/cipher_records.h"
#include "playr-a/cipher_rules.h"
#include "shell/program_frame.h"

namespace playra {

// The engine's state: rebuilt from the puzzle's files at every load.
struct CipherGame {
  CipherBoard board;
  int cursor = 1;
};

// The engines' load entries (also the restart entries): ctx.fileName is the chosen puzzle.
shell::FrameAction PlayType09(shell::FrameContext& ctx);
shell::FrameAction PlayType10(shell::FrameContext& ctx);

// Loads ctx.fileName's .PUZ and, when there is a whole one, its .SAV with the type's parser.
// False after the player was told that the puzzle cannot be read or played.
bool LoadCipherGame(shell::FrameContext& ctx, int recordSize, CipherParser parse,
                    CipherGame& game);

// The key loop from cell 1 (sliding on to the first cell that takes a letter); returns what
// leaves it or the solved state.
shell::FrameAction PlayCipherLoop(shell::FrameContext& ctx, CipherGame& game);

// The solved test after a change: kWrong puts F9 into the key; kSolved deletes both files,
// shows the banner, pauses and dims the cipher rows.
CipherSolved CheckSolvedCipher(shell::FrameContext& ctx, CipherGame& game);

}  // namespace playra
