#include "platform/area_scale.h"

#include <algorithm>

namespace platform {

namespace {

// The three channels spread over 16-bit lanes, so one multiply weighs all three: a lane holds
// at most 255 x 256 plus rounding.
inline std::uint64_t Spread(std::uint32_t c) {
  return (c & 0xFFu) | (static_cast<std::uint64_t>(c & 0xFF00u) << 8) |
         (static_cast<std::uint64_t>(c & 0xFF0000u) << 16);
}

inline std::uint32_t Gather(std::uint64_t v) {
  v += 0x0000008000800080ull;  // round each lane
  return static_cast<std::uint32_t>(((v >> 8) & 0xFFu) | ((v >> 16) & 0xFF00u) | ((v >> 24) & 0xFF0000u));
}

}  // namespace

AreaScaler::AreaScaler(int srcW, int srcH, int dstW, int dstH)
    : srcW_(srcW), srcH_(srcH), dstW_(dstW), dstH_(dstH),
      across_(MakeAxis(srcW, dstW)), down_(MakeAxis(srcH, dstH)),
      rows_(static_cast<std::size_t>(srcH) * static_cast<std::size_t>(std::max(dstW, 0))) {}

AreaScaler::Axis AreaScaler::MakeAxis(int src, int dst) {
  Axis axis;
  if (src <= 0 || dst <= 0) return axis;
  axis.taps.resize(static_cast<std::size_t>(dst));
  // Window pixel i covers [i * src, (i + 1) * src) and source pixel j covers
  // [j * dst, (j + 1) * dst): whole numbers throughout, so the weights add up exactly.
  for (int i = 0; i < dst; ++i) {
    const long begin = static_cast<long>(i) * src;
    const long end = begin + src;
    Taps& t = axis.taps[static_cast<std::size_t>(i)];
    t.first = static_cast<int>(begin / dst);
    t.weightAt = static_cast<int>(axis.weights.size());
    int given = 0;
    for (int j = t.first; static_cast<long>(j) * dst < end && j < src; ++j) {
      const long to = std::min(end, static_cast<long>(j + 1) * dst) - begin;
      const int upTo = static_cast<int>((to * 256 + src / 2) / src);
      axis.weights.push_back(static_cast<std::uint16_t>(upTo - given));
      given = upTo;
      ++t.count;
    }
  }
  return axis;
}

std::pair<int, int> AreaScaler::Update(const std::uint32_t* src, int first, int last, std::uint32_t* dst,
                                       int dstPitch) {
  first = std::max(first, 0);
  last = std::min(last, srcH_ - 1);
  if (first > last || dstW_ <= 0 || dstH_ <= 0) return {0, 0};

  for (int r = first; r <= last; ++r) {
    const std::uint32_t* in = src + static_cast<std::size_t>(r) * srcW_;
    std::uint32_t* out = &rows_[static_cast<std::size_t>(r) * dstW_];
    for (int i = 0; i < dstW_; ++i) {
      const Taps& t = across_.taps[static_cast<std::size_t>(i)];
      const std::uint16_t* w = &across_.weights[static_cast<std::size_t>(t.weightAt)];
      if (t.count == 1) {
        out[i] = in[t.first];
        continue;
      }
      std::uint64_t sum = 0;
      for (int k = 0; k < t.count; ++k) sum += Spread(in[t.first + k]) * w[k];
      out[i] = Gather(sum);
    }
  }

  // The window rows whose source rows include a changed one.
  int begin = 0;
  while (begin < dstH_ && down_.taps[static_cast<std::size_t>(begin)].first +
                                  down_.taps[static_cast<std::size_t>(begin)].count - 1 < first) {
    ++begin;
  }
  int end = begin;
  while (end < dstH_ && down_.taps[static_cast<std::size_t>(end)].first <= last) ++end;

  for (int o = begin; o < end; ++o) {
    const Taps& t = down_.taps[static_cast<std::size_t>(o)];
    const std::uint16_t* w = &down_.weights[static_cast<std::size_t>(t.weightAt)];
    std::uint32_t* out = dst + static_cast<std::size_t>(o) * dstPitch;
    const std::uint32_t* row0 = &rows_[static_cast<std::size_t>(t.first) * dstW_];
    if (t.count == 1) {
      std::copy(row0, row0 + dstW_, out);
      continue;
    }
    for (int i = 0; i < dstW_; ++i) {
      std::uint64_t sum = 0;
      for (int k = 0; k < t.count; ++k) sum += Spread(row0[static_cast<std::size_t>(k) * dstW_ + i]) * w[k];
      out[i] = Gather(sum);
    }
  }
  return {begin, end};
}

}  // namespace platform
