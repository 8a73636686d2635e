// The window program's parts that need no display: where the window and the picture go, the
// scaling by area and the key queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/area_scale.h"
#include "platform/frame_fit.h"
#include "platform/key_queue.h"

namespace platform {
namespace {

TEST(WindowPlace, FirstWindowIsTheLargestFourByThreeThatFitsWithItsBorders) {
  struct Case {
    FrameRect usable;
    FrameBorders borders;
    FrameRect expected;
  };
  const Case cases[] = {
      // 1024 x 768 with a title bar: the height decides.
      {{0, 0, 1024, 768}, {30, 1, 1, 1}, {0, 0, 980, 735}},
      // A wide display with a panel at the top.
      {{0, 28, 1920, 1052}, {37, 0, 0, 0}, {0, 0, 1352, 1014}},
      // A tall display: the width decides.
      {{0, 0, 1280, 1024}, {0, 0, 0, 0}, {0, 0, 1280, 960}},
  };
  for (const Case& c : cases) {
    const FrameRect r = FirstWindowRect(c.usable, c.borders);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
    EXPECT_EQ(r.w * 3, r.h * 4);
    // Inside the usable area, borders included, and centred there.
    EXPECT_GE(r.x - c.borders.left, c.usable.x);
    EXPECT_GE(r.y - c.borders.top, c.usable.y);
    EXPECT_LE(r.x + r.w + c.borders.right, c.usable.x + c.usable.w);
    EXPECT_LE(r.y + r.h + c.borders.bottom, c.usable.y + c.usable.h);
    const int spareLeft = r.x - c.borders.left - c.usable.x;
    const int spareRight = c.usable.x + c.usable.w - (r.x + r.w + c.borders.right);
    EXPECT_LE(std::abs(spareLeft - spareRight), 1);
  }
}

TEST(WindowPlace, PictureKeepsFourByThreeCentred) {
  EXPECT_EQ(PictureRect(1280, 960), (FrameRect{0, 0, 1280, 960}));
  EXPECT_EQ(PictureRect(1600, 900), (FrameRect{200, 0, 1200, 900}));
  EXPECT_EQ(PictureRect(800, 800), (FrameRect{0, 100, 800, 600}));
}

constexpr std::uint32_t kWhite = 0xFFFFFF;

// A black screen with one white row and one white column.
std::vector<std::uint32_t> Lines(int w, int h, int row, int col) {
  std::vector<std::uint32_t> img(static_cast<std::size_t>(w) * h, 0);
  for (int x = 0; x < w; ++x) img[static_cast<std::size_t>(row) * w + x] = kWhite;
  for (int y = 0; y < h; ++y) img[static_cast<std::size_t>(y) * w + col] = kWhite;
  return img;
}

int Green(std::uint32_t c) { return (c >> 8) & 0xFF; }

TEST(AreaScale, OnePixelLinesStayVisibleBelowOneToOne) {
  const auto src = Lines(1024, 768, 301, 517);
  for (const auto& [w, h] : {std::pair{800, 600}, std::pair{640, 480}, std::pair{976, 732}, std::pair{400, 300}}) {
    AreaScaler scaler(1024, 768, w, h);
    std::vector<std::uint32_t> dst(static_cast<std::size_t>(w) * h, 0x123456);
    scaler.Update(src.data(), 0, 767, dst.data(), w);
    // The brightest window row and column along the lines.
    int bestRow = 0, bestCol = 0;
    for (int y = 0; y < h; ++y) bestRow = std::max(bestRow, Green(dst[static_cast<std::size_t>(y) * w + 10]));
    for (int x = 0; x < w; ++x) bestCol = std::max(bestCol, Green(dst[static_cast<std::size_t>(10) * w + x]));
    EXPECT_GE(bestRow, 0x50) << w;  // at least a third of white
    EXPECT_GE(bestCol, 0x50) << w;
    EXPECT_EQ(dst[static_cast<std::size_t>(h - 1) * w], 0u) << w;  // black stays black
  }
}

TEST(AreaScale, WholeMultiplesAreSharpAndOnlyChangedRowsAreRedone) {
  const auto src = Lines(640, 400, 17, 33);
  AreaScaler scaler(640, 400, 1280, 800);
  std::vector<std::uint32_t> dst(1280u * 800u, 0x123456);
  const auto all = scaler.Update(src.data(), 0, 399, dst.data(), 1280);
  EXPECT_EQ(all, (std::pair{0, 800}));
  for (int y = 0; y < 800; ++y) {
    for (int x = 0; x < 1280; ++x) {
      ASSERT_EQ(dst[static_cast<std::size_t>(y) * 1280 + x], src[static_cast<std::size_t>(y / 2) * 640 + x / 2]);
    }
  }
  auto changed = src;
  changed[100u * 640u + 5u] = kWhite;
  const auto some = scaler.Update(changed.data(), 100, 100, dst.data(), 1280);
  EXPECT_EQ(some, (std::pair{200, 202}));
  EXPECT_EQ(dst[200u * 1280u + 10u], kWhite);
  EXPECT_EQ(dst[201u * 1280u + 11u], kWhite);
}

TEST(KeyQueueTest, KeepsEveryPressInOrderAndDropsRepeatsWhileKeysWait) {
  KeyQueue q;
  EXPECT_TRUE(q.Push({'a', 30}, false));
  EXPECT_TRUE(q.Push({'b', 48}, false));
  EXPECT_FALSE(q.Push({'b', 48}, true));  // a held key does not run ahead
  EXPECT_EQ(q.Pop()->ch, 'a');
  EXPECT_EQ(q.Pop()->ch, 'b');
  EXPECT_FALSE(q.Pop().has_value());
  EXPECT_TRUE(q.Push({'b', 48}, true));  // nothing waits: the repeat counts
  EXPECT_EQ(q.Pop()->ch, 'b');
  for (std::size_t i = 0; i < KeyQueue::kMaxKeys; ++i) ASSERT_TRUE(q.Push({'x', 45}, false));
  EXPECT_FALSE(q.Push({'y', 21}, false));
}

}  // namespace
}  // namespace platform
