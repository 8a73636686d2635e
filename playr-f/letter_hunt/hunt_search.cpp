#include "playr-f/letter_hunt/hunt_search.h"

#include <algorithm>
#include <array>

#include "playr-f/letter_hunt/hunt_rules.h"
#include "shell/stored/square_keys.h"

namespace playrf {

namespace {

constexpr std::array<int, kDirections + 1> kColumnStep = {0, 1, 0, 1, 1, -1, 0, -1, -1};
constexpr std::array<int, kDirections + 1> kRowStep = {0, 0, 1, 1, -1, 0, -1, 1, -1};
constexpr std::array<int, kDirections + 1> kReverse = {0, 5, 6, 8, 7, 1, 2, 4, 3};

int Wrapped(int value, int size) { return ((value - 1) % size + size) % size + 1; }

// Letters from..n of the word (1-based) lie `offset`.. cells from `from` in the direction:
// the reach, i.e. the last letter number that matched in an unbroken run (0 when the first
// compared letter fails).
int Reach(const HuntPuzzle& p, const std::string& word, RowCol from, int direction, int firstLetter,
          int offset, bool wrap) {
  const int n = static_cast<int>(word.size());
  int reach = 0;
  for (int k = firstLetter; k <= n; ++k) {
    const RowCol at = Along(p, from, direction, k - firstLetter + offset, wrap);
    if (!Inside(p, at) || p.Letter(at.row, at.col) != word[k - 1]) break;
    reach = k;
  }
  return reach;
}

// True when the n cells from `start` in the direction, wrapping round the edges, are n
// different cells.
bool PassesNoCellTwice(const HuntPuzzle& p, RowCol start, int direction, int n) {
  std::vector<int> cells;
  for (int k = 0; k < n; ++k) cells.push_back(CellNumber(p, Along(p, start, direction, k, true)));
  std::sort(cells.begin(), cells.end());
  return std::adjacent_find(cells.begin(), cells.end()) == cells.end();
}

}  // namespace

bool Inside(const HuntPuzzle& p, RowCol at) {
  return at.row >= 1 && at.row <= p.rows && at.col >= 1 && at.col <= p.cols;
}

RowCol Along(const HuntPuzzle& p, RowCol from, int direction, int distance, bool wrap) {
  RowCol at{from.row + distance * kRowStep[direction], from.col + distance * kColumnStep[direction]};
  if (wrap) at = {Wrapped(at.row, p.rows), Wrapped(at.col, p.cols)};
  return at;
}

int CellNumber(const HuntPuzzle& p, RowCol at) { return (at.row - 1) * p.cols + at.col; }

std::string SearchWord(const HuntPuzzle& p, int index) {
  return shell::KeyedCharacters(p.real[index - 1], shell::kLetterKeys);
}

std::optional<HuntPath> StraightPath(const HuntPuzzle& p, const std::string& word, RowCol start,
                                     bool wrap) {
  const int n = static_cast<int>(word.size());
  if (n == 0 || !Inside(p, start)) return std::nullopt;
  for (int d = 1; d <= kDirections; ++d) {
    if (n == 1) return HuntPath{d, n, 0, 0};
    // A hand marks a cell once only: a wrapped path that comes round to a cell again (a word
    // longer than its row or column) is passed over for a later direction.
    if (Reach(p, word, start, d, 2, 1, wrap) == n && (!wrap || PassesNoCellTwice(p, start, d, n))) {
      return HuntPath{d, n, 0, 0};
    }
  }
  return std::nullopt;
}

std::vector<std::pair<int, int>> BentCandidates(const HuntPuzzle& p, const std::string& word,
                                                RowCol start) {
  std::vector<std::pair<int, int>> longest;
  for (int d = 1; d <= kDirections; ++d) {
    const int reach = Reach(p, word, start, d, 2, 1, false);
    if (reach >= 2) longest.emplace_back(d, reach);
  }
  // Every first leg of every direction is kept (the sum can pass 50 entries on a grid of one
  // letter), in the order: each direction's longest leg, then the shorter ones.
  std::vector<std::pair<int, int>> list = longest;
  for (const auto& [d, reach] : longest) {
    for (int length = reach - 1; length >= 2; --length) list.emplace_back(d, length);
  }
  return list;
}

std::optional<HuntPath> BentPath(const HuntPuzzle& p, const std::string& word, RowCol start) {
  const int n = static_cast<int>(word.size());
  if (n == 0 || !Inside(p, start)) return std::nullopt;
  if (n == 1) return HuntPath{1, 1, 0, 0};
  for (int d = 1; d <= kDirections; ++d) {
    if (Reach(p, word, start, d, 2, 1, false) == n) return HuntPath{d, n, 0, 0};
  }
  for (const auto& [d1, length] : BentCandidates(p, word, start)) {
    const RowCol corner = Along(p, start, d1, length - 1, false);
    for (int d2 = kDirections; d2 >= 1; --d2) {  // the highest second direction wins
      if (d2 == kReverse[d1]) continue;
      if (Reach(p, word, corner, d2, length + 1, 1, false) == n) {
        return HuntPath{d1, length, d2, n - length};
      }
    }
  }
  return std::nullopt;
}

std::optional<std::vector<int>> GiveWordCells(const HuntPuzzle& p, int index) {
  const std::string word = SearchWord(p, index);
  const RowCol start = WordStart(p, index);
  const std::optional<HuntPath> path = p.shape == HuntShape::kBent
                                           ? BentPath(p, word, start)
                                           : StraightPath(p, word, start, p.shape == HuntShape::kWrap);
  if (!path) return std::nullopt;
  const bool wrap = p.shape == HuntShape::kWrap;
  std::vector<int> cells;
  RowCol at = start;
  for (int k = 1; k <= static_cast<int>(word.size()); ++k) {
    if (k > 1) {
      const int d = k <= path->firstLength ? path->firstDirection : path->secondDirection;
      at = Along(p, at, d, 1, wrap);
    }
    cells.push_back(CellNumber(p, at));
  }
  return cells;
}

bool GiveCredits(const HuntPuzzle& p, const std::vector<int>& status, int index) {
  const std::optional<std::vector<int>> cells = GiveWordCells(p, index);
  if (!cells) return false;
  MarkList marks;
  for (std::size_t k = 0; k < cells->size(); ++k) marks.slots[k] = (*cells)[k];
  return CheckMarking(p, status, CheckOrder(p.shape, marks), false) == index;
}

bool EveryWordGivable(const HuntPuzzle& p) {
  std::vector<int> status(p.WordCount(), p.NotFoundStatus());
  for (int i = 1; i <= p.WordCount(); ++i) {
    if (!GiveCredits(p, status, i)) return false;
    status[i - 1] = kStatusFound;
  }
  return true;
}

}  // namespace playrf
