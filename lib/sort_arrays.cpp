// SortStringArray and SortIntArray.
#include <utility>

#include "lib/sort.h"
#include "lib/sort_partition.h"

namespace lib {

namespace {

// Bytes compared unsigned over the shorter length; a prefix comes first.
int SortStrCompare(const std::string& a, const std::string& b) {
  const int c = a.compare(b);  // char_traits<char>::compare compares as unsigned char
  // Only the sign matters to QuickSort, so any negative or positive result from compare is folded
  // to -1 or 1.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Exchanges two strings whole (length and text together).
void SwapStringElements(std::string& a, std::string& b) { a.swap(b); }

// Holds the pivot as an index into the span rather than a copy, so the pivot string is read in
// place on every comparison.
struct StringSorter {
  std::span<std::string> elements;
  int pivot = 0;
  void TakePivot(int p) { pivot = p; }
  int CompareToPivot(int k) const {
    return SortStrCompare(elements[static_cast<std::size_t>(k)],
                          elements[static_cast<std::size_t>(pivot)]);
  }
  void Exchange(int i, int j) {
    SwapStringElements(elements[static_cast<std::size_t>(i)],
                       elements[static_cast<std::size_t>(j)]);
    // An exchange can move the pivot string itself, so the index follows it: swapping index 3 (the
    // pivot) with 7 leaves pivot at 7, and later comparisons still use the same text.
    if (pivot == i) pivot = j;
    else if (pivot == j) pivot = i;
  }
};

// Copies the pivot value when it is taken, so Exchange needs no index tracking and comparisons
// stay fixed while elements move.
struct IntSorter {
  std::span<std::int16_t> values;
  std::int16_t pivot = 0;  // the value, copied
  void TakePivot(int p) { pivot = values[static_cast<std::size_t>(p)]; }
  int CompareToPivot(int k) const {
    const std::int16_t v = values[static_cast<std::size_t>(k)];
    return v < pivot ? -1 : (v > pivot ? 1 : 0);
  }
  void Exchange(int i, int j) {
    std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
  }
};

}  // namespace

void SortStringArray(std::span<std::string> elements, int count, int descending) {
  // The count is checked against the span before any index is formed; fewer than two elements is
  // already in order.
  if (count < 2 || static_cast<std::size_t>(count) > elements.size()) return;
  StringSorter sorter{elements};
  sort_detail::QuickSort(sorter, 0, count - 1, descending != 0);
}

void SortIntArray(std::span<std::int16_t> values, int count, int descending) {
  // Unlike the string sort, this one also refuses counts above 32767.
  if (count < 2 || count > 32767 || static_cast<std::size_t>(count) > values.size()) return;
  IntSorter sorter{values};
  sort_detail::QuickSort(sorter, 0, count - 1, descending != 0);
}

}  // namespace lib
