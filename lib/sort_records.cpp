// SortRecords: fixed-size records sorted by a typed key inside each record.
#include <algorithm>
#include <cstring>

#include "lib/files.h"
#include "lib/sort.h"
#include "lib/sort_partition.h"

namespace lib {

namespace {

template <class T>
T Load(const std::byte* p) {
  T v;
  std::memcpy(&v, p, sizeof v);  // records are little-endian, as is the host
  return v;
}

template <class T>
int Cmp(T a, T b) { return a < b ? -1 : (a > b ? 1 : 0); }

int SortKeyCmpBytes(const std::byte* a, const std::byte* b, std::size_t n) {
  const int c = n == 0 ? 0 : std::memcmp(a, b, n);  // memcmp compares unsigned bytes
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int SortKeyCmpInt(const std::byte* a, const std::byte* b) {
  return Cmp(Load<std::int16_t>(a), Load<std::int16_t>(b));
}

int SortKeyCmpLong(const std::byte* a, const std::byte* b) {
  return Cmp(Load<std::int32_t>(a), Load<std::int32_t>(b));
}

// Floats by their bit patterns as sign and magnitude: a set sign bit is below a clear one;
// two negatives compare with the operands exchanged. So -0.0 sorts below +0.0.
template <class Bits>
int SignMagnitudeCmp(Bits a, Bits b) {
  constexpr Bits sign = Bits(1) << (sizeof(Bits) * 8 - 1);
  const bool na = (a & sign) != 0, nb = (b & sign) != 0;
  if (na != nb) return na ? -1 : 1;
  return na ? Cmp(b, a) : Cmp(a, b);
}

int SortKeyCmpSingle(const std::byte* a, const std::byte* b) {
  return SignMagnitudeCmp(Load<std::uint32_t>(a), Load<std::uint32_t>(b));
}

int SortKeyCmpDouble(const std::byte* a, const std::byte* b) {
  return SignMagnitudeCmp(Load<std::uint64_t>(a), Load<std::uint64_t>(b));
}

struct RecordSorter {
  std::byte* base;
  std::size_t recordSize;
  std::size_t keyOffset;
  int keyType;
  int pivot = 0;

  const std::byte* Key(int k) const {
    return base + static_cast<std::size_t>(k) * recordSize + keyOffset;
  }
  void TakePivot(int p) { pivot = p; }
  int CompareToPivot(int k) const {
    const std::byte* a = Key(k);
    const std::byte* b = Key(pivot);
    switch (keyType) {
      case kElemInt16: return SortKeyCmpInt(a, b);
      case kElemInt32: return SortKeyCmpLong(a, b);
      case kElemFloat32: return SortKeyCmpSingle(a, b);
      case kElemFloat64: return SortKeyCmpDouble(a, b);
      default: return SortKeyCmpBytes(a, b, static_cast<std::size_t>(keyType));
    }
  }
  // The pivot stays the same record when it takes part in an exchange.
  void Exchange(int i, int j) {
    std::byte* a = base + static_cast<std::size_t>(i) * recordSize;
    std::byte* b = base + static_cast<std::size_t>(j) * recordSize;
    std::swap_ranges(a, a + recordSize, b);
    if (pivot == i) pivot = j;
    else if (pivot == j) pivot = i;
  }
};

}  // namespace

void SortRecords(std::span<std::byte> area, int count, int descending, int recordSize,
                 int keyOffset, int keyType) {
  if (count < 2 || count > 32767 || keyType < kElemFloat64) return;
  if (recordSize < 1 || keyOffset < 0) return;
  const std::size_t keySize = static_cast<std::size_t>(ElementSize(keyType));
  const std::size_t records = static_cast<std::size_t>(count) * static_cast<std::size_t>(recordSize);
  const std::size_t lastKeyEnd = static_cast<std::size_t>(count - 1) * static_cast<std::size_t>(recordSize) +
                                 static_cast<std::size_t>(keyOffset) + keySize;
  // Nothing may be read or moved outside the caller's area.
  if (records > area.size() || lastKeyEnd > area.size()) return;
  RecordSorter sorter{area.data(), static_cast<std::size_t>(recordSize),
                      static_cast<std::size_t>(keyOffset), keyType};
  sort_detail::QuickSort(sorter, 0, count - 1, descending != 0);
}

}  // namespace lib
