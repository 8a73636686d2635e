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
      rows_(static_cast<std::size_t>(std::max(srcH, 0)) * static_cast<std::size_t>(std::max(dstW, 0))),
      sameAsAbove_(static_cast<std::size_t>(std::max(srcH, 0)), false),
      sums_(static_cast<std::size_t>(std::max(dstW, 0)) * 4) {}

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

  const auto srcRow = [&](int r) { return src + static_cast<std::size_t>(r) * srcW_; };
  const auto scaledRow = [&](int r) { return &rows_[static_cast<std::size_t>(r) * dstW_]; };
  // Screens are mostly plain areas: a row like the one above, or a window pixel whose screen
  // pixels are all alike, needs no weighing. A changed row also changes whether the row below
  // it is like it.
  for (int r = std::max(first, 1); r <= std::min(last + 1, srcH_ - 1); ++r) {
    sameAsAbove_[static_cast<std::size_t>(r)] =
        std::equal(srcRow(r), srcRow(r) + srcW_, srcRow(r - 1));
  }
  for (int r = first; r <= last; ++r) {
    std::uint32_t* out = scaledRow(r);
    if (r > first && sameAsAbove_[static_cast<std::size_t>(r)]) {
      std::copy(scaledRow(r - 1), scaledRow(r - 1) + dstW_, out);
      continue;
    }
    const std::uint32_t* in = srcRow(r);
    for (int i = 0; i < dstW_; ++i) {
      const Taps& t = across_.taps[static_cast<std::size_t>(i)];
      const std::uint32_t* px = in + t.first;
      const std::uint16_t* w = &across_.weights[static_cast<std::size_t>(t.weightAt)];
      if (t.count == 2) {  // every window pixel when enlarging
        out[i] = px[0] == px[1] ? px[0] : Gather(Spread(px[0]) * w[0] + Spread(px[1]) * w[1]);
        continue;
      }
      if (std::all_of(px + 1, px + t.count, [c = px[0]](std::uint32_t v) { return v == c; })) {
        out[i] = px[0];
        continue;
      }
      std::uint64_t sum = 0;
      for (int k = 0; k < t.count; ++k) sum += Spread(px[k]) * w[k];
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

  // Down the rows the weight is the same all along a window row: channel by channel, which
  // the compiler does many at a time.
  const std::size_t bytes = static_cast<std::size_t>(dstW_) * 4;
  for (int o = begin; o < end; ++o) {
    const Taps& t = down_.taps[static_cast<std::size_t>(o)];
    std::uint32_t* out = dst + static_cast<std::size_t>(o) * dstPitch;
    int alike = 1;
    while (alike < t.count && sameAsAbove_[static_cast<std::size_t>(t.first + alike)]) ++alike;
    if (alike == t.count) {
      std::copy(scaledRow(t.first), scaledRow(t.first) + dstW_, out);
      continue;
    }
    const std::uint16_t* w = &down_.weights[static_cast<std::size_t>(t.weightAt)];
    const auto* in0 = reinterpret_cast<const std::uint8_t*>(scaledRow(t.first));
    for (std::size_t b = 0; b < bytes; ++b) sums_[b] = static_cast<std::uint16_t>(128 + in0[b] * w[0]);
    for (int k = 1; k < t.count; ++k) {
      const auto* in = reinterpret_cast<const std::uint8_t*>(scaledRow(t.first + k));
      const std::uint16_t wk = w[k];
      for (std::size_t b = 0; b < bytes; ++b) sums_[b] = static_cast<std::uint16_t>(sums_[b] + in[b] * wk);
    }
    auto* out8 = reinterpret_cast<std::uint8_t*>(out);
    for (std::size_t b = 0; b < bytes; ++b) out8[b] = static_cast<std::uint8_t>(sums_[b] >> 8);
  }
  return {begin, end};
}

}  // namespace platform
