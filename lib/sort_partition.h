// Internal: the partition shared by the three sorts. The pivot is the middle element; i and j
// scan towards each other, stopping at hi and lo; elements are exchanged while i <= j, and
// the range splits into lo..j and i..hi. Every comparison is reversed when descending.
// The two parts are disjoint, so the order in which they are sorted does not change the
// result; the smaller part is taken first to keep the pending list short.
#pragma once

#include <utility>
#include <vector>

namespace lib::sort_detail {

// Sorter: CompareToPivot(k) < 0 / 0 / > 0 when element k is below / equal / above the pivot
// (ascending sense); TakePivot(p) fixes the pivot; Exchange(i, j) swaps two elements.
template <class Sorter>
void QuickSort(Sorter& s, int lo, int hi, bool descending) {
  std::vector<std::pair<int, int>> pending;
  pending.emplace_back(lo, hi);
  while (!pending.empty()) {
    auto [from, to] = pending.back();
    pending.pop_back();
    while (from < to) {
      s.TakePivot(from + (to - from) / 2);
      auto before = [&](int k) {
        const int c = s.CompareToPivot(k);
        return descending ? c > 0 : c < 0;
      };
      auto after = [&](int k) {
        const int c = s.CompareToPivot(k);
        return descending ? c < 0 : c > 0;
      };
      int i = from, j = to;
      do {
        while (i < to && before(i)) ++i;
        while (j > from && after(j)) --j;
        if (i < j) s.Exchange(i, j);
        if (i <= j) {
          ++i;
          --j;
        }
      } while (i <= j);
      // Each pass shrinks the range, so this ends.
      if (j - from < to - i) {
        if (i < to) pending.emplace_back(i, to);
        to = j;
      } else {
        if (from < j) pending.emplace_back(from, j);
        from = i;
      }
    }
  }
}

}  // namespace lib::sort_detail
