/*
 * Reads and writes the fixed-offset Block Totals records. ParseBlockTotals fills a BlockTotals
 * from record 1 and rejects grids the engine cannot play. ApplyBlockTotalsSave lays a .SAV's
 * digits and marks over that puzzle, and PackBlockTotalsSave writes them back at the same offsets.
 * Parsing must come first, since both save functions size their work from the grid it sets. The
 * accessors map cell numbers to row strings through the shared grid helpers.
 */
#include "playr-d/block_totals/block_totals_record.h"

#include <algorithm>

#include "lib/strings.h"
#include "shell/board/text_rows.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playrd {

namespace {

constexpr int kRowWidth = 32;
constexpr int kStoredRows = 24;
// Each layer is 24 rows of 32 bytes, so the across sums start at 768, the down sums at 1536 and
// the groups at 2304; 256 groups of 9 bytes end at 4608, where the cell records begin.
constexpr int kAcrossOffset = 768;
constexpr int kDownOffset = 1536;
constexpr int kGroupOffset = 2304;
constexpr int kGroupWidth = 9;
constexpr int kMaxGroups = 256;
constexpr int kCellOffset = 4608;
constexpr int kCellWidth = 8;
// In the save, the marks start where record 1 has its cell records, and 4608 + 6144 comes to
// exactly kRecordSize01.
constexpr int kMarksOffset = 4608;
constexpr int kMarksField = 6144;
constexpr int kMaxSum = 99;
// 19 x 28 cells x 9 marks is 4788 bytes.
static_assert(kMaxRows01 * kMaxCols01 * kMarks <= kMarksField, "every shown cell keeps its marks");

// The keys of a box: 1 to 9 (the blank's key empties it).
constexpr shell::SquareKeys kBoxKeys01{'1', '9'};

bool IsDigit(char c) { return shell::KeyEnters(kBoxKeys01, c); }

int Sum(const std::vector<std::string>& rows, const Grid& g, int cell) {
  const unsigned char v = static_cast<unsigned char>(shell::board::GridChar(rows, g, cell));
  // A sum is the byte's raw value, not digit text: a byte of 23 is the sum 23, and any value over
  // 99 counts as no sum.
  return v > kMaxSum ? 0 : v;
}

}  // namespace

char BlockTotals::Solution(int cell) const { return shell::board::GridChar(solution, grid, cell); }
char BlockTotals::Player(int cell) const { return shell::board::GridChar(player, grid, cell); }
void BlockTotals::SetPlayer(int cell, char c) { shell::board::SetGridChar(player, grid, cell, c); }
int BlockTotals::AcrossSum(int cell) const { return Sum(acrossSums, grid, cell); }
int BlockTotals::DownSum(int cell) const { return Sum(downSums, grid, cell); }

bool ParseBlockTotals(const std::string& record, BlockTotals& b) {
  b = BlockTotals{};
  for (int r = 1; r <= kStoredRows; ++r) {
    const std::string row = shell::RecordField(record, kRowWidth * (r - 1), kRowWidth);
    // The first blank row ends the grid, so rows after a gap are never read.
    if (lib::StrIsBlank(row)) break;
    b.solution.push_back(lib::StrTrimAlias(row));
    // The sum layers keep their full 32-byte rows and are read by cell, the same way as the
    // solution.
    b.acrossSums.push_back(shell::RecordField(record, kAcrossOffset + kRowWidth * (r - 1), kRowWidth));
    b.downSums.push_back(shell::RecordField(record, kDownOffset + kRowWidth * (r - 1), kRowWidth));
  }
  if (b.solution.empty()) return false;
  // The first row sets the width, and the loop below rejects any row of another width.
  b.grid = {.rows = static_cast<int>(b.solution.size()),
            .cols = static_cast<int>(b.solution.front().size())};
  if (b.grid.rows > kMaxRows01 || b.grid.cols > kMaxCols01) return false;
  bool anyBox = false;
  for (const std::string& row : b.solution) {
    if (static_cast<int>(row.size()) != b.grid.cols) return false;
    // Every cell but a sum cell is a box the player fills.
    if (!shell::SquaresTakeKeys(row, kBoxKeys01, std::string_view(&kSumCell01, 1))) return false;
    anyBox = anyBox || std::any_of(row.begin(), row.end(), IsDigit);
  }
  if (!anyBox) return false;
  b.player.assign(b.solution.size(), std::string(static_cast<std::size_t>(b.grid.cols), ' '));

  // Groups end at the first blank 9-byte slot or after 256 of them.
  for (int k = 1; k <= kMaxGroups; ++k) {
    const std::string text = shell::RecordField(record, kGroupOffset + kGroupWidth * (k - 1), kGroupWidth);
    if (lib::StrIsBlank(text)) break;
    WordRecord w = ParseWordRecord(text);
    KeepWordInGrid(b.grid, w);
    b.groups.push_back(w);
  }
  b.groupStatus.assign(b.groups.size(), 0);
  for (int k = 1; k <= b.grid.Cells(); ++k) {
    CellRuns runs = ParseCellRecord(shell::RecordField(record, kCellOffset + kCellWidth * (k - 1), kCellWidth));
    // Only the starts are read; a start outside the grid is no start.
    runs.acrossLength = runs.downLength = 0;
    KeepRunsInGrid(b.grid, runs);
    b.cells.push_back(runs);
  }
  // Every cell starts with nine blank marks, sum cells included, so Marks() can index any cell.
  b.marks.assign(static_cast<std::size_t>(b.grid.Cells()), std::string(kMarks, ' '));
  return true;
}

void ApplyBlockTotalsSave(const std::string& save, BlockTotals& b) {
  for (int r = 1; r <= b.grid.rows; ++r) {
    const std::string saved = shell::SavedField(save, kRowWidth * (r - 1), b.grid.cols);
    for (int c = 1; c <= b.grid.cols; ++c) {
      const int cell = b.grid.CellAt(r, c);
      const char d = saved[static_cast<std::size_t>(c - 1)];
      // A digit saved over a sum cell, or any character other than 1 to 9, leaves the cell empty.
      b.SetPlayer(cell, b.IsBox(cell) && IsDigit(d) ? d : ' ');
    }
  }
  for (int k = 1; k <= b.grid.Cells(); ++k) {
    const std::string saved = shell::SavedField(save, kMarksOffset + kMarks * (k - 1), kMarks);
    std::string& marks = b.Marks(k);
    for (int d = 1; d <= kMarks; ++d) {
      const char c = saved[static_cast<std::size_t>(d - 1)];
      // Mark d is kept only as the digit d in place d of a box, so a '5' in place 3 is dropped.
      marks[static_cast<std::size_t>(d - 1)] = b.IsBox(k) && c == '0' + d ? c : ' ';
    }
  }
}

std::string PackBlockTotalsSave(const BlockTotals& b) {
  std::string save(kRecordSize01, ' ');
  for (int r = 1; r <= b.grid.rows; ++r) {
    // Each row fills its whole 32-byte slot, so it lands where ApplyBlockTotalsSave reads it.
    shell::PutField(save, kRowWidth * (r - 1), kRowWidth, b.player[static_cast<std::size_t>(r - 1)]);
  }
  std::string marks;
  // Each cell's marks are fitted to 9 characters, so cell k lands at 4608 + 9 * (k - 1), where
  // ApplyBlockTotalsSave reads it.
  for (const std::string& m : b.marks) marks += shell::FitField(m, kMarks);
  shell::PutField(save, kMarksOffset, kMarksField, marks);
  return save;
}

}  // namespace playrd
