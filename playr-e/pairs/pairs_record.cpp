#include "playr-e/pairs/pairs_record.h"

#include <algorithm>
#include <array>

#include "playr-e/common/text_rows.h"
#include "shell/board/letter_cells.h"
#include "shell/stored/record_fields.h"
#include "shell/stored/square_keys.h"

namespace playre {

namespace {

std::string Sub(const std::string& text, int start1, int n) {
  if (start1 < 1) start1 = 1;
  if (static_cast<std::size_t>(start1) > text.size()) return {};
  return text.substr(static_cast<std::size_t>(start1 - 1), static_cast<std::size_t>(std::max(n, 0)));
}

int LongestTrimmed(const std::vector<std::string>& lines, std::size_t from, int start0, int n) {
  int longest = 0;
  for (std::size_t i = from; i < from + 10; ++i) {
    longest = std::max(longest, static_cast<int>(Trimmed(lines[i].substr(static_cast<std::size_t>(start0), static_cast<std::size_t>(n))).size()));
  }
  return longest;
}

// A row of the board: a blank, the left pair, five blanks, the right pair and a blank. Built by
// appending to one string rather than with "text" + std::string&&, which g++ 12 reports as an
// overlapping copy when it inlines it.
std::string BoardRow(const std::string& left, const std::string& right) {
  std::string row(1, ' ');
  row += left;
  row += "     ";
  row += right;
  row += ' ';
  return row;
}

// The column range of a word zone (1 to 4) in a row of the puzzle.
void ZoneRange(const Pairs& g, int zone, int& from, int& to) {
  switch (zone) {
    case 1: from = 1; to = g.leftMiddle - 1; break;
    case 2: from = g.leftMiddle + 1; to = g.gap; break;
    case 3: from = g.gap; to = g.rightMiddle - 1; break;
    default: from = g.rightMiddle + 1; to = g.rowWidth; break;
  }
}

}  // namespace

bool MiddleJoins(char middle, const std::string& first, const std::string& second) {
  return middle == ' ' || (!first.empty() && middle == first.back()) ||
         (!second.empty() && middle == second.front());
}

int Pairs::Zone(int col) const {
  if (col == leftMiddle || col == rightMiddle) return 0;
  if (col < leftMiddle) return 1;
  if (col < gap) return 2;
  if (col < rightMiddle) return 3;
  return 4;
}

int Pairs::PoolOf(int row, int col) const {
  const int zone = Zone(col);
  return zone == 0 ? 0 : 4 * (row - 1) + zone;
}

bool ParsePuzzle20(const std::string& record, Pairs& g) {
  g = Pairs{};
  std::vector<std::string> sol, scr;
  for (int i = 0; i < 20; ++i) {
    sol.push_back(shell::RecordField(record, 31 * i, 31));
    scr.push_back(shell::RecordField(record, 620 + 31 * i, 31));
  }
  const int lf = LongestTrimmed(sol, 0, 0, 14), ls = LongestTrimmed(sol, 0, 17, 14);
  const int rf = LongestTrimmed(sol, 10, 0, 14), rs = LongestTrimmed(sol, 10, 17, 14);
  g.leftLine = lf + ls + 3;
  g.rightLine = rf + rs + 3;
  for (int r = 0; r < 10; ++r) {
    const std::size_t k = static_cast<std::size_t>(r);
    const std::string solRow = BoardRow(Sub(sol[k], 15 - lf, g.leftLine), Sub(sol[k + 10], 15 - rf, g.rightLine));
    if (Trimmed(solRow).empty()) break;
    g.solution.push_back(solRow);
    g.scrambled.push_back(BoardRow(Sub(scr[k], 15 - lf, g.leftLine), Sub(scr[k + 10], 15 - rf, g.rightLine)));
  }
  g.rowCount = static_cast<int>(g.solution.size());
  if (g.rowCount == 0) return false;
  g.leftMiddle = lf + 3;
  g.gap = g.leftLine + 3;
  g.rightMiddle = g.leftLine + rf + 8;
  g.rowWidth = g.leftLine + g.rightLine + 7;
  for (int r = 1; r <= g.rowCount; ++r) {
    const std::size_t k = static_cast<std::size_t>(r - 1);
    g.player.push_back(std::string(static_cast<std::size_t>(g.rowWidth), ' '));
    std::array<std::string, 5> words;  // the row's four words by zone
    for (int zone = 1; zone <= 4; ++zone) {
      int from = 0, to = 0;
      ZoneRange(g, zone, from, to);
      const std::string scrambledZone = Sub(g.scrambled[k], from, to - from + 1);
      const std::string letters = Trimmed(scrambledZone);
      const std::size_t lead = scrambledZone.find_first_not_of(' ');
      g.poolLetters.push_back(letters);
      g.poolState.push_back(letters);
      g.poolColumn.push_back(from + (lead == std::string::npos ? 0 : static_cast<int>(lead)));
      std::string word;
      for (char c : Sub(g.solution[k], from, to - from + 1)) {
        if (c != ' ') word += c;
      }
      // The player can only spell a word its pool holds the letters of, and only with letters
      // a key types.
      if (!shell::SquaresTakeKeys(word, shell::kLetterKeys)) return false;
      if (!shell::board::SameLetters(word, letters)) return false;
      words[static_cast<std::size_t>(zone)] = word;
      // Each scrambled word stands in exactly the squares of its word: Ins and Del find a word's
      // end by its scrambled letters, and would otherwise push a letter onto a square outside it.
      const std::string solutionZone = Sub(g.solution[k], from, to - from + 1);
      for (std::size_t i = 0; i < solutionZone.size() && i < scrambledZone.size(); ++i) {
        if ((solutionZone[i] == ' ') != (scrambledZone[i] == ' ')) return false;
      }
    }
    // A middle must be filled to solve the puzzle. Typing puts any letter of its pair there,
    // but the answer is the letter that joins the two words: the last letter of the first word
    // or the first letter of the second. Only a blank middle has nothing to fill.
    if (!MiddleJoins(RowChar(g.solution, r, g.leftMiddle), words[1], words[2]) ||
        !MiddleJoins(RowChar(g.solution, r, g.rightMiddle), words[3], words[4])) {
      return false;
    }
  }
  g.position = 1;
  return true;
}

SaveParts20 SavePartsOf(const Pairs& g) {
  const int h = (g.rowWidth - 7) / 2 + 1;
  SaveParts20 parts{std::max(h, g.leftLine), std::max(h, g.rightLine + 1), g.gap + 3};
  // Ten rows too wide for 620 bytes: the pair lines only, the right one from the gap column + 4.
  if (10 * (parts.first + parts.second) > 620) parts = {g.leftLine, g.rightLine, g.gap + 4};
  return parts;
}

void ApplySave20(const std::string& save, Pairs& g) {
  const SaveParts20 parts = SavePartsOf(g);
  const int rowBytes = parts.first + parts.second;
  for (int r = 1; r <= g.rowCount; ++r) {
    const std::size_t k = static_cast<std::size_t>(r - 1);
    const std::string saved = shell::SavedField(save, rowBytes * (r - 1), rowBytes);
    std::string row(static_cast<std::size_t>(g.rowWidth), ' ');
    for (int i = 0; i < parts.first && 2 + i <= g.rowWidth; ++i) {
      row[static_cast<std::size_t>(1 + i)] = saved[static_cast<std::size_t>(i)];
    }
    for (int i = 0; i < parts.second && parts.secondColumn + i <= g.rowWidth; ++i) {
      row[static_cast<std::size_t>(parts.secondColumn - 1 + i)] =
          saved[static_cast<std::size_t>(parts.first + i)];
    }
    g.player[k] = shell::board::SavedEntries(row, g.solution[k], std::string(row.size(), ' '));
  }
  for (std::size_t p = 0; p < g.poolState.size(); ++p) {
    const std::string saved = shell::SavedField(save, 620 + kPoolWidth20 * static_cast<int>(p), kPoolWidth20);
    std::string state = g.poolLetters[p];
    for (std::size_t s = 0; s < state.size(); ++s) {
      if (saved[s] == ' ') state[s] = ' ';  // in use; any other byte: available
    }
    g.poolState[p] = state;
  }
  ReconcilePools20(g);
}

void ReconcilePools20(Pairs& g) {
  for (int r = 1; r <= g.rowCount; ++r) {
    for (int zone = 1; zone <= 4; ++zone) {
      const std::size_t p = static_cast<std::size_t>(4 * (r - 1) + zone - 1);
      int from = 0, to = 0;
      ZoneRange(g, zone, from, to);
      std::string placed;
      for (int c = from; c <= to; ++c) {
        const char mine = RowChar(g.player, r, c);
        if (IsCapital(mine)) placed += mine;
      }
      std::string inUse;
      for (std::size_t s = 0; s < g.poolLetters[p].size(); ++s) {
        if (g.poolState[p][s] == ' ') inUse += g.poolLetters[p][s];
      }
      if (shell::board::SameLetters(placed, inUse)) continue;  // the saved state agrees
      // One in-use slot for each placed letter, in scrambled order; a letter without one goes.
      std::string state = g.poolLetters[p];
      for (int c = from; c <= to; ++c) {
        const char mine = RowChar(g.player, r, c);
        if (!IsCapital(mine)) continue;
        const std::size_t s = state.find(mine);
        if (s == std::string::npos) {
          SetRowChar(g.player, r, c, ' ');
        } else {
          state[s] = ' ';
        }
      }
      g.poolState[p] = state;
    }
  }
}

std::string PackSave20(const Pairs& g) {
  const SaveParts20 parts = SavePartsOf(g);
  std::string players, pools;
  for (int r = 1; r <= g.rowCount; ++r) {
    const std::string& row = g.player[static_cast<std::size_t>(r - 1)];
    players += PadTo(Sub(row, 2, parts.first), static_cast<std::size_t>(parts.first));
    players += PadTo(Sub(row, parts.secondColumn, parts.second),
                     static_cast<std::size_t>(parts.second));
  }
  for (const std::string& state : g.poolState) pools += PadTo(state, kPoolWidth20);
  return PadTo(players, 620) + PadTo(pools, 620);
}

int ReturnLetterToPool(Pairs& g, int row, int col) {
  const char letter = RowChar(g.player, row, col);
  if (letter == ' ') return 0;
  const int pool = g.PoolOf(row, col);
  int slot = 0;
  if (pool >= 1 && static_cast<std::size_t>(pool) <= g.poolLetters.size()) {
    const std::string& letters = g.poolLetters[static_cast<std::size_t>(pool - 1)];
    std::string& state = g.poolState[static_cast<std::size_t>(pool - 1)];
    for (std::size_t s = 0; s < letters.size(); ++s) {  // bounded: no slot, no endless search
      if (letters[s] == letter && state[s] == ' ') {
        state[s] = letter;
        slot = static_cast<int>(s) + 1;
        break;
      }
    }
  }
  SetRowChar(g.player, row, col, ' ');
  return slot;
}

}  // namespace playre
