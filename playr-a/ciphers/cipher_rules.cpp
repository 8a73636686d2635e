#include "playr-a/ciphers/cipher_rules.h"

#include "lib/strings.h"

namespace playra {

namespace {

// 1-based position of the letter in one half of the alphabet status; 0 when absent.
int PositionIn(const std::string& alphabet, int halfStart, char letter) {
  for (int i = 0; i < kAlphabetHalf; ++i) {
    if (alphabet[halfStart + i] == letter) return i + 1;
  }
  return 0;
}

constexpr int kAvailable = 0;
constexpr int kUsed = kAlphabetHalf;

// Writes the letter into every letter cell whose cipher character is `cipher`.
void FillCipherLetter(CipherBoard& board, char cipher, char letter) {
  for (int q = 1; q <= board.TotalCells(); ++q) {
    if (board.IsLetterCell(q) && board.Cipher(q) == cipher) board.Player(q) = letter;
  }
}

}  // namespace

std::string NewAlphabetStatus() {
  return std::string(kAlphabetOrder) + std::string(kAlphabetHalf, ' ');
}

bool FreeUsedLetter(std::string& alphabet, char letter) {
  const int at = PositionIn(alphabet, kUsed, letter);
  if (at == 0) return false;
  alphabet[kAvailable + at - 1] = letter;
  alphabet[kUsed + at - 1] = ' ';
  return true;
}

int SubstituteLetter(CipherBoard& board, int p, char letter) {
  std::string& a = board.alphabet;
  const int status = PositionIn(a, kAvailable, letter);
  if (status == 0) return 0;  // in use for another cipher letter
  a[kAvailable + status - 1] = ' ';
  a[kUsed + status - 1] = letter;
  const char old = board.Player(p);
  if (IsCapital(old)) FreeUsedLetter(a, old);
  FillCipherLetter(board, board.Cipher(p), letter);
  return status;
}

bool ClearCipherLetter(CipherBoard& board, int p) {
  const char held = board.Player(p);
  if (held == ' ') return false;
  FreeUsedLetter(board.alphabet, held);
  FillCipherLetter(board, board.Cipher(p), ' ');
  return true;
}

void FreeLetterEverywhere(CipherBoard& board, char letter) {
  FreeUsedLetter(board.alphabet, letter);
  for (int q = 1; q <= board.TotalCells(); ++q) {
    if (board.IsLetterCell(q) && board.Player(q) == letter) board.Player(q) = ' ';
  }
}

int PlaceSolutionLetter(CipherBoard& board, char letter) {
  for (int p = 1; p <= board.TotalCells(); ++p) {
    if (board.Solution(p) == letter) {
      SubstituteLetter(board, p, letter);
      return p;
    }
  }
  return 0;
}

CipherSolved EvaluateSolvedCipher(const CipherBoard& board) {
  for (int p = 1; p <= board.TotalCells(); ++p) {
    if (board.IsLetterCell(p) && board.Player(p) == ' ') return CipherSolved::kOpen;
  }
  for (const CipherRow& row : board.rows) {
    if (lib::StrTrimAlias(row.player) != lib::StrTrimAlias(row.solution)) {
      return CipherSolved::kWrong;
    }
  }
  return CipherSolved::kSolved;
}

std::vector<int> WrongCells(const CipherBoard& board) {
  std::vector<int> cells;
  for (int p = 1; p <= board.TotalCells(); ++p) {
    const char c = board.Player(p);
    if (c != ' ' && c != board.Solution(p)) cells.push_back(p);
  }
  return cells;
}

std::vector<int> CellsHolding(const CipherBoard& board, char letter) {
  std::vector<int> cells;
  for (int p = 1; p <= board.TotalCells(); ++p) {
    if (board.Player(p) == letter) cells.push_back(p);
  }
  return cells;
}

}  // namespace playra
