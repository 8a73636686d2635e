#include "playr-f/letter_hunt/hunt_saved_finds.h"

#include "playr-f/letter_hunt/hunt_search.h"

namespace playrf {

namespace {

// A chain search tries at most this many steps for one word. Only a large block of one letter
// in a forged save comes near it; what a hand found is found long before.
constexpr int kChainSteps = 200000;

class MarkedBoard {
 public:
  MarkedBoard(const HuntPuzzle& p, const std::vector<std::string>& working, const std::string& letters)
      : p_(p), working_(working), letters_(letters), n_(static_cast<int>(letters.size())) {}

  // A straight line of marked cells, from any cell in any of the eight directions.
  bool Straight() const {
    for (int r = 1; r <= p_.rows; ++r) {
      for (int c = 1; c <= p_.cols; ++c) {
        for (int d = 1; d <= kDirections; ++d) {
          if (Reads({r, c}, d)) return true;
        }
      }
    }
    return false;
  }

  // A chain of touching marked cells, none twice. A cell is tried for letter k only when
  // letters k to n can be read on from it at all, repeats allowed, so a dead end shows at once
  // unless it comes from passing a cell twice.
  bool Chain(bool wrap) {
    wrap_ = wrap;
    const std::size_t cells = static_cast<std::size_t>(p_.Cells()) + 1;
    readsOn_.assign(static_cast<std::size_t>(n_), std::vector<char>(cells, 0));
    for (int k = n_ - 1; k >= 0; --k) {
      for (int cell = 1; cell <= p_.Cells(); ++cell) {
        const RowCol at = At(cell);
        if (!Holds(at, k)) continue;
        bool on = k == n_ - 1;
        for (int d = 1; d <= kDirections && !on; ++d) {
          const RowCol next = Along(p_, at, d, 1, wrap_);
          on = Inside(p_, next) && readsOn_[Index(k + 1)][Index(CellNumber(p_, next))] != 0;
        }
        readsOn_[Index(k)][Index(cell)] = on ? 1 : 0;
      }
    }
    used_.assign(cells, 0);
    steps_ = 0;
    for (int cell = 1; cell <= p_.Cells() && steps_ <= kChainSteps; ++cell) {
      if (readsOn_[0][Index(cell)] != 0 && From(At(cell), 0)) return true;
    }
    return false;
  }

 private:
  static std::size_t Index(int n) { return static_cast<std::size_t>(n); }
  RowCol At(int cell) const { return {(cell - 1) / p_.cols + 1, (cell - 1) % p_.cols + 1}; }

  // The cell is marked and holds letter k (0-based).
  bool Holds(RowCol at, int k) const {
    return working_[Index(at.row - 1)][Index(at.col - 1)] != ' ' &&
           p_.Letter(at.row, at.col) == letters_[Index(k)];
  }

  bool Reads(RowCol from, int direction) const {
    for (int k = 0; k < n_; ++k) {
      const RowCol at = Along(p_, from, direction, k, false);
      if (!Inside(p_, at) || !Holds(at, k)) return false;
    }
    return true;
  }

  bool From(RowCol at, int k) {
    if (k == n_ - 1) return true;
    const std::size_t here = Index(CellNumber(p_, at));
    used_[here] = 1;
    for (int d = 1; d <= kDirections; ++d) {
      const RowCol next = Along(p_, at, d, 1, wrap_);
      if (!Inside(p_, next)) continue;
      const std::size_t cell = Index(CellNumber(p_, next));
      if (used_[cell] != 0 || readsOn_[Index(k + 1)][cell] == 0) continue;
      if (++steps_ > kChainSteps) break;
      if (From(next, k + 1)) return true;
    }
    used_[here] = 0;
    return false;
  }

  const HuntPuzzle& p_;
  const std::vector<std::string>& working_;
  const std::string& letters_;
  const int n_;
  bool wrap_ = false;
  std::vector<std::vector<char>> readsOn_;  // [k][cell]: letters k.. can be read on from the cell
  std::vector<char> used_;                  // [cell]: on the chain being tried
  int steps_ = 0;
};

}  // namespace

bool MarkedAlongAPath(const HuntPuzzle& p, const std::vector<std::string>& working,
                      const std::string& letters) {
  if (letters.empty()) return false;
  MarkedBoard board(p, working, letters);
  return p.shape == HuntShape::kStraight ? board.Straight() : board.Chain(p.shape == HuntShape::kWrap);
}

HuntProgress RestoredProgress(const HuntPuzzle& p, const std::string& save) {
  HuntProgress g = ProgressFromSave(p, save);
  for (int i = 1; i <= p.WordCount(); ++i) {
    if (g.status[i - 1] != kStatusFound || MarkedAlongAPath(p, g.working, SearchWord(p, i))) continue;
    g.status[i - 1] = p.NotFoundStatus();
    g.shown[i - 1] = p.shown[i - 1];
  }
  return g;
}

}  // namespace playrf
