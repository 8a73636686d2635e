// The rules of the letter-substitution board without drawing: the alphabet status, putting a
// plain letter in for a cipher letter everywhere, taking it out again, the letter helps and the
// solved test. Shared by Coded Items and Cipher Quote.
#pragma once

#include <string>
#include <vector>

#include "playr-a/ciphers/cipher_board.h"
#include "shell/context/solved_state.h"

namespace playra {

// "AEIOUYBCDFGHJKLMNPQRSTVWXZ" followed by 26 blanks: every letter available.
std::string NewAlphabetStatus();

// Brings entries taken from a saved game into the shape play keeps them in: every letter cell
// of a cipher letter holds the entry of its first letter cell, a letter stands for one cipher
// letter only (a later cipher letter that repeats it is emptied), and the alphabet status is
// rebuilt from the entries. A save that play wrote stays as it is.
void SettleEntries(CipherBoard& board);

// What must always hold of the board and the cursor: empty when all holds, else what broke.
std::string BrokenCipherBoard(const CipherBoard& board, int cursor);

// Moves the letter from the used half back to the available half, at the position where it
// stands in the used half. A letter the used half does not hold (a damaged saved game) leaves
// both halves as they are. True when moved.
bool FreeUsedLetter(std::string& alphabet, char letter);

// Puts the letter in for the cipher letter of cell p on every letter cell that has the same
// cipher letter, when the available half holds it: the letter moves to the used half and the
// cell's previous letter goes back to the available half. Returns the letter's position in the
// available half, 0 when it is not there (already in use): then nothing changes.
int SubstituteLetter(CipherBoard& board, int p, char letter);

// Return and Space on cell p: a letter there goes back to the available half and every letter
// cell with the cell's cipher letter is emptied. True when something was cleared.
bool ClearCipherLetter(CipherBoard& board, int p);

// Ask for Letter Search, first part: the letter leaves the used half and every letter cell
// holding it is emptied.
void FreeLetterEverywhere(CipherBoard& board, char letter);

// Ask for Letter Search, second part: the letter is put in at the first cell (row-major) whose
// solution is the letter. Returns that cell, 0 when the solution does not hold the letter.
int PlaceSolutionLetter(CipherBoard& board, char letter);

// Open while a letter cell is empty, wrong when all are filled and a row differs.
shell::SolvedState EvaluateSolvedCipher(const CipherBoard& board);

// Cells whose player character is not a blank and differs from the solution.
std::vector<int> WrongCells(const CipherBoard& board);

// Cells whose player character is the letter.
std::vector<int> CellsHolding(const CipherBoard& board, char letter);

}  // namespace playra
