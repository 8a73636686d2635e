// Coded Items (type 09) and Cipher Quote (type 10): loading a chosen puzzle, the key loop both
// types share with its commands, the solved test with its end view, and the solved state.
#pragma once

#include "playr-a/ciphers/cipher_board.h"
#include "playr-a/ciphers/cipher_records.h"
#include "playr-a/ciphers/cipher_rules.h"
#include "shell/frame/program_frame.h"

namespace playra {

// The engine's state: rebuilt from the puzzle's files at every load.
struct CipherGame {
  CipherBoard board;
  int cursor = 1;
};

// The engines' load entries (also the restart entries): ctx.fileName is the chosen puzzle.
// Coded Items (09): up to 16 enciphered words or phrases under a title and an example.
// Cipher Quote (10): a quotation of up to 250 characters, enciphered letter by letter.
shell::FrameAction PlayType09(shell::FrameContext& ctx);
shell::FrameAction PlayType10(shell::FrameContext& ctx);

// Draws a type's screen below the header bar.
using CipherScreenDraw = void (*)(shell::FrameContext& ctx, const CipherBoard& board);

// The load entry both types share: loads the puzzle with the type's record size and parser,
// draws the header and the type's screen, and runs the key loop.
shell::FrameAction PlayCipherType(shell::FrameContext& ctx, int recordSize, CipherParser parse,
                                  CipherScreenDraw drawScreen);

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
