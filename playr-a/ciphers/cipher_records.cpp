#include "playr-a/ciphers/cipher_records.h"

#include <algorithm>
#include <array>

#include "playr-a/ciphers/cipher_rules.h"
#include "shell/board/letter_cells.h"
#include "shell/stored/square_keys.h"

namespace playra {

namespace {

// Marks every cell whose solution character is not A to Z as fixed; the player row starts with
// the fixed cells' characters and blank letter cells.
void MarkFixedCells(CipherRow& row) {
  row.fixed.assign(row.solution.size(), ' ');
  row.player = row.solution;
  for (std::size_t c = 0; c < row.solution.size(); ++c) {
    if (IsCapital(row.solution[c])) {
      row.player[c] = ' ';
    } else {
      row.fixed[c] = kFixedCell;
    }
  }
}

// The answers of the cells with a cipher character under them, which the player puts in. A
// character shown as it stands (punctuation, a blank) has itself in the cipher row.
std::string EncipheredAnswers(const CipherBoard& board) {
  std::string answers;
  for (const CipherRow& row : board.rows) {
    for (std::size_t c = 0; c < row.solution.size(); ++c) {
      if (row.cipher[c] != row.solution[c]) answers += row.solution[c];
    }
  }
  return answers;
}

bool OneToOne(const CipherBoard& board) {
  // Any byte can stand as a cipher character, a zero byte included, so -1 marks "none yet".
  std::array<int, 256> plainOf, cipherOf;
  plainOf.fill(-1);
  cipherOf.fill(-1);
  for (int p = 1; p <= board.TotalCells(); ++p) {
    if (!board.IsLetterCell(p)) continue;
    const int cipher = static_cast<unsigned char>(board.Cipher(p));
    const int plain = static_cast<unsigned char>(board.Solution(p));
    if (plainOf[cipher] < 0) plainOf[cipher] = plain;
    if (cipherOf[plain] < 0) cipherOf[plain] = cipher;
    if (plainOf[cipher] != plain || cipherOf[plain] != cipher) return false;
  }
  return true;
}

}  // namespace

std::string FitTo(std::string_view text, std::size_t length) {
  std::string s(text.substr(0, std::min(text.size(), length)));
  s.resize(length, ' ');
  return s;
}

CipherFault FinishBoard(CipherBoard& board) {
  bool anyLetterCell = false;
  for (CipherRow& row : board.rows) {
    MarkFixedCells(row);
    if (row.fixed.find(' ') != std::string::npos) anyLetterCell = true;
  }
  if (!anyLetterCell) return CipherFault::kNoLetterCell;
  if (!shell::SquaresTakeKeys(EncipheredAnswers(board), shell::kLetterKeys)) {
    return CipherFault::kAnswerNoKeyEnters;
  }
  if (!OneToOne(board)) return CipherFault::kCipherNotOneToOne;
  return CipherFault::kNone;
}

void TakeSavedRow(CipherRow& row, std::string_view saved) {
  row.player = shell::board::SavedEntries(saved, row.solution, row.player);
}

}  // namespace playra
