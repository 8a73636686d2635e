// Cursor movement on the letter-substitution board: the movement keys, the word jumps, Tab and
// Shift-Tab to the next empty letter cell, and the slide off cells that take no input.
// Every search ends after one full circle; the cursor always stays within 1 to the cell count.
#pragma once

#include <optional>
#include <span>

#include "playr-a/ciphers/cipher_board.h"
#include "shell/board/key_moves.h"

namespace playra {

// One cell on, past the last cell to cell 1.
void StepCursorRight(const CipherBoard& board, int& cursor);

// The cursor keys: each key's step or jump, and the key play goes on with after it.
std::span<const shell::board::KeyMove<CipherBoard>> CipherKeyMoves();

// Applies a movement key to the cursor and returns the key that follows: Tab and Ctrl-Right go
// on as Right, so that a jump that lands on a fixed cell slides on forwards; every other
// movement key goes on as itself. Any other key leaves the cursor where it is and returns
// nothing.
std::optional<int> MoveCursorCipher(const CipherBoard& board, int key, int& cursor);

// The cursor slide: while the cursor stands on a fixed cell it moves one cell forwards after
// Right and backwards after any other key. False, with the cursor where it was, when no cell
// within one full circle takes input.
bool SlideCursorCipher(const CipherBoard& board, int key, int& cursor);

}  // namespace playra
