// The pixels inside the Drop Lines frame (grid, word and score columns, total row), to compare
// what a run of passes left on the screen with the board drawn whole.
#pragma once

#include <string>
#include <vector>

#include "support/screen_probe.h"

namespace playre_test {

inline constexpr int kBoardLeft = 55;
inline constexpr int kBoardTop = 71;
inline constexpr int kBoardRight = 1005;
inline constexpr int kBoardBottom = 680;

inline std::vector<int> BoardPixels() {
  return playra_test::RegionPixels(kBoardLeft, kBoardTop, kBoardRight, kBoardBottom);
}

// How many pixels differ and where the first one is.
inline std::string BoardDifference(const std::vector<int>& got, const std::vector<int>& want) {
  const std::size_t width = kBoardRight - kBoardLeft + 1;
  int differ = 0;
  std::string first;
  for (std::size_t i = 0; i < got.size() && i < want.size(); ++i) {
    if (got[i] == want[i]) continue;
    if (differ++ == 0) {
      first = ", the first at (" + std::to_string(kBoardLeft + i % width) + ", " +
              std::to_string(kBoardTop + i / width) + "): " + std::to_string(got[i]) +
              " instead of " + std::to_string(want[i]);
    }
  }
  return std::to_string(differ) + " pixels differ" + first;
}

}  // namespace playre_test
