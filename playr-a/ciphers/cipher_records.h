// The records of Coded Items (type 09, 1344 bytes) and Cipher Quote (type 10, 500 bytes):
// unpacking a puzzle into the board with its layout, taking the player's work from a saved game,
// and packing the board back into a saved game, byte for byte as the puzzle files hold them.
#pragma once

#include <string>
#include <string_view>

#include "playr-a/ciphers/cipher_board.h"

namespace playra {

// Why a record cannot be played.
enum class CipherFault {
  kNone,
  kNoItemLine,          // type 09: the first item line is blank
  kNoLetterCell,        // no cell of the board takes a letter
  kNoBreakBlank,        // type 10: a row holds a word longer than the row (no blank to break at)
  kTextTooLong,         // type 10: what is left for the last row does not fit it
  kAnswerNoKeyEnters,   // a cell with a cipher character under it has an answer no key enters
  kCipherNotOneToOne,   // a cipher letter stands for two letters, or a letter has two ciphers
};

// Unpacks a puzzle record (a shorter one counts as padded with zero bytes). The board is only
// filled when the result is kNone. Cipher Quote breaks its rows at a run of blanks: the whole
// run is the break, so a quotation with two blanks after a full stop plays as written.
CipherFault ParseCipherQuote(std::string_view puzzle, CipherBoard& board);
CipherFault ParseCodedItems(std::string_view puzzle, CipherBoard& board);

// Takes the player's work from a whole saved-game record: only the letter cells come from it,
// and only A to Z there (anything else reads as blank); the fixed cells keep the puzzle's
// characters. The entries are then settled (SettleEntries) and the alphabet status follows
// them.
void ApplySaveCipherQuote(std::string_view save, CipherBoard& board);
void ApplySaveCodedItems(std::string_view save, CipherBoard& board);

// The saved-game records. Cipher Quote: each player row cut to its solution's trimmed length
// plus the blanks of its break (one after the last row), concatenated and blank-padded to 250,
// then the alphabet status blank-padded to 250. Coded Items: the alphabet status blank-padded
// to 64, then 16 lines of 80: the left and right halves of each player row on alternate lines.
std::string PackSaveCipherQuote(const CipherBoard& board);
std::string PackSaveCodedItems(const CipherBoard& board);

// What both records share once their solution and cipher rows are built: the fixed cells
// marked and the player rows started from them; then the checks that a letter cell exists, that
// every cell with a cipher character under it has a letter A to Z as its answer, and that each
// cipher letter stands for one letter and back (else no one could finish it).
CipherFault FinishBoard(CipherBoard& board);

// The player row of a saved game: `saved` at the letter cells, the given row elsewhere.
void TakeSavedRow(CipherRow& row, std::string_view saved);

// The text blank-padded or cut to the length.
std::string FitTo(std::string_view text, std::size_t length);

}  // namespace playra
