#include "playr-a/ciphers/cipher_draw.h"

#include <algorithm>
#include <string>

#include "lib/gfx/gfx.h"
#include "shell/fonts/draw_text.h"

namespace playra {

namespace {

constexpr int kRopXor = 0;
constexpr int kRopWithBackground = 1;
constexpr int kRopReplace = 2;
constexpr int kRopAnd = 4;

void DrawRules(int y) {
  lib::GfxSetColor(15);
  for (int k = 0; k <= 5; ++k) lib::GfxLine(0, y + k, 1023, y + k, kRopReplace);
}

// The two labels in FontB at the left of the label band.
void DrawLabels(shell::FrameContext& ctx) {
  shell::SelectFontB(ctx);
  lib::GfxTextLarge("Letters Available -", 30, 36, kRopReplace);
  lib::GfxTextLarge("     Letters Used -", 30, 69, kRopReplace);
}

void DrawCipherRows(const CipherBoard& board) {
  lib::GfxSetColor(15);
  const int offset = CipherOffset(board.rowStep);
  for (const CipherRow& row : board.rows) {
    lib::GfxTextLarge(row.cipher, row.x, row.y + offset, kRopReplace);
  }
}

// One half of the alphabet status as shown: the vowels and Y, a blank, the consonants.
std::string AlphabetLine(const std::string& alphabet, int halfStart) {
  return alphabet.substr(halfStart, 6) + " " + alphabet.substr(halfStart + 6, 20);
}

}  // namespace

int CipherOffset(int rowStep) {
  const int rounded = (4 * rowStep + 5) / 10;  // rowStep / 2.5 to the nearest integer
  return std::clamp(rounded, 24, 30);
}

int CellX(const CipherBoard& board, int p) {
  return board.Row(board.RowOf(p)).x + (board.ColumnOf(p) - 1) * kCipherCellWidth;
}

int CellY(const CipherBoard& board, int p) { return board.Row(board.RowOf(p)).y; }

void DrawCipherQuoteScreen(shell::FrameContext& ctx, const CipherBoard& board) {
  lib::GfxSetColor(2);
  lib::GfxFillBox(0, 33, 1023, 99, kRopReplace);
  DrawRules(100);
  DrawLabels(ctx);
  ctx.cellWidth = kCipherCellWidth;
  shell::SelectFontA(ctx);
  DrawCipherRows(board);
  DrawAlphabetStatus(board, ctx.cellWidth);
}

void DrawCodedItemsScreen(shell::FrameContext& ctx, const CipherBoard& board) {
  lib::GfxSetColor(2);
  lib::GfxFillBox(0, 102, 1023, 180, kRopReplace);
  DrawRules(100);
  DrawRules(180);
  DrawLabels(ctx);
  ctx.cellWidth = kCipherCellWidth;
  shell::SelectFontA(ctx);
  int x = 512;
  int colour = 14;
  shell::DrawTextCentered(board.example, 144, x, 13, colour);
  x = 512;
  colour = 14;
  shell::DrawTextCentered(board.title, 110, x, 13, colour);
  DrawCipherRows(board);
  DrawAlphabetStatus(board, ctx.cellWidth);
}

void DrawAlphabetStatus(const CipherBoard& board, int cellWidth) {
  lib::GfxSetCharAdvance(12);
  lib::GfxSetColor(4);
  lib::GfxFillBox(350, 33, 1023, 99, kRopReplace);
  lib::GfxSetColor(11);
  lib::GfxTextLarge(AlphabetLine(board.alphabet, 0), 363, 34, kRopReplace);
  lib::GfxSetColor(10);
  lib::GfxTextLarge(AlphabetLine(board.alphabet, kAlphabetHalf), 363, 68, kRopReplace);
  lib::GfxSetCharAdvance(cellWidth / 2);
  for (const CipherRow& row : board.rows) {
    lib::GfxTextLarge(row.player, row.x, row.y, kRopWithBackground);
  }
}

void ToggleCursorCipher(const CipherBoard& board, int cursor) {
  const int x = CellX(board, cursor);
  const int y = CellY(board, cursor);
  lib::GfxSetColor(11);
  lib::GfxFillBox(x - 3, y, x + 19, y + 27, kRopXor);
}

void DrawCellsInColour(const CipherBoard& board, std::span<const int> cells, int colour) {
  lib::GfxSetColor(colour);
  for (int p : cells) {
    lib::GfxTextLarge(std::string(1, board.Player(p)), CellX(board, p), CellY(board, p),
                      kRopReplace);
  }
}

void ShowLetterPrompt(shell::FrameContext& ctx) {
  lib::GfxSetColor(9);
  lib::GfxFillBox(0, 67, 1023, 99, kRopReplace);
  shell::SelectFontB(ctx);
  lib::GfxSetColor(6);
  lib::GfxTextLarge(" Letter to Locate", 30, 69, kRopReplace);
}

void RestoreLetterBand(shell::FrameContext& ctx, const CipherBoard& board) {
  lib::GfxSetColor(board.codedItems ? 1 : 2);
  lib::GfxFillBox(0, 67, 1023, 99, kRopReplace);
  lib::GfxSetColor(15);
  lib::GfxTextLarge("     Letters Used -", 30, 69, kRopReplace);
  shell::SelectFontA(ctx);
}

void DimCipherRows(const CipherBoard& board) {
  const int offset = CipherOffset(board.rowStep);
  lib::GfxSetColor(8);
  for (const CipherRow& row : board.rows) {
    lib::GfxFillBox(row.x, row.y + offset, 1023, row.y + 2 * offset, kRopAnd);
  }
}

}  // namespace playra
