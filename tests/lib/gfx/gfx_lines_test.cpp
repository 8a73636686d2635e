// Lines, boxes and frames: pixel sets and clipping at every edge.
#include <cmath>
#include <cstdlib>

#include "gfx_fixture.h"

namespace gfxtest {
namespace {

TEST_F(GfxTest, LineWorkedExamples) {
  lib::GfxSetColor(15);
  lib::GfxLine(10, 10, 10, 10, 0);
  EXPECT_EQ(Lit(), (std::set<Point>{{10, 10}}));

  Clear();
  lib::GfxLine(0, 0, 4, 2, 0);
  EXPECT_EQ(Lit(), (std::set<Point>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}));

  Clear();
  lib::GfxLine(0, 0, 3, 3, 0);
  EXPECT_EQ(Lit(), (std::set<Point>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));

  Clear();
  lib::GfxLine(5, 7, 1, 3, 2);
  const auto reversed = Lit();
  Clear();
  lib::GfxLine(1, 3, 5, 7, 2);
  EXPECT_EQ(Lit(), reversed);
}

TEST_F(GfxTest, YMajorLineStepsXByTheErrorTerm) {
  lib::GfxSetColor(15);
  lib::GfxLine(0, 0, 2, 4, 2);
  EXPECT_EQ(Lit(), (std::set<Point>{{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}));
  Clear();
  lib::GfxLine(0, 4, 2, 0, 2);  // upwards from the left end
  EXPECT_EQ(Lit(), (std::set<Point>{{0, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}));
}

// Pixels of the unclipped line, computed far from the edges and shifted.
std::set<Point> Reference(int x1, int y1, int x2, int y2) {
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  std::set<Point> out;
  const int dx = x2 - x1, dy = y2 - y1, ady = std::abs(dy), ystep = dy >= 0 ? 1 : -1;
  const bool xMajor = ady <= dx;
  const int major = xMajor ? dx : ady, minor = xMajor ? ady : dx;
  int error = 2 * minor - major, x = x1, y = y1;
  for (int i = 0; i <= major; ++i) {
    if (x >= 0 && x <= 1023 && y >= 0 && y <= 767) out.insert({x, y});
    if (xMajor) ++x; else y += ystep;
    if (error < 0) {
      error += 2 * minor;
    } else {
      error += 2 * minor - 2 * major;
      if (xMajor) y += ystep; else ++x;
    }
  }
  return out;
}

TEST_F(GfxTest, ClippedDiagonalLinesKeepExactlyTheirOnScreenPixels) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {-50, 10, 40, 50},      // in at the left edge
      {1000, 700, 1100, 740},  // out at the right edge
      {30, -37, 90, 20},      // in at the top, x-major
      {500, 740, 530, 800},   // out at the bottom, y-major
      {-300, -200, 1300, 900},  // through two corners
      {1023, 0, 1060, 30},    // leaving the right edge from it
      {100, 0, 200, -50},     // leaving the top edge from it
      {0, 767, -40, 800},     // outside beyond a corner
      {-32000, 5, 32000, 600}, {1, -32768, 2, 32767},
  };
  lib::GfxSetColor(15);
  for (const Case& c : cases) {
    Clear();
    lib::GfxLine(c.x1, c.y1, c.x2, c.y2, 2);
    EXPECT_EQ(Lit(), Reference(c.x1, c.y1, c.x2, c.y2))
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(GfxTest, LinesOffTheScreenDrawNothing) {
  lib::GfxSetColor(15);
  lib::GfxLine(-10, -10, -1, -30, 2);
  lib::GfxLine(1024, 0, 1200, 767, 2);
  lib::GfxLine(0, 768, 1023, 800, 2);
  lib::GfxLine(-5, 100, -5, 200, 2);
  lib::GfxLine(100, -5, 200, -5, 2);
  EXPECT_EQ(CountLit(), 0);
}

TEST_F(GfxTest, HorizontalAndVerticalSpansAreCutAtEveryEdge) {
  lib::GfxSetColor(15);
  lib::GfxLine(-20, 0, 5, 0, 2);       // left
  lib::GfxLine(1020, 767, 1500, 767, 2);  // right
  lib::GfxLine(0, -9, 0, 2, 2);        // top (row 0 already drawn)
  lib::GfxLine(1023, 765, 1023, 900, 2);  // bottom (row 767 already drawn)
  EXPECT_EQ(Lit(), (std::set<Point>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0},
                                    {1020, 767}, {1021, 767}, {1022, 767}, {1023, 767},
                                    {0, 1}, {0, 2}, {1023, 765}, {1023, 766}}));
}

TEST_F(GfxTest, FillBoxOrdersCornersAndClips) {
  lib::GfxSetColor(4);
  lib::GfxFillBox(20, 10, 10, 5, 0);
  std::set<Point> box;
  for (int y = 5; y <= 10; ++y)
    for (int x = 10; x <= 20; ++x) box.insert({x, y});
  EXPECT_EQ(Lit(), box);
  lib::GfxFillBox(20, 10, 10, 5, 0);
  EXPECT_EQ(CountLit(), 0);

  struct Case {
    int x1, y1, x2, y2, count;
  };
  for (const Case c : {Case{-10, -10, 2, 1, 6}, Case{1020, 760, 1100, 800, 32},
                       Case{-5, 300, 2000, 300, 1024}, Case{5, -100, 5, 1000, 768},
                       Case{-10, -10, -1, 5, 0}, Case{1024, 0, 1030, 5, 0}}) {
    Clear();
    lib::GfxFillBox(c.x1, c.y1, c.x2, c.y2, 1);
    EXPECT_EQ(CountLit(), c.count) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(GfxTest, FrameDrawsEveryPixelOnce) {
  lib::GfxSetColor(9);
  struct Case {
    int x1, y1, x2, y2, count;
  };
  for (const Case c : {Case{10, 10, 10, 20, 11}, Case{10, 10, 20, 10, 11},
                       Case{0, 0, 3, 1, 8}, Case{30, 40, 20, 30, 40}, Case{5, 5, 5, 5, 1},
                       Case{0, 0, 1, 2, 6}}) {
    Clear();
    lib::GfxFrameBox(c.x1, c.y1, c.x2, c.y2, 0);  // XOR: a pixel drawn twice would vanish
    EXPECT_EQ(CountLit(), c.count) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  Clear();
  lib::GfxFrameBox(-5, -5, 1030, 770, 0);  // every side off the screen
  EXPECT_EQ(CountLit(), 0);
  lib::GfxFrameBox(-5, 2, 3, 770, 2);  // only the right side shows
  EXPECT_EQ(CountLit(), 4 + 765);  // top row 0..3, right side rows 3..767
}

}  // namespace
}  // namespace gfxtest
