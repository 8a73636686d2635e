// The records of Coded Items (type 09, 1344 bytes) and Cipher Quote (type 10, 500 bytes):
// unpacking a puzzle and its saved game into the board with its layout, and packing the board
// back into a saved game, byte for byte as the puzzle files hold them.
#pragma once

#include <string>
#include <string_view>

#include "playr-a/ciphers/cipher_board.h"

namespace playra {

// Why a record cannot be played.
enum class CipherFault {
  kNone,
  kNoItemLine,      // type 09: the first item line is blank
  kNoLetterCell,    // no cell of the board takes a letter
  kNoBreakBlank,    // type 10: a row holds a word longer than the row (no blank to break at)
  kBlankAtBreak,    // type 10: two blanks side by side where a row breaks
  kTextTooLong,     // type 10: what is left for the last row does not fit it
};

// Unpacks a puzzle record (a shorter one counts as padded with zero bytes) and, when `save` is
// a whole saved-game record, the player's letters and the alphabet status from it; a shorter
// save is no game of this puzzle and is ignored. The board is only filled when the result is
// kNone.
CipherFault ParseCipherQuote(std::string_view puzzle, std::string_view save, CipherBoard& board);
CipherFault ParseCodedItems(std::string_view puzzle, std::string_view save, CipherBoard& board);
using CipherParser = CipherFault (*)(std::string_view puzzle, std::string_view save,
                                     CipherBoard& board);

// The saved-game records. Cipher Quote: each player row cut to its solution's trimmed length
// plus one character (the blank dropped at the break), concatenated and blank-padded to 250,
// then the alphabet status blank-padded to 250. Coded Items: the alphabet status blank-padded to
// 64, then 16 lines of 80: the left and right halves of each player row on alternate lines.
std::string PackSaveCipherQuote(const CipherBoard& board);
std::string PackSaveCodedItems(const CipherBoard& board);

// Marks every cell whose solution character is not A to Z as fixed.
void MarkFixedCells(CipherRow& row);

// True when some cell of the board takes a letter.
bool HasLetterCell(const CipherBoard& board);

// The text blank-padded or cut to the length.
std::string FitTo(std::string_view text, std::size_t length);

}  // namespace playra
