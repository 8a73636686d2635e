/*
 * Draws the letter-substitution board with the lib gfx calls. Each screen function paints its
 * bands, rules and labels, stores kCipherCellWidth in the frame context, selects FontA, then draws
 * the cipher rows and the alphabet status. A cell's place comes from its row's x and y plus its
 * 1-based column times the cell width. Cipher rows sit CipherOffset pixels below their player
 * rows. The cursor, coloured cells and the dim are drawn over what is already on the screen.
 */
#include "playr-a/ciphers/cipher_draw.h"

#include <algorithm>
#include <string>

#include "lib/gfx/colours.h"
#include "lib/gfx/gfx.h"
#include "shell/fonts/draw_text.h"

namespace playra {

namespace {

namespace colour = lib::colour;
namespace rop = lib::rop;

// Six one-pixel white lines, y to y+5, across the full width.
void DrawRules(int y) {
  lib::GfxSetColor(colour::kWhite);
  for (int k = 0; k <= 5; ++k) lib::GfxLine(0, y + k, 1023, y + k, rop::kSet);
}

// The two labels in FontB at the left of the label band.
void DrawLabels(shell::FrameContext& ctx) {
  shell::SelectFontB(ctx);
  lib::GfxTextLarge("Letters Available -", 30, 36, rop::kSet);
  lib::GfxTextLarge("     Letters Used -", 30, 69, rop::kSet);
}

void DrawCipherRows(const CipherBoard& board) {
  lib::GfxSetColor(colour::kWhite);
  const int offset = CipherOffset(board.rowStep);
  for (const CipherRow& row : board.rows) {
    lib::GfxTextLarge(row.cipher, row.x, row.y + offset, rop::kSet);
  }
}

// One half of the alphabet status as shown: the vowels and Y, a blank, the consonants.
std::string AlphabetLine(const std::string& alphabet, int halfStart) {
  // With halfStart 0 this is characters 0 to 5, a blank, then the 20 characters from 6, so a
  // 26-character half is shown whole.
  return alphabet.substr(halfStart, 6) + " " + alphabet.substr(halfStart + 6, 20);
}

}  // namespace

int CipherOffset(int rowStep) {
  const int rounded = (4 * rowStep + 5) / 10;  // rowStep / 2.5 to the nearest integer
  // For example, rowStep 100 gives (400+5)/10 = 40, cut to 30; rowStep 53 gives 217/10 = 21,
  // raised to 24.
  return std::clamp(rounded, 24, 30);
}

int CellX(const CipherBoard& board, int p) {
  // For example, column 3 of a row at x 100 is drawn at 100 + 2 * kCipherCellWidth.
  return board.Row(board.RowOf(p)).x + (board.ColumnOf(p) - 1) * kCipherCellWidth;
}

int CellY(const CipherBoard& board, int p) { return board.Row(board.RowOf(p)).y; }

void DrawCipherQuoteScreen(shell::FrameContext& ctx, const CipherBoard& board) {
  lib::GfxSetColor(colour::kGreen);
  lib::GfxFillBox(0, 33, 1023, 99, rop::kSet);
  DrawRules(100);
  DrawLabels(ctx);
  // Set before DrawAlphabetStatus, which reads it for the player rows' advance; later redraws read
  // it from the context too.
  ctx.cellWidth = kCipherCellWidth;
  shell::SelectFontA(ctx);
  DrawCipherRows(board);
  DrawAlphabetStatus(board, ctx.cellWidth);
}

void DrawCodedItemsScreen(shell::FrameContext& ctx, const CipherBoard& board) {
  lib::GfxSetColor(colour::kGreen);
  lib::GfxFillBox(0, 102, 1023, 180, rop::kSet);
  DrawRules(100);
  DrawRules(180);
  DrawLabels(ctx);
  ctx.cellWidth = kCipherCellWidth;
  shell::SelectFontA(ctx);
  shell::DrawCenteredText(board.example, 144, 512, 13, colour::kYellow);
  shell::DrawCenteredText(board.title, 110, 512, 13, colour::kYellow);
  DrawCipherRows(board);
  DrawAlphabetStatus(board, ctx.cellWidth);
}

void DrawAlphabetStatus(const CipherBoard& board, int cellWidth) {
  lib::GfxSetCharAdvance(12);
  lib::GfxSetColor(colour::kRed);
  // The panel covers x 350 onwards in both label bands, over the used letters that the letter
  // prompt later hides.
  lib::GfxFillBox(350, 33, 1023, 99, rop::kSet);
  lib::GfxSetColor(colour::kLightCyan);
  lib::GfxTextLarge(AlphabetLine(board.alphabet, 0), 363, 34, rop::kSet);
  lib::GfxSetColor(colour::kLightGreen);
  lib::GfxTextLarge(AlphabetLine(board.alphabet, kAlphabetHalf), 363, 68, rop::kSet);
  // The panel text uses an advance of 12; the player rows use half the cell width.
  lib::GfxSetCharAdvance(cellWidth / 2);
  for (const CipherRow& row : board.rows) {
    lib::GfxTextLarge(row.player, row.x, row.y, rop::kReplace);
  }
}

void ToggleCursorCipher(const CipherBoard& board, int cursor) {
  const int x = CellX(board, cursor);
  const int y = CellY(board, cursor);
  lib::GfxSetColor(colour::kLightCyan);
  // The box runs from 3 pixels left of the cell to 19 right and is 28 pixels tall; every draw must
  // be paired with a second one to leave the screen as it was.
  lib::GfxFillBox(x - 3, y, x + 19, y + 27, rop::kXor);
}

void DrawCellsInColour(const CipherBoard& board, std::span<const int> cells, int ink) {
  lib::GfxSetColor(ink);
  for (int p : cells) {
    // Only the player character is redrawn, at the player row's place; the cipher row is
    // untouched.
    lib::GfxTextLarge(std::string(1, board.Player(p)), CellX(board, p), CellY(board, p),
                      rop::kSet);
  }
}

void ShowLetterPrompt(shell::FrameContext& ctx) {
  lib::GfxSetColor(colour::kLightBlue);
  // The prompt covers the lower band, y 67 to 99, including the used letters of the red panel, so
  // the caller must redraw the alphabet status afterwards.
  lib::GfxFillBox(0, 67, 1023, 99, rop::kSet);
  shell::SelectFontB(ctx);
  lib::GfxSetColor(colour::kBlack);
  lib::GfxTextLarge(" Letter to Locate", 30, 69, rop::kSet);
}

void RestoreLetterBand(shell::FrameContext& ctx, int bandColour) {
  lib::GfxSetColor(bandColour);
  lib::GfxFillBox(0, 67, 1023, 99, rop::kSet);
  lib::GfxSetColor(colour::kWhite);
  // Drawn in the font still selected by ShowLetterPrompt, so this must follow it; FontA is
  // selected only afterwards for the board.
  lib::GfxTextLarge("     Letters Used -", 30, 69, rop::kSet);
  shell::SelectFontA(ctx);
}

void DimCipherRows(const CipherBoard& board) {
  const int offset = CipherOffset(board.rowStep);
  lib::GfxSetColor(colour::kDarkGrey);
  for (const CipherRow& row : board.rows) {
    // AND with dark grey darkens only the pixels already lit in the band from the cipher row's top
    // down by one more offset.
    lib::GfxFillBox(row.x, row.y + offset, 1023, row.y + 2 * offset, rop::kAnd);
  }
}

}  // namespace playra
