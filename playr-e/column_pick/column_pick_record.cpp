/*
 * Parses a Column Pick record. Field 0 holds the quotation and the next five fields hold the
 * candidate lines, each kFieldWidth22 wide. CutQuotation22 splits the quotation into at most four
 * rows at blanks, and its 1-based start offsets then cut every candidate line at the same places,
 * so that candidate column c stays under quotation column c. The player rows begin with every
 * non-capital given, which leaves only the capital squares open. PackSave22 writes the player rows
 * into fields 1 onwards, and ApplySave22 reads them back.
 */
#include "playr-e/column_pick/column_pick_record.h"

#include <algorithm>

#include "lib/keyboard.h"
#include "lib/strings.h"
#include "playr-e/common/text_rows.h"
#include "shell/board/letter_cells.h"
#include "shell/stored/record_fields.h"

namespace playre {

namespace {

// Characters start (1-based) to the end, or n of them.
std::string Mid(const std::string& text, int start, int n = -1) {
  return lib::StrMidAlias(text, start, n);
}

}  // namespace

// Builds the string of candidates by taking one character from each of the five candidate line
// sets at the same square.
std::string ColumnPick::CandidatesAt(int row, int col) const {
  std::string five;
  for (const auto& lines : candidates) five += RowChar(lines, row, col);
  return five;
}

bool ColumnPick::Offers(int row, int col, char letter) const {
  return IsCapital(letter) && CandidatesAt(row, col).find(letter) != std::string::npos;
}

std::vector<std::string> CutQuotation22(const std::string& q, std::vector<int>* cuts) {
  const int length = static_cast<int>(q.size());
  // The longest row allowed: a 60-character quotation gives 60/2+2 = 32, and anything of 70
  // characters or more gives 41.
  const int limit = length < 70 ? length / 2 + 2 : 41;
  std::vector<std::string> rows;
  std::vector<int> starts;
  int start = 1;
  for (int o = 1; o <= 4; ++o) {
    starts.push_back(start);
    // The rest of the quotation fits when its length from start is within the limit; that piece
    // becomes the final row.
    if (length - start <= limit) {
      rows.push_back(Trimmed(Mid(q, start)));
      break;
    }
    // Searches backwards from start+limit for a blank, and the next row begins at that blank.
    const int blank = lib::StrFindWildBack(start + limit, q, " ");
    // The empty result leaves ParsePuzzle22 with zero rows, so the record is rejected.
    if (blank <= start) return {};  // no blank to cut at: it cannot be laid out
    rows.push_back(Trimmed(Mid(q, start, blank - start)));
    start = blank;
  }
  if (cuts != nullptr) *cuts = starts;
  return rows;
}

bool ParsePuzzle22(const std::string& record, ColumnPick& game) {
  game = ColumnPick{};
  const std::string q = Trimmed(shell::RecordField(record, 0, kFieldWidth22));
  std::array<std::string, 5> lines;
  for (int k = 0; k < 5; ++k) {
    lines[static_cast<std::size_t>(k)] = Trimmed(shell::RecordField(record, kFieldWidth22 * (k + 1), kFieldWidth22));
  }
  // The fourth candidate line is tested first: if it is empty the count is 3, even when the fifth
  // line holds text.
  game.candidateCount = lines[3].empty() ? 3 : lines[4].empty() ? 4 : 5;

  std::vector<int> starts;
  const std::vector<std::string> rows = CutQuotation22(q, &starts);
  for (const std::string& row : rows) {
    if (row.empty()) break;
    ++game.rowCount;
    game.rowLength.push_back(static_cast<int>(row.size()));
    game.rowWidth = std::max(game.rowWidth, static_cast<int>(row.size()));
  }
  if (game.rowCount == 0) return false;

  const int w = game.rowWidth;
  for (int r = 0; r < game.rowCount; ++r) {
    const std::size_t k = static_cast<std::size_t>(r);
    game.solution.push_back(PadTo(rows[k], static_cast<std::size_t>(w)));
    const bool last = k + 1 == rows.size();
    const int start = starts[k];
    // The last row takes each candidate line from its start to the end; every other row stops at
    // the next row's start offset.
    const int next = last ? 0 : starts[k + 1];
    for (std::size_t c = 0; c < 5; ++c) {
      const std::string text = last ? Mid(lines[c], start) : Mid(lines[c], start, next - start);
      game.candidates[c].push_back(PadTo(Trimmed(text), static_cast<std::size_t>(w)));
    }
    // Punctuation, word gaps and the blanks after a row's end are given.
    std::string mine(static_cast<std::size_t>(w), ' ');
    for (int c = 0; c < w; ++c) {
      const char s = game.solution[k][static_cast<std::size_t>(c)];
      if (!IsCapital(s)) mine[static_cast<std::size_t>(c)] = s;
    }
    game.player.push_back(mine);
  }
  // Every letter square's letter stands among its column's candidates: the player can choose
  // only a candidate. Every other character of the quotation is shown as it stands.
  bool anyLetter = false;
  for (int r = 1; r <= game.rowCount; ++r) {
    for (int c = 1; c <= w; ++c) {
      const char s = RowChar(game.solution, r, c);
      if (!IsCapital(s)) continue;
      // The record is rejected when a solution letter is missing from its column's candidates,
      // since the player could never enter it.
      if (!game.Offers(r, c, s)) return false;
      anyLetter = true;
    }
  }
  game.position = 1;
  // False when the quotation has no capital letters, as there would be nothing to solve.
  return anyLetter;
}

void ApplySave22(const std::string& save, ColumnPick& game) {
  for (int r = 0; r < game.rowCount; ++r) {
    const std::size_t k = static_cast<std::size_t>(r);
    const std::string saved = shell::SavedField(save, kFieldWidth22 * (r + 1), game.rowWidth);
    game.player[k] = shell::board::SavedEntries(saved, game.solution[k], game.player[k]);
  }
  // The cursor on the first blank square; on the first letter square when none is left.
  const CursorMove m = MoveCursorLetters(game.Grid(), 0, lib::kKeyTab);
  // Tab from position 0 finds the first blank letter square; a position below 1 means none is
  // left, so the cursor slides right from square 1 instead.
  game.position = m.position >= 1 ? m.position : SlideToLetter(game.Grid(), 1, lib::kKeyRight);
}

std::string PackSave22(const ColumnPick& game) {
  // The record starts as blanks at its full size, so field 0 and any fields beyond rowCount stay
  // blank.
  std::string record(static_cast<std::size_t>(kRecordSize22), ' ');
  for (int r = 0; r < game.rowCount; ++r) {
    shell::PutField(record, kFieldWidth22 * (r + 1), kFieldWidth22, game.player[static_cast<std::size_t>(r)]);
  }
  return record;
}

}  // namespace playre
