#include <algorithm>

#include "lib/strings.h"
#include "playr-a/ciphers/cipher_records.h"
#include "playr-a/ciphers/cipher_rules.h"
#include "shell/stored/record_fields.h"

namespace playra {

namespace {

constexpr int kTextField = 250;
constexpr int kRowsPerLength = 31;  // one row for every 31 characters of text
constexpr int kRowSlack = 5;        // cells a row has beyond its share of the text
constexpr int kLastRowTake = 100;

bool IsBlankOrNul(char c) { return c == ' ' || c == '\0'; }

}  // namespace

CipherFault ParseCipherQuote(std::string_view puzzle, CipherBoard& board) {
  std::string record(puzzle.substr(0, kRecordSize10));
  record.resize(kRecordSize10, '\0');
  const std::string solution = lib::StrTrimAlias(std::string_view(record).substr(0, kTextField));
  const std::string cipher = lib::StrTrimAlias(std::string_view(record).substr(kTextField));
  const int n = static_cast<int>(solution.size());

  CipherBoard b;
  b.alphabet = NewAlphabetStatus();
  const int rowCount = n / kRowsPerLength + 1;
  b.width = n / rowCount + kRowSlack;
  const auto width = static_cast<std::size_t>(b.width);
  b.rowStep = std::min(530 / rowCount, 100);
  const int top = b.rowStep == 100 ? 210 : 150;

  int start = 1;
  for (int r = 1; r <= rowCount; ++r) {
    CipherRow row;
    row.textStart = start - 1;
    std::string solutionPart, cipherPart;
    if (r < rowCount) {
      const int pos = lib::StrFindWildBack(start + b.width, solution, " ");
      if (pos < start) return CipherFault::kNoBreakBlank;
      // The break is the whole run of blanks around pos (authors put two after a full stop);
      // the text is trimmed, so a run always ends before its end.
      int runStart = pos;
      int runEnd = pos;
      while (runStart > start && IsBlankOrNul(solution[runStart - 2])) --runStart;
      while (runEnd < n && IsBlankOrNul(solution[runEnd])) ++runEnd;
      const int length = runStart - start;
      solutionPart = lib::StrMidAlias(solution, start, length);
      cipherPart = lib::StrMidAlias(cipher, start, length);
      row.breakLength = runEnd - runStart + 1;
      start = runEnd + 1;
    } else {
      solutionPart = lib::StrMidAlias(solution, start, kLastRowTake);
      cipherPart = lib::StrMidAlias(cipher, start, kLastRowTake);
      if (lib::StrTrimAlias(solutionPart).size() > width) return CipherFault::kTextTooLong;
    }
    row.solution = FitTo(lib::StrTrimAlias(solutionPart), width);
    row.cipher = FitTo(lib::StrTrimAlias(cipherPart), width);
    row.x = (1023 - b.width * kCipherCellWidth) / 2 + 13;
    row.y = (r - 1) * b.rowStep + top;
    b.rows.push_back(std::move(row));
  }
  const CipherFault fault = FinishBoard(b);
  if (fault != CipherFault::kNone) return fault;
  board = std::move(b);
  return CipherFault::kNone;
}

void ApplySaveCipherQuote(std::string_view save, CipherBoard& board) {
  for (CipherRow& row : board.rows) {
    TakeSavedRow(row, shell::RecordField(save.substr(0, kTextField), row.textStart, board.width));
  }
  SettleEntries(board);
}

std::string PackSaveCipherQuote(const CipherBoard& board) {
  std::string text;
  for (const CipherRow& row : board.rows) {
    // The characters after the row stand for the blanks dropped at the break; a row filled to
    // its last cell still gets them, so that the next row stays in line.
    const std::size_t length = lib::StrTrimAlias(row.solution).size() + row.breakLength;
    text += FitTo(row.player, length);
  }
  return FitTo(text, kTextField) + FitTo(board.alphabet, kTextField);
}

}  // namespace playra
