// Scaling the picture to the window by area: every window pixel takes the colours of the
// screen pixels it covers, weighed by how much of each it covers. Whole multiples come out
// sharp (each window pixel covers one screen pixel); below 1:1 a one-pixel line still shows
// as a lighter or darker line instead of vanishing between samples.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class AreaScaler {
 public:
  AreaScaler() = default;
  AreaScaler(int srcW, int srcH, int dstW, int dstH);

  int SrcWidth() const { return srcW_; }
  int SrcHeight() const { return srcH_; }
  int DstWidth() const { return dstW_; }
  int DstHeight() const { return dstH_; }

  // Source rows first..last (0x00RRGGBB, srcW pixels a row) have changed: scales them into
  // `dst` (dstW x dstH, `dstPitch` pixels a row). Returns the window rows rewritten,
  // [begin, end); a change of no row rewrites nothing.
  std::pair<int, int> Update(const std::uint32_t* src, int first, int last, std::uint32_t* dst, int dstPitch);

 private:
  // The source pixels one window pixel covers along one axis, and their weights (sum 256).
  struct Taps {
    int first = 0;
    int count = 0;
    int weightAt = 0;  // index into the axis's weights
  };
  struct Axis {
    std::vector<Taps> taps;
    std::vector<std::uint16_t> weights;
  };
  static Axis MakeAxis(int src, int dst);

  int srcW_ = 0, srcH_ = 0, dstW_ = 0, dstH_ = 0;
  Axis across_, down_;
  std::vector<std::uint32_t> rows_;  // every source row scaled across: srcH x dstW
  std::vector<bool> sameAsAbove_;    // source row r holds what row r - 1 holds
  std::vector<std::uint16_t> sums_;  // one window row's channels being weighed down
};

}  // namespace platform
