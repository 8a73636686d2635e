/*
 * Holds the Nine Grid rules over a NineGrid whose rows are indexed 1 to 9 and whose columns are
 * stored 0 to 8. It covers record parsing with its solution check, the save round trip, cursor
 * moves over squares 1 to 81 in row order, the entry test and the two helps. Typed digits, saved
 * digits and erase all pass CheckEntry13. The helps rely on the uniqueness that SolutionHolds
 * proves, so no help blanks a given square.
 */
#include "playr-e/nine_grid/nine_grid_rules.h"

#include "lib/keyboard.h"
#include "shell/stored/record_fields.h"

namespace playre {

namespace {

bool Digit(char c) { return shell::KeyEnters(kGridKeys, c); }

void Put(NineGrid& g, int row, int col, char d, std::vector<Change13>& changes) {
  g.player[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)] = d;
  changes.push_back({row, col, d});
}

// Gives the first row or column of n's group: 5 gives 4, and 9 gives 7.
int GroupStart(int n) { return (n - 1) / 3 * 3 + 1; }

// The digit s into (row, col): its copies in the column and the row removed first.
void PlaceSolution(NineGrid& g, int row, int col, std::vector<Change13>& changes) {
  const char s = g.solution[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)];
  // The target does not hold s, so neither loop blanks it. Copies of s elsewhere in the group need
  // no removal here, because GiveGroup13 rewrites every group square that differs from its
  // solution.
  for (int i = 1; i <= 9; ++i) {
    if (g.At(i, col) == s) Put(g, i, col, ' ', changes);
    if (g.At(row, i) == s) Put(g, row, i, ' ', changes);
  }
  Put(g, row, col, s, changes);
}

// The helps take the solution's digit of a square as the only one of its row, column and
// group, and given digits are never wrong: a record that breaks either is refused.
bool SolutionHolds(const NineGrid& g) {
  for (int a = 1; a <= 9; ++a) {
    std::string row, col, group;
    for (int b = 1; b <= 9; ++b) {
      // Group a runs across, then down: a = 5 covers rows 4 to 6 and columns 4 to 6.
      const int r = GroupStart(a) + (b - 1) / 3;
      const int c = (a - 1) % 3 * 3 + (b - 1) % 3 + 1;
      row += g.solution[static_cast<std::size_t>(a)][static_cast<std::size_t>(b - 1)];
      col += g.solution[static_cast<std::size_t>(b)][static_cast<std::size_t>(a - 1)];
      group += g.solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)];
      // row.back() is the solution digit just added for (a, b).
      if (g.Given(a, b) && g.At(a, b) != row.back()) return false;
    }
    for (const std::string* unit : {&row, &col, &group}) {
      for (char d = '1'; d <= '9'; ++d) {
        // Nine characters that contain each of 1 to 9 hold each digit exactly once.
        if (unit->find(d) == std::string::npos) return false;
      }
    }
  }
  return true;
}

}  // namespace

bool ParsePuzzle13(const std::string& record, NineGrid& game) {
  // Resets first, so no row of an earlier puzzle survives a record that fails part way through.
  game = NineGrid{};
  for (int r = 1; r <= 9; ++r) {
    const std::size_t k = static_cast<std::size_t>(r);
    // Solution rows fill the first 81 characters and given rows the next 81; row 3 reads from 18
    // and from 99.
    game.solution[k] = shell::RecordField(record, 9 * (r - 1), 9);
    game.given[k] = shell::RecordField(record, 81 + 9 * (r - 1), 9);
    if (!shell::SquaresTakeKeys(game.solution[k], kGridKeys) ||
        !shell::SquaresTakeKeys(game.given[k], kGridKeys, " ")) {
      return false;
    }
    game.player[k] = game.given[k];
  }
  return SolutionHolds(game);
}

void ApplySave13(const std::string& save, NineGrid& game) {
  // Saved digits are tested in row order against the grid built so far, so a digit that clashes
  // with a given or with an earlier saved digit is dropped.
  game.player = game.given;
  for (int r = 1; r <= 9; ++r) {
    const std::string saved = shell::SavedField(save, 81 + 9 * (r - 1), 9);
    for (int c = 1; c <= 9; ++c) {
      const char d = saved[static_cast<std::size_t>(c - 1)];
      // The test a typed digit passes: a save cannot bring in a grid no hand could make.
      if (Digit(d) && CheckEntry13(game, r, c, d) == EntryFault::kNone) {
        game.player[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)] = d;
      }
    }
  }
}

std::string PackSave13(const NineGrid& game) {
  // The player rows start at 81, where ApplySave13 reads them; packed givens are refused there as
  // given and come from the record instead.
  std::string record(81, ' ');
  for (int r = 1; r <= 9; ++r) record += game.player[static_cast<std::size_t>(r)];
  return record;
}

