#include "playr-f/letter_hunt/hunt_saved_finds.h"

#include <algorithm>

#include "playr-f/letter_hunt/hunt_search.h"

namespace playrf {

namespace {

// A chain search tries at most this many steps for one word, then leaves the word as the save
// has it. Only a large block of one letter comes near it.
constexpr int kChainSteps = 200000;

class MarkedBoard {
 public:
  MarkedBoard(const HuntPuzzle& p, const std::vector<std::string>& working, const std::string& letters)
      : p_(p), working_(working), letters_(letters), n_(static_cast<int>(letters.size())) {}

  // A straight line of marked cells, from any cell in any of the eight directions.
  MarkedPath Straight() const {
    for (int r = 1; r <= p_.rows; ++r) {
      for (int c = 1; c <= p_.cols; ++c) {
        for (int d = 1; d <= kDirections; ++d) {
          if (Reads({r, c}, d)) return MarkedPath::kFound;
        }
      }
    }
    return MarkedPath::kNone;
  }

  // A chain of touching marked cells, none twice. A cell is tried for letter k only when
  // letters k to n can be read on from it at all, repeats allowed, so a dead end shows at once
  // unless it comes from passing a cell twice; such dead ends past kChainSteps leave it undecided.
  MarkedPath Chain(bool wrap) {
    const std::size_t cells = static_cast<std::size_t>(p_.Cells()) + 1;
    Neighbours(wrap);
    readsOn_.assign(static_cast<std::size_t>(n_), std::vector<char>(cells, 0));
    for (int k = n_ - 1; k >= 0; --k) {
      for (int cell = 1; cell <= p_.Cells(); ++cell) {
        if (!Holds(At(cell), k)) continue;
        const std::vector<int>& touching = neighbours_[Index(cell)];
        const bool on = k == n_ - 1 || std::any_of(touching.begin(), touching.end(), [&](int next) {
                          return readsOn_[Index(k + 1)][Index(next)] != 0;
                        });
        readsOn_[Index(k)][Index(cell)] = on ? 1 : 0;
      }
    }
    used_.assign(cells, 0);
    steps_ = 0;
    for (int cell = 1; cell <= p_.Cells() && steps_ <= kChainSteps; ++cell) {
      if (readsOn_[0][Index(cell)] != 0 && From(cell, 0)) return MarkedPath::kFound;
    }
    return steps_ > kChainSteps ? MarkedPath::kUndecided : MarkedPath::kNone;
  }

 private:
  static std::size_t Index(int n) { return static_cast<std::size_t>(n); }
  RowCol At(int cell) const { return {(cell - 1) / p_.cols + 1, (cell - 1) % p_.cols + 1}; }

  // The cell is marked and holds letter k (0-based).
  bool Holds(RowCol at, int k) const {
    return working_[Index(at.row - 1)][Index(at.col - 1)] != ' ' &&
           p_.Letter(at.row, at.col) == letters_[Index(k)];
  }

  // The cells touching each cell, each once: across the edges of a grid two rows high, the
  // cell above is the one below (and the diagonals pair up the same way); a grid one row high
  // wraps a cell onto itself, which no chain steps onto.
  void Neighbours(bool wrap) {
    neighbours_.assign(static_cast<std::size_t>(p_.Cells()) + 1, {});
    for (int cell = 1; cell <= p_.Cells(); ++cell) {
      std::vector<int>& touching = neighbours_[Index(cell)];
      for (int d = 1; d <= kDirections; ++d) {
        const RowCol next = Along(p_, At(cell), d, 1, wrap);
        if (!Inside(p_, next)) continue;
        const int number = CellNumber(p_, next);
        if (number != cell && std::find(touching.begin(), touching.end(), number) == touching.end()) {
          touching.push_back(number);
        }
      }
    }
  }

  bool Reads(RowCol from, int direction) const {
    for (int k = 0; k < n_; ++k) {
      const RowCol at = Along(p_, from, direction, k, false);
      if (!Inside(p_, at) || !Holds(at, k)) return false;
    }
    return true;
  }

  bool From(int here, int k) {
    if (k == n_ - 1) return true;
    used_[Index(here)] = 1;
    for (const int next : neighbours_[Index(here)]) {
      if (used_[Index(next)] != 0 || readsOn_[Index(k + 1)][Index(next)] == 0) continue;
      if (++steps_ > kChainSteps) break;
      if (From(next, k + 1)) return true;
    }
    used_[Index(here)] = 0;
    return false;
  }

  const HuntPuzzle& p_;
  const std::vector<std::string>& working_;
  const std::string& letters_;
  const int n_;
  std::vector<std::vector<int>> neighbours_;  // [cell]: the cells touching it, each once
  std::vector<std::vector<char>> readsOn_;    // [k][cell]: letters k.. can be read on from the cell
  std::vector<char> used_;                    // [cell]: on the chain being tried
  int steps_ = 0;
};

}  // namespace

MarkedPath MarkedAlongAPath(const HuntPuzzle& p, const std::vector<std::string>& working,
                            const std::string& letters) {
  if (letters.empty()) return MarkedPath::kNone;
  MarkedBoard board(p, working, letters);
  return p.shape == HuntShape::kStraight ? board.Straight() : board.Chain(p.shape == HuntShape::kWrap);
}

HuntProgress RestoredProgress(const HuntPuzzle& p, const std::string& save) {
  HuntProgress g = ProgressFromSave(p, save);
  for (int i = 1; i <= p.WordCount(); ++i) {
    if (g.status[i - 1] != kStatusFound) continue;
    if (MarkedAlongAPath(p, g.working, SearchWord(p, i)) != MarkedPath::kNone) continue;
    g.status[i - 1] = p.NotFoundStatus();
    g.shown[i - 1] = p.shown[i - 1];
  }
  return g;
}

}  // namespace playrf
