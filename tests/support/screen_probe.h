// Reading the machine's pixel surface in tests: palette indices counted over rectangles.
#pragma once

#include <vector>

#include "platform/machine.h"

namespace playra_test {

inline int Pixel(int x, int y) { return platform::machine().Pixel(x, y); }

// The pixels of (x1, y1)-(x2, y2), corners included, row by row: a picture of that part of
// the screen to compare with another.
inline std::vector<int> RegionPixels(int x1, int y1, int x2, int y2) {
  std::vector<int> pixels;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) pixels.push_back(platform::machine().Pixel(x, y));
  }
  return pixels;
}

// Pixels of the colour in (x1, y1)-(x2, y2), corners included.
inline int CountColour(int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += platform::machine().Pixel(x, y) == colour;
  }
  return n;
}

}  // namespace playra_test
