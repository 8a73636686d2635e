// The window program's parts that need no display: where the window and the picture go, the
// scaling by area and the key queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include <memory>
#include <random>

#include "platform/area_scale.h"
#include "platform/frame_fit.h"
#include "platform/key_queue.h"
#include "platform/screen_take.h"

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

// A window pixel across two screen pixels takes each by the share of it that it covers:
// 1024 to 1280, window pixel 1 covers a quarter of screen pixel 0 and three quarters of 1.
TEST(AreaScale, SharesAreWeighedExactly) {
  struct Case {
    std::uint32_t left, right, expected;
  };
  const Case cases[] = {
      {kWhite, 0x000000, 0x404040},
      {0x000000, kWhite, 0xBFBFBF},
      {0xFF0000, 0x0000FF, 0x4000BF},
      {0x123456, 0x123456, 0x123456},  // alike: taken as it is
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> src(1024u * 768u, 0);
    for (int y = 0; y < 768; ++y) {
      src[static_cast<std::size_t>(y) * 1024] = c.left;
      src[static_cast<std::size_t>(y) * 1024 + 1] = c.right;
    }
    AreaScaler scaler(1024, 768, 1280, 960);
    std::vector<std::uint32_t> dst(1280u * 960u, 0x123456);
    scaler.Update(src.data(), 0, 767, dst.data(), 1280);
    EXPECT_EQ(dst[1], c.expected) << std::hex << c.left << " " << c.right;
    EXPECT_EQ(dst[500u * 1280u + 1u], c.expected);
  }
}

// However the rows change (noise, plain rows, a row like the one above it or no longer like
// it), scaling only the changed rows leaves the same picture as scaling the whole screen.
TEST(AreaScale, ChangedRowsGiveTheSamePictureAsAWholeScale) {
  struct Size {
    int srcW, srcH, dstW, dstH;
  };
  const Size sizes[] = {{1024, 768, 1280, 960}, {640, 400, 1280, 960}, {1024, 768, 800, 600},
                        {1024, 768, 400, 300}, {640, 400, 1000, 750}};
  const std::uint32_t colours[] = {0x000000, kWhite, 0x0000AA, 0xFFFF55};
  std::mt19937 rng(12);
  for (const Size& z : sizes) {
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * z.srcW + x; };
    std::vector<std::uint32_t> src(static_cast<std::size_t>(z.srcW) * z.srcH);
    for (auto& c : src) c = colours[rng() % 4];
    AreaScaler scaler(z.srcW, z.srcH, z.dstW, z.dstH);
    AreaScaler whole(z.srcW, z.srcH, z.dstW, z.dstH);
    std::vector<std::uint32_t> dst(static_cast<std::size_t>(z.dstW) * z.dstH, 0), expected(dst.size(), 0);
    scaler.Update(src.data(), 0, z.srcH - 1, dst.data(), z.dstW);
    for (int step = 0; step < 20; ++step) {
      const int first = static_cast<int>(rng() % static_cast<unsigned>(z.srcH));
      const int last = std::min(z.srcH - 1, first + static_cast<int>(rng() % 12));
      const unsigned kind = rng() % 3;
      for (int y = first; y <= last; ++y) {
        for (int x = 0; x < z.srcW; ++x) {
          if (kind == 0) src[at(x, y)] = colours[rng() % 4];                // noise
          if (kind == 1) src[at(x, y)] = colours[(y / 5) % 4];              // plain rows
          if (kind == 2) src[at(x, y)] = src[at(x, y > 0 ? y - 1 : y + 1)];  // like its neighbour
        }
      }
      scaler.Update(src.data(), first, last, dst.data(), z.dstW);
      whole.Update(src.data(), 0, z.srcH - 1, expected.data(), z.dstW);
      ASSERT_EQ(dst, expected) << z.dstW << "x" << z.dstH << " step " << step;
    }
  }
}

TEST(ScreenTake, CopiesOnlyTheChangedPixelRowsAndTellsThem) {
  auto shared = std::make_unique<VideoState>();
  auto own = std::make_unique<VideoState>();
  shared->biosMode = kModeSvga16;
  EXPECT_TRUE(TakeScreen(*shared, *own).Empty());  // both blank
  EXPECT_EQ(own->biosMode, kModeSvga16);

  shared->pixels[50u * kScreenWidth + 100u] = 12;
  shared->pixels[59u * kScreenWidth + 1023u] = 10;
  shared->palette[12] = 0x3E;
  EXPECT_EQ(TakeScreen(*shared, *own), (RowSpan{50, 59}));
  EXPECT_EQ(own->pixels[50u * kScreenWidth + 100u], 12);
  EXPECT_EQ(own->pixels[59u * kScreenWidth + 1023u], 10);
  EXPECT_EQ(own->palette[12], 0x3E);
  EXPECT_TRUE(TakeScreen(*shared, *own).Empty());  // nothing new

  shared->pixels[767u * kScreenWidth] = 1;
  EXPECT_EQ(TakeScreen(*shared, *own), (RowSpan{767, 767}));

  // Text mode shows no pixels: the cells and the cursor come over, the pixels wait.
  shared->biosMode = kModeText;
  shared->text[0] = {'A', 0x1E};
  shared->cursorRow = 3;
  shared->pixels[0] = 9;
  EXPECT_TRUE(TakeScreen(*shared, *own).Empty());
  EXPECT_EQ(own->text[0].ch, 'A');
  EXPECT_EQ(own->cursorRow, 3);
  EXPECT_EQ(own->pixels[0], 0);
  shared->biosMode = kModeSvga16;
  EXPECT_EQ(TakeScreen(*shared, *own), (RowSpan{0, 0}));
  EXPECT_EQ(own->pixels[0], 9);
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
