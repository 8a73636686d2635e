// The screen under a dialog, saved in four horizontal strips (cut at a quarter, half and three
// quarters of its height) and put back with raster operation 2 before the dialog returns.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace shell {

class ScreenStrips {
 public:
  // Saves the rectangle (x1, y1)-(x2, y2), corners inclusive, cut to the screen: a dialog that
  // reaches past the screen's edge saves only what lies on it.
  void Save(int x1, int y1, int x2, int y2);
  // Puts the saved strips back; nothing when nothing was saved.
  void Restore() const;

 private:
  struct Strip {
    int top = 0;
    std::vector<std::uint8_t> image;
  };
  int left_ = 0;
  std::array<Strip, 4> strips_;
  bool saved_ = false;
};

}  // namespace shell
