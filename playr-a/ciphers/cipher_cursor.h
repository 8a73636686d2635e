// Cursor movement on the letter-substitution board: the movement keys, the word jumps, Tab and
// Shift-Tab to the next empty letter cell, and the slide off cells that take no input.
// Every search ends after one full circle; the cursor always stays within 1 to the cell count.
#pragma once

#include "playr-a/ciphers/cipher_board.h"

namespace playra {

// One cell on, past the last cell to cell 1.
void StepCursorRight(const CipherBoard& board, int& cursor);

// Applies a movement key to the cursor. Tab and Ctrl-Right change the key to Right, so that a
// jump that lands on a fixed cell slides on forwards; every other key leaves both unchanged.
void MoveCursorCipher(const CipherBoard& board, int& key, int& cursor);

// The cursor slide: while the cursor stands on a fixed cell it moves one cell forwards after
// Right and backwards after any other key. False, with the cursor where it was, when no cell
// within one full circle takes input.
bool SlideCursorCipher(const CipherBoard& board, int key, int& cursor);

}  // namespace playra