int MoveCursor13(const NineGrid& g, int key) {
  const int p = g.position;
  const int c = g.Column();
  // Up and down wrap within the column (3 up gives 75); left and right run on across row ends and
  // from 81 back to 1.
  const auto up = [](int q) { return q - 9 < 1 ? q - 9 + 81 : q - 9; };
  const auto down = [](int q) { return q + 9 > 81 ? q + 9 - 81 : q + 9; };
  const auto left = [](int q) { return q - 1 < 1 ? 81 : q - 1; };
  const auto right = [](int q) { return q + 1 > 81 ? 1 : q + 1; };
  const auto empty = [&g](int q) { return g.At((q - 1) / 9 + 1, (q - 1) % 9 + 1) == ' '; };
  switch (key) {
    case lib::kKeyUp: return up(p);
    case lib::kKeyDown: return down(p);
    case lib::kKeyLeft:
    case lib::kKeyBackspace: return left(p);
    case lib::kKeyRight: return right(p);
    // Home moves up and left; in column 1 it moves to the end of the row above, so 10 gives 9.
    case lib::kKeyHome: return c > 1 ? left(up(p)) : left(p);
    case lib::kKeyEnd: {
      const int q = down(p);
      // In column 1, End goes to the last square of the row below: 10 gives q = 19, then (2 + 1) *
      // 9 = 27.
      return c > 1 ? left(q) : (q / 9 + 1) * 9;
    }
    case lib::kKeyPgUp: {
      int q = p - 9;
      if (q <= 0) q += 81;
      // In column 9, PgUp goes to the start of the row above: 18 gives 1, and 9 wraps to 81, which
      // gives 73.
      return c < 9 ? right(q) : (q / 9 - 1) * 9 + 1;
    }
    case lib::kKeyPgDn: return right(c < 9 ? down(p) : p);
    case lib::kKeyCtrlHome: return 1;
    case lib::kKeyCtrlEnd: return 81;
    case lib::kKeyCtrlLeft: return p - c + 1;
    case lib::kKeyCtrlRight: return p - c + 9;
    case lib::kKeyCtrlUp: return c;
    case lib::kKeyCtrlDown: return 72 + c;
    case lib::kKeyTab:
    case lib::kKeyShiftTab: {
      int q = p;
      for (int k = 0; k < 81; ++k) {  // one circle: the current square is tested last
        q = key == lib::kKeyTab ? right(q) : left(q);
        if (empty(q)) return q;
      }
      return p;
    }
    default: return p;
  }
}

EntryFault CheckEntry13(const NineGrid& g, char d) {
  return CheckEntry13(g, g.Row(), g.Column(), d);
}

EntryFault CheckEntry13(const NineGrid& g, int row, int col, char d) {
  // The given check comes first, so a given square gets the given message before any clash. A
  // digit that clashes in both row and group gets the row or column fault. The square's own
  // current digit counts as present in its row, so retyping it is refused.
  if (g.Given(row, col)) return EntryFault::kGiven;
  for (int i = 1; i <= 9; ++i) {
    if (g.At(i, col) == d || g.At(row, i) == d) return EntryFault::kRowOrColumn;
  }
  for (int r = GroupStart(row); r < GroupStart(row) + 3; ++r) {
    for (int c = GroupStart(col); c < GroupStart(col) + 3; ++c) {
      if (g.At(r, c) == d) return EntryFault::kGroup;
    }
  }
  return EntryFault::kNone;
}

std::vector<Change13> GiveNumber13(NineGrid& g) {
  std::vector<Change13> changes;
  const int row = g.Row();
  const int col = g.Column();
  const char s = g.solution[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)];
  if (g.Given(row, col) || g.At(row, col) == s) return changes;
  for (int i = 1; i <= 9; ++i) {
    if (g.At(i, col) == s) Put(g, i, col, ' ', changes);
    if (g.At(row, i) == s) Put(g, row, i, ' ', changes);
  }
  for (int r = GroupStart(row); r < GroupStart(row) + 3; ++r) {
    for (int c = GroupStart(col); c < GroupStart(col) + 3; ++c) {
      // The solution holds s once per column, row and group, so no given is blanked, and no square
      // is listed twice.
      if (g.At(r, c) == s) Put(g, r, c, ' ', changes);
    }
  }
  Put(g, row, col, s, changes);
  return changes;
}

std::vector<Change13> GiveGroup13(NineGrid& g) {
  std::vector<Change13> changes;
  const int r0 = GroupStart(g.Row());
  const int c0 = GroupStart(g.Column());
  for (int r = r0; r < r0 + 3; ++r) {
    for (int c = c0; c < c0 + 3; ++c) {
      const char s = g.solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)];
      // Every non-given group square that differs from its solution takes it, in row order.
      if (!g.Given(r, c) && g.At(r, c) != s) PlaceSolution(g, r, c, changes);
    }
  }
  return changes;
}

std::vector<std::array<int, 2>> WrongSquares13(const NineGrid& g) {
  std::vector<std::array<int, 2>> wrong;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const char p = g.At(r, c);
      // Blanks are not counted as wrong, and givens match the solution, so only player digits are
      // listed.
      if (p != ' ' && p != g.solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)]) {
        wrong.push_back({r, c});
      }
    }
  }
  return wrong;
}

}  // namespace playre
