/*
 * Reads and writes the type 09 record: a 16-character example, a 48-character title, then sixteen
 * 80-character item lines from byte 64, each holding a solution in its first 16 characters and a
 * cipher in the next 16. ParseCodedItems pairs item lines two to a row, places the rows on the
 * screen and passes the board to FinishBoard. ApplySaveCodedItems and PackSaveCodedItems move the
 * player's entries between the board's rows and a save, where an alphabet status takes the first
 * 64 bytes instead of example and title. Both readers pad short input to kRecordSize09 before
 * slicing.
 */
#include <algorithm>
#include <array>

#include "lib/strings.h"
#include "playr-a/ciphers/cipher_records.h"
#include "playr-a/ciphers/cipher_rules.h"

namespace playra {

namespace {

constexpr std::size_t kExampleField = 16;
constexpr std::size_t kTitleField = 48;
constexpr std::size_t kItemsAt = 64;  // the item lines; in a save, the alphabet status before
constexpr std::size_t kLineLength = 80;
constexpr std::size_t kItemLength = 16;  // solution in characters 1 to 16, cipher in 17 to 32
constexpr int kLineCount = 16;
constexpr int kRowWidth = 36;
constexpr std::string_view kItemGap = "    ";  // between the two items of a row

using ItemLines = std::array<std::string, kLineCount>;

// Line i (0-based) starts at byte 64 + 80 * i, so the first item line is bytes 64 to 143 and the
// sixteenth starts at byte 1264.
ItemLines UnpackItemLines(std::string_view record) {
  ItemLines lines;
  for (int i = 0; i < kLineCount; ++i) {
    lines[i] = std::string(record.substr(kItemsAt + kLineLength * i, kLineLength));
  }
  return lines;
}

// Characters from..from+15 of item lines 2r - 1 and 2r with the gap between them.
std::string RowHalves(const ItemLines& lines, int r, std::size_t from) {
  return lines[2 * r - 2].substr(from, kItemLength) + std::string(kItemGap) +
         lines[2 * r - 1].substr(from, kItemLength);
}

}  // namespace

CipherFault ParseCodedItems(std::string_view puzzle, CipherBoard& board) {
  std::string record(puzzle.substr(0, kRecordSize09));
  record.resize(kRecordSize09, '\0');
  const std::string_view rec(record);

  CipherBoard b;
  // 16 + 4 = 20 is the column where a row's second item begins.
  b.itemGapColumn = static_cast<int>(kItemLength + kItemGap.size());
  b.title = lib::StrTrimAlias(rec.substr(kExampleField, kTitleField));
  b.example = "Example :  " + lib::StrTrimAlias(rec.substr(0, kExampleField));
  b.alphabet = NewAlphabetStatus();

  const ItemLines lines = UnpackItemLines(rec);
  // With no blank line, all 16 items fill 8 rows.
  int rowCount = kLineCount / 2;
  for (int i = 1; i <= kLineCount; ++i) {
    if (lib::StrIsBlank(lines[i - 1])) {
      rowCount = i / 2;  // items 2r - 1 and 2r share row r; an odd last item stands alone
      break;
    }
  }
  // A blank first line gives 1 / 2 = 0 rows, and that record is refused.
  if (rowCount == 0) return CipherFault::kNoItemLine;

  // 16 characters, the 4-character gap and 16 characters make the 36-character row.
  b.width = kRowWidth;
  // Rows share 530 pixels, capped at 80 each: 8 rows step 66 pixels, while 5 rows would get 106
  // and are held to 80.
  b.rowStep = std::min(530 / rowCount, 80);
  std::size_t longest = 0;
  for (int r = 1; r <= rowCount; ++r) {
    CipherRow row;
    row.solution = RowHalves(lines, r, 0);
    row.cipher = RowHalves(lines, r, kItemLength);
    // Row 1 stands at y 208, and later rows follow one step apart.
    row.y = (r - 1) * b.rowStep + 208;
    longest = std::max(longest, lib::StrTrimAlias(row.solution).size());
    b.rows.push_back(std::move(row));
  }
  // Centres the widest trimmed solution across the 1023-pixel screen, shifted 13 right. Every row
  // gets this x, so the columns of all rows line up.
  const int x = (1023 - kCipherCellWidth * static_cast<int>(longest)) / 2 + 13;
  for (CipherRow& row : b.rows) row.x = x;

  // The caller's board is replaced only after FinishBoard succeeds, so a faulty record leaves it
  // as it was.
  const CipherFault fault = FinishBoard(b);
  if (fault != CipherFault::kNone) return fault;
  board = std::move(b);
  return CipherFault::kNone;
}

void ApplySaveCodedItems(std::string_view save, CipherBoard& board) {
  std::string record(save.substr(0, kRecordSize09));
  // Missing save bytes become blanks, which read as empty entries.
  record.resize(kRecordSize09, ' ');
  const ItemLines saved = UnpackItemLines(record);
  for (int r = 1; r <= board.RowCount(); ++r) TakeSavedRow(board.Row(r), RowHalves(saved, r, 0));
  SettleEntries(board);
}

std::string PackSaveCodedItems(const CipherBoard& board) {
  std::string record = FitTo(board.alphabet, kItemsAt);
  for (int i = 1; i <= kLineCount; ++i) {
    const int r = (i + 1) / 2;
    std::string half;
    if (r <= board.RowCount()) {
      const std::string& player = board.Row(r).player;
      // Odd lines take the player's characters 0 to 15. Even lines take 20 to 35, which skips the
      // 4-character gap.
      half = i % 2 == 1 ? player.substr(0, kItemLength)
                        : player.substr(kItemLength + kItemGap.size(), kItemLength);
    }
    // Lines past the board's rows keep half empty, so all 16 lines are still written.
    record += FitTo(half, kLineLength);
  }
  return record;
}

}  // namespace playra
