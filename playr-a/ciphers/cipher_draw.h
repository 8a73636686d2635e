// The letter-substitution board on the screen: the two screens (Cipher Quote and Coded Items),
// the alphabet panel with the player rows, the cursor box, cells shown in a colour (errors,
// the letter found by Ask for Letter Search), the letter prompt and the dimmed end view.
#pragma once

#include <span>

#include "playr-a/ciphers/cipher_board.h"
#include "shell/frame/program_frame.h"

namespace playra {

// Pixels between the top of a player row and the top of its cipher row: the row step / 2.5,
// rounded, kept within 24 to 30.
int CipherOffset(int rowStep);

// Where the character of cell p is drawn.
int CellX(const CipherBoard& board, int p);
int CellY(const CipherBoard& board, int p);

// The screen below the header bar: the label band, the rules, the two labels, (Coded Items:
// the title band with the example line and the title,) the cipher rows and the alphabet panel.
// Leaves FontA selected with the board's advance.
void DrawCipherQuoteScreen(shell::FrameContext& ctx, const CipherBoard& board);
void DrawCodedItemsScreen(shell::FrameContext& ctx, const CipherBoard& board);

// The red alphabet panel (available letters light cyan, used letters light green) and every
// player row in light green over its own background, which also clears emptied cells.
void DrawAlphabetStatus(const CipherBoard& board, int cellWidth);

// The cursor box, drawn with XOR: drawing it twice removes it.
void ToggleCursorCipher(const CipherBoard& board, int cursor);

// The player characters of the cells drawn again in the colour, over what is there.
void DrawCellsInColour(const CipherBoard& board, std::span<const int> cells, int ink);

// Ask for Letter Search: the prompt over the lower label band, and the band put back in the
// type's colour.
void ShowLetterPrompt(shell::FrameContext& ctx);
void RestoreLetterBand(shell::FrameContext& ctx, int bandColour);

// The end view: every cipher row dimmed to dark grey.
void DimCipherRows(const CipherBoard& board);

}  // namespace playra
