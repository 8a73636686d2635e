/*
 * Keeps the cipher rules in two places: the cells of the board, numbered 1 to TotalCells, and a
 * status string of two halves of kAlphabetHalf each. The available half starts at 0 and the used
 * half at kAlphabetHalf. A letter always stands at its kAlphabetOrder index in exactly one half,
 * with a blank at that index in the other. Every change goes through FillCipherLetter or a full
 * scan, so all letter cells of one cipher character agree. SettleEntries brings a save into this
 * shape, and BrokenCipherBoard checks that it still holds.
 */
#include "playr-a/ciphers/cipher_rules.h"

#include <array>

#include "lib/strings.h"

namespace playra {

namespace {

// 1-based position of the letter in one half of the alphabet status; 0 when absent.
int PositionIn(const std::string& alphabet, int halfStart, char letter) {
  // Letters only ever move straight across between halves, so the index found here also holds in
  // the other half.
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
    // Fixed cells are skipped even when their cipher character matches.
    if (board.IsLetterCell(q) && board.Cipher(q) == cipher) board.Player(q) = letter;
  }
}

// The plain letter each cipher letter stands for on the board: the entry of its first letter
// cell, 0 for cipher letters without one.
std::array<char, 256> EntryOfCipher(const CipherBoard& board) {
  // Zero-filled, so a cipher byte with no letter cell reads as 0, which is neither a capital nor a
  // blank.
  std::array<char, 256> entry{};
  std::array<bool, 256> seen{};
  for (int p = 1; p <= board.TotalCells(); ++p) {
    if (!board.IsLetterCell(p)) continue;
    const auto cipher = static_cast<unsigned char>(board.Cipher(p));
    // Only the first cell counts; later cells of an unsettled save may hold something else.
    if (seen[cipher]) continue;
    seen[cipher] = true;
    entry[cipher] = board.Player(p);
  }
  return entry;
}

}  // namespace

void SettleEntries(CipherBoard& board) {
  std::array<char, 256> entry = EntryOfCipher(board);
  std::array<bool, 256> decided{};
  std::array<bool, 256> letterTaken{};
  for (int p = 1; p <= board.TotalCells(); ++p) {
    if (!board.IsLetterCell(p)) continue;
    const auto cipher = static_cast<unsigned char>(board.Cipher(p));
    // A reference, so blanking the entry at the first cell carries over to every later cell of
    // this cipher.
    char& e = entry[cipher];
    if (!decided[cipher]) {
      // A letter claimed by two cipher letters stays with the one whose first cell comes first.
      decided[cipher] = true;
      // For example, if cipher X is first met at cell 3 holding E and cipher Q at cell 9 also
      // holds E, X keeps E and every Q cell is blanked. A non-letter entry is blanked too.
      if (!IsCapital(e) || letterTaken[static_cast<unsigned char>(e)]) {
        e = ' ';
      } else {
        letterTaken[static_cast<unsigned char>(e)] = true;
      }
    }
    // Every letter cell gets the settled entry, overwriting later cells that disagreed.
    board.Player(p) = e;
  }
  std::string available(kAlphabetHalf, ' '), used(kAlphabetHalf, ' ');
  for (int i = 0; i < kAlphabetHalf; ++i) {
    const char letter = kAlphabetOrder[i];
    (CellsHolding(board, letter).empty() ? available : used)[i] = letter;
  }
  board.alphabet = available + used;
}

