#include "playr-a/ciphers/cipher_records.h"

#include <algorithm>

namespace playra {

std::string FitTo(std::string_view text, std::size_t length) {
  std::string s(text.substr(0, std::min(text.size(), length)));
  s.resize(length, ' ');
  return s;
}

void MarkFixedCells(CipherRow& row) {
  row.fixed.assign(row.solution.size(), ' ');
  for (std::size_t c = 0; c < row.solution.size(); ++c) {
    if (!IsCapital(row.solution[c])) row.fixed[c] = kFixedCell;
  }
}

bool HasLetterCell(const CipherBoard& board) {
  for (const CipherRow& row : board.rows) {
    if (row.fixed.find(' ') != std::string::npos) return true;
  }
  return false;
}

}  // namespace playra
