// Coded Items (type 09) and Cipher Quote (type 10): one engine on the shell's key loop for both
// letter-substitution types, and their two rows. What tells the types apart is data: the
// type's record, save and screen, and the colour of its label band.
#pragma once

#include <string>
#include <string_view>

#include "playr-a/ciphers/cipher_board.h"
#include "playr-a/ciphers/cipher_records.h"
#include "shell/engine.h"

namespace playra {

// The engine's state: rebuilt from the puzzle's files at every load.
struct CipherGame {
  CipherBoard board;
  int cursor = 1;
};

// One of the two letter-substitution types.
struct CipherType {
  CipherFault (*parse)(std::string_view puzzle, CipherBoard& board);
  void (*applySave)(std::string_view save, CipherBoard& board);
  std::string (*packSave)(const CipherBoard& board);
  // The screen below the header bar; leaves FontA selected with the board's advance.
  void (*drawScreen)(shell::FrameContext& ctx, const CipherBoard& board);
  int letterBandColour;  // the band under "Letters Used -", put back after the letter prompt
};

extern const CipherType kCodedItemsType;   // 09: up to 16 enciphered words under a title
extern const CipherType kCipherQuoteType;  // 10: a quotation of up to 250 characters

extern const shell::EngineRow kCodedItemsRow;
extern const shell::EngineRow kCipherQuoteRow;

}  // namespace playra