std::string BrokenCipherBoard(const CipherBoard& board, int cursor) {
  // The checks run in order and report only the first break.
  if (cursor < 1 || cursor > board.TotalCells()) return "the cursor left the board";
  if (board.alphabet.size() != static_cast<std::size_t>(kAlphabetStatusSize)) {
    return "the alphabet status changed its size";
  }
  const std::array<char, 256> entry = EntryOfCipher(board);
  // How many cipher characters have each letter as their entry; more than one breaks the rule.
  std::array<int, 256> ciphersOfLetter{};
  for (int c = 0; c < 256; ++c) {
    if (IsCapital(entry[c])) ++ciphersOfLetter[static_cast<unsigned char>(entry[c])];
  }
  for (int p = 1; p <= board.TotalCells(); ++p) {
    const char have = board.Player(p);
    if (!board.IsLetterCell(p)) {
      if (have != board.Solution(p)) return "a fixed cell changed";
      continue;
    }
    if (have != ' ' && !IsCapital(have)) return "a letter cell holds no letter";
    // Compared with the first cell of the same cipher, so any disagreement inside one cipher shows
    // here.
    if (have != entry[static_cast<unsigned char>(board.Cipher(p))]) {
      return "one cipher letter shows two entries";
    }
  }
  for (int i = 0; i < kAlphabetHalf; ++i) {
    const char letter = kAlphabetOrder[i];
    const char a = board.alphabet[kAvailable + i];
    const char u = board.alphabet[kUsed + i];
    const bool onBoard = ciphersOfLetter[static_cast<unsigned char>(letter)] > 0;
    if (ciphersOfLetter[static_cast<unsigned char>(letter)] > 1) return "a letter stands for two";
    // A letter on the board must stand in the used half only; any other letter must stand in the
    // available half only.
    if (onBoard ? (u != letter || a != ' ') : (a != letter || u != ' ')) {
      return "the alphabet status does not match the board";
    }
  }
  return {};
}

std::string NewAlphabetStatus() {
  return std::string(kAlphabetOrder) + std::string(kAlphabetHalf, ' ');
}

bool FreeUsedLetter(std::string& alphabet, char letter) {
  const int at = PositionIn(alphabet, kUsed, letter);
  if (at == 0) return false;
  // For example, E is second in the order, so at is 2 and indexes 1 and kAlphabetHalf+1 swap.
  alphabet[kAvailable + at - 1] = letter;
  alphabet[kUsed + at - 1] = ' ';
  return true;
}

int SubstituteLetter(CipherBoard& board, int p, char letter) {
  std::string& a = board.alphabet;
  const int status = PositionIn(a, kAvailable, letter);
  // The lookup comes before any write, so a letter already in use returns 0 and leaves the board
  // as it was.
  if (status == 0) return 0;  // in use for another cipher letter
  a[kAvailable + status - 1] = ' ';
  a[kUsed + status - 1] = letter;
  const char old = board.Player(p);
  // A blank cell frees nothing; the old letter is freed only after the new one is taken.
  if (IsCapital(old)) FreeUsedLetter(a, old);
  FillCipherLetter(board, board.Cipher(p), letter);
  return status;
}

bool ClearCipherLetter(CipherBoard& board, int p) {
  const char held = board.Player(p);
  // An empty cell returns false without touching the status; the caller still moves the cursor.
  if (held == ' ') return false;
  FreeUsedLetter(board.alphabet, held);
  FillCipherLetter(board, board.Cipher(p), ' ');
  return true;
}

void FreeLetterEverywhere(CipherBoard& board, char letter) {
  // Cells are emptied even when the used half did not hold the letter.
  FreeUsedLetter(board.alphabet, letter);
  for (int q = 1; q <= board.TotalCells(); ++q) {
    if (board.IsLetterCell(q) && board.Player(q) == letter) board.Player(q) = ' ';
  }
}

int PlaceSolutionLetter(CipherBoard& board, char letter) {
  for (int p = 1; p <= board.TotalCells(); ++p) {
    // Ask and Complete pass capitals, and fixed cells never have one as their solution, so the
    // first match is a letter cell.
    if (board.Solution(p) == letter) {
      SubstituteLetter(board, p, letter);
      return p;
    }
  }
  return 0;
}

shell::SolvedState EvaluateSolvedCipher(const CipherBoard& board) {
  for (int p = 1; p <= board.TotalCells(); ++p) {
    // Any empty letter cell makes the board open before any row is compared.
    if (board.IsLetterCell(p) && board.Player(p) == ' ') return shell::SolvedState::kOpen;
  }
  for (const CipherRow& row : board.rows) {
    // Trimmed, so the padding FitTo added does not count as a difference.
    if (lib::StrTrimAlias(row.player) != lib::StrTrimAlias(row.solution)) {
      return shell::SolvedState::kWrong;
    }
  }
  return shell::SolvedState::kSolved;
}

std::vector<int> WrongCells(const CipherBoard& board) {
  std::vector<int> cells;
  for (int p = 1; p <= board.TotalCells(); ++p) {
    const char c = board.Player(p);
    // Blank cells count as empty, not wrong.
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
