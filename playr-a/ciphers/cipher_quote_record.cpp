#include <algorithm>

#include "lib/strings.h"
#include "playr-a/ciphers/cipher_records.h"
#include "playr-a/ciphers/cipher_rules.h"

namespace playra {

namespace {

constexpr std::size_t kTextField = 250;
constexpr int kRowsPerLength = 31;  // one row for every 31 characters of text
constexpr int kRowSlack = 5;        // cells a row has beyond its share of the text
constexpr int kLastRowTake = 100;

bool IsBlankOrNul(char c) { return c == ' ' || c == '\0'; }

}  // namespace

CipherFault ParseCipherQuote(std::string_view puzzle, std::string_view save, CipherBoard& board) {
  std::string record(puzzle.substr(0, kRecordSize10));
  record.resize(kRecordSize10, '\0');
  const std::string solution = lib::StrTrimAlias(std::string_view(record).substr(0, kTextField));
  const std::string cipher = lib::StrTrimAlias(std::string_view(record).substr(kTextField));
  const int n = static_cast<int>(solution.size());

  std::string playerText(solution.size(), ' ');
  for (std::size_t i = 0; i < solution.size(); ++i) {
    if (!IsCapital(solution[i])) playerText[i] = solution[i];
  }
  std::string alphabet = NewAlphabetStatus();
  if (save.size() >= static_cast<std::size_t>(kRecordSize10)) {
    playerText = std::string(save.substr(0, kTextField));
    alphabet = std::string(save.substr(kTextField, kAlphabetStatusSize));
  }

  CipherBoard b;
  b.codedItems = false;
  b.alphabet = alphabet;
  const int rowCount = n / kRowsPerLength + 1;
  b.width = n / rowCount + kRowSlack;
  const auto width = static_cast<std::size_t>(b.width);
  b.rowStep = std::min(530 / rowCount, 100);
  const int top = b.rowStep == 100 ? 210 : 150;

  int start = 1;
  for (int r = 1; r <= rowCount; ++r) {
    std::string solutionPart, cipherPart, playerPart;
    if (r < rowCount) {
      const int pos = lib::StrFindWildBack(start + b.width, solution, " ");
      if (pos < start) return CipherFault::kNoBreakBlank;
      const int length = pos - start;
      solutionPart = lib::StrMidAlias(solution, start, length);
      cipherPart = lib::StrMidAlias(cipher, start, length);
      playerPart = lib::StrMidAlias(playerText, start, length);
      // A second blank at the break would shift the row against the player's row and the save.
      if (solutionPart.empty() || IsBlankOrNul(solutionPart.front()) ||
          IsBlankOrNul(solutionPart.back())) {
        return CipherFault::kBlankAtBreak;
      }
      start = pos + 1;  // the blank at pos is dropped
    } else {
      solutionPart = lib::StrMidAlias(solution, start, kLastRowTake);
      cipherPart = lib::StrMidAlias(cipher, start, kLastRowTake);
      playerPart = lib::StrMidAlias(playerText, start, kLastRowTake);
      if (!solutionPart.empty() && IsBlankOrNul(solutionPart.front())) {
        return CipherFault::kBlankAtBreak;
      }
      if (lib::StrTrimAlias(solutionPart).size() > width) return CipherFault::kTextTooLong;
    }
    CipherRow row;
    row.solution = FitTo(lib::StrTrimAlias(solutionPart), width);
    row.cipher = FitTo(lib::StrTrimAlias(cipherPart), width);
    row.player = FitTo(playerPart, width);
    MarkFixedCells(row);
    row.x = (1023 - b.width * kCipherCellWidth) / 2 + 13;
    row.y = (r - 1) * b.rowStep + top;
    b.rows.push_back(std::move(row));
  }
  if (!HasLetterCell(b)) return CipherFault::kNoLetterCell;
  board = std::move(b);
  return CipherFault::kNone;
}

std::string PackSaveCipherQuote(const CipherBoard& board) {
  std::string text;
  for (const CipherRow& row : board.rows) {
    // The character after the row stands for the blank dropped at the break; a row filled to
    // its last cell still gets it, so that the next row stays in line.
    const std::size_t length = lib::StrTrimAlias(row.solution).size() + 1;
    text += FitTo(row.player, length);
  }
  return FitTo(text, kTextField) + FitTo(board.alphabet, kTextField);
}

}  // namespace playra
