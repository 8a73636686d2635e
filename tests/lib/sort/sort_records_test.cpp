#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "lib/files.h"
#include "lib/sort.h"

namespace {

// Records of one key byte and one tag byte, for watching the order of equal keys.
std::string SortTagged(std::string records, int descending) {
  lib::SortRecords(std::as_writable_bytes(std::span(records)), static_cast<int>(records.size() / 2),
                   descending, 2, 0, 1);
  std::string tags;
  for (std::size_t k = 1; k < records.size(); k += 2) tags += records[k];
  return tags;
}

// The partition exactly as the sort has always done it, transcribed step by step with
// recursion, as the reference for the order of equal keys.
void ReferenceSort(std::string& r, int lo, int hi, bool desc) {
  auto key = [&](int k) { return static_cast<unsigned char>(r[static_cast<std::size_t>(2 * k)]); };
  auto before = [&](int k, int p) { return desc ? key(k) > key(p) : key(k) < key(p); };
  auto after = [&](int k, int p) { return desc ? key(k) < key(p) : key(k) > key(p); };
  int p = (lo + hi) / 2, i = lo, j = hi;
  do {
    while (before(i, p) && i < hi) ++i;
    while (after(j, p) && j > lo) --j;
    if (i < j) {
      std::swap(r[static_cast<std::size_t>(2 * i)], r[static_cast<std::size_t>(2 * j)]);
      std::swap(r[static_cast<std::size_t>(2 * i + 1)], r[static_cast<std::size_t>(2 * j + 1)]);
      if (p == i) p = j;
      else if (p == j) p = i;
    }
    if (i <= j) {
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) ReferenceSort(r, lo, j, desc);
  if (i < hi) ReferenceSort(r, i, hi, desc);
}

TEST(SortRecords, EqualKeysEndWhereThePartitionPutsThem) {
  // Keys 2 1 2 1 tagged a b c d: not stable, d comes before b.
  EXPECT_EQ(SortTagged(std::string("\2a\1b\2c\1d"), 0), "dbac");
  EXPECT_EQ(SortTagged(std::string("\1a\2b\1c\2d"), 1), "dbac");
}

TEST(SortRecords, MatchesThePartitionStepByStepOnManyInputs) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 400; ++round) {
    const int count = 2 + static_cast<int>(rng() % 60);
    std::string records;
    for (int k = 0; k < count; ++k) {
      records += static_cast<char>(rng() % 4);  // many equal keys
      records += static_cast<char>('A' + k % 26);
    }
    for (int desc : {0, 1}) {
      std::string want = records;
      ReferenceSort(want, 0, count - 1, desc != 0);
      std::string got = records;
      lib::SortRecords(std::as_writable_bytes(std::span(got)), count, desc, 2, 0, 1);
      ASSERT_EQ(got, want) << "round " << round << " descending " << desc;
    }
  }
}

TEST(SortRecords, TextKeyInsideLargerRecords) {
  // 32-byte records sorted by the 11 bytes at offset 8; the rest travels with its record.
  // The third key is split where its hex escape ends.
  const char* keys[] = {"01500ABCDEF", "01200ZZZZZZ", ("01\x90" "00AAAAAA"), "01200ZZZZZY"};
  std::string area;
  for (int k = 0; k < 4; ++k) {
    std::string rec(32, static_cast<char>('a' + k));
    std::memcpy(rec.data() + 8, keys[k], 11);
    area += rec;
  }
  lib::SortRecords(std::as_writable_bytes(std::span(area)), 4, 0, 32, 8, 11);
  std::string order;
  for (int k = 0; k < 4; ++k) {
    const std::string rec = area.substr(static_cast<std::size_t>(32 * k), 32);
    EXPECT_EQ(rec.substr(0, 8), std::string(8, rec[0]));
    EXPECT_EQ(rec.substr(19), std::string(13, rec[0]));
    order += rec[0];
  }
  EXPECT_EQ(order, "dbac");  // byte 0x90 sorts after every digit and letter
}

template <class T>
std::vector<T> SortNumbers(std::vector<T> values, int keyType, int descending) {
  lib::SortRecords(std::as_writable_bytes(std::span(values)), static_cast<int>(values.size()),
                   descending, sizeof(T), 0, keyType);
  return values;
}

TEST(SortRecords, NumericKeys) {
  using V16 = std::vector<std::int16_t>;
  EXPECT_EQ(SortNumbers(V16{5, -3, 5, 0}, lib::kElemInt16, 0), (V16{-3, 0, 5, 5}));
  EXPECT_EQ(SortNumbers(V16{5, -3, 5, 0}, lib::kElemInt16, 1), (V16{5, 5, 0, -3}));
  using V32 = std::vector<std::int32_t>;
  EXPECT_EQ(SortNumbers(V32{70000, -70000, 1, -1, INT32_MIN}, lib::kElemInt32, 0),
            (V32{INT32_MIN, -70000, -1, 1, 70000}));

  const auto f = SortNumbers(std::vector<float>{-2.5f, 1.0f, -0.0f, 0.0f}, lib::kElemFloat32, 0);
  EXPECT_EQ(f[0], -2.5f);
  EXPECT_TRUE(f[1] == 0.0f && std::signbit(f[1]));  // -0.0 below +0.0
  EXPECT_TRUE(f[2] == 0.0f && !std::signbit(f[2]));
  EXPECT_EQ(f[3], 1.0f);
  const auto d = SortNumbers(std::vector<double>{3.0, -1e300, -2.0, 0.5, -0.0}, lib::kElemFloat64, 1);
  EXPECT_EQ(d, (std::vector<double>{3.0, 0.5, -0.0, -2.0, -1e300}));
  EXPECT_TRUE(std::signbit(d[2]));
}

TEST(SortRecords, RefusedCallsChangeNothing) {
  std::vector<std::int16_t> v = {3, 2, 1};
  const auto original = v;
  auto bytes = std::as_writable_bytes(std::span(v));
  lib::SortRecords(bytes, 1, 0, 2, 0, lib::kElemInt16);
  lib::SortRecords(bytes, 0, 0, 2, 0, lib::kElemInt16);
  lib::SortRecords(bytes, -3, 0, 2, 0, lib::kElemInt16);
  lib::SortRecords(bytes, 3, 0, 2, 0, -5);                  // no such element type
  lib::SortRecords(bytes, 4, 0, 2, 0, lib::kElemInt16);     // more records than the area holds
  lib::SortRecords(bytes, 3, 0, 2, 1, lib::kElemInt16);     // last key would end past the area
  lib::SortRecords(bytes.first(4), 3, 0, 2, 0, lib::kElemInt16);
  EXPECT_EQ(v, original);
  std::vector<std::int16_t> big(40000, 0);
  big[0] = 9;
  lib::SortRecords(std::as_writable_bytes(std::span(big)), 40000, 0, 2, 0, lib::kElemInt16);
  EXPECT_EQ(big[0], 9);
  lib::SortRecords(bytes, 3, 0, 2, 0, 0);  // a key of 0 bytes: all equal, nothing breaks
}

}  // namespace
