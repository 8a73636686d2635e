// Circles, ellipses and the aspect.
#include <cmath>

#include "gfx_fixture.h"

namespace gfxtest {
namespace {

// Bounding box of a point set; the starting values lie beyond any screen coordinate, so the first
// point sets all four sides, and an empty set leaves right and bottom at -1.
struct Extent {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

Extent ExtentOf(const std::set<Point>& pts) {
  Extent e;
  for (const auto& [x, y] : pts) {
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, y);
    e.bottom = std::max(e.bottom, y);
  }
  return e;
}

TEST_F(GfxTest, RadiusOneDrawsItsSidePointsTwice) {
  lib::GfxSetColor(15);
  lib::GfxSetAspect(350, 350);
  lib::GfxCircle(100, 100, 1, 2);
  // Operation 2 replaces, so the side points plotted twice at radius 1 still show once.
  EXPECT_EQ(Lit(), (std::set<Point>{{101, 100}, {99, 100}, {100, 101}, {100, 99}}));
  Clear();
  lib::GfxCircle(100, 100, 1, 0);  // the repeated side points cancel out
  EXPECT_EQ(Lit(), (std::set<Point>{{100, 101}, {100, 99}}));
}

TEST_F(GfxTest, EveryPointOnceForTheProgramsAspects) {
  lib::GfxSetColor(15);
  // The two aspects in use. For each radius, the XOR drawing equals the replacing one only if no
  // point is drawn twice, and the width must be exactly 2r + 1.
  for (const auto& [num, den] : {std::pair{350, 350}, std::pair{380, 640}}) {
    lib::GfxSetAspect(num, den);
    for (int r = 2; r <= 119; ++r) {
      Clear();
      lib::GfxCircle(512, 384, r, 2);
      const auto replaced = Lit();
      Clear();
      lib::GfxCircle(512, 384, r, 0);
      ASSERT_EQ(Lit(), replaced) << "aspect " << num << ":" << den << " radius " << r;
      const Extent e = ExtentOf(replaced);
      ASSERT_EQ(e.left, 512 - r);
      ASSERT_EQ(e.right, 512 + r);
    }
  }
}

TEST_F(GfxTest, CircleWithEqualAspectIsRound) {
  lib::GfxSetColor(15);
  lib::GfxSetAspect(350, 350);
  lib::GfxCircle(300, 300, 50, 2);
  const Extent e = ExtentOf(Lit());
  EXPECT_EQ(e.right - e.left + 1, 101);
  // Even at 350:350 the height is scaled by sqrt(1024/1078), about 0.975, so radius 50 gives about
  // 98 rows instead of 101.
  EXPECT_NEAR(e.bottom - e.top + 1, 2 * 50 * std::sqrt(1024.0 / 1078) + 1, 2);
  EXPECT_EQ(e.bottom - 300, 300 - e.top);
}

TEST_F(GfxTest, TitleEllipseIsFilledWithoutLeavingItsOutline) {
  lib::GfxSetColor(15);
  lib::GfxSetAspect(380, 640);
  // Radius 52 at aspect 380:640 gives a width of 105 columns and a height near 79 rows.
  lib::GfxCircle(512, 60, 52, 2);
  const auto outline = Lit();
  const Extent e = ExtentOf(outline);
  EXPECT_EQ(e.right - e.left + 1, 105);
  EXPECT_NEAR(e.bottom - e.top + 1, 79, 2);

  lib::GfxSetColor(2);
  lib::GfxFloodFill(512, 60, 2);
  const auto all = Lit();
  // Every filled pixel stays inside the outline's bounding box, so the fill found no gap in the
  // outline.
  for (const auto& [x, y] : all) {
    ASSERT_TRUE(x >= e.left && x <= e.right && y >= e.top && y <= e.bottom) << x << "," << y;
  }
  // The fill leaves every outline pixel at colour 15.
  for (const auto& p : outline) EXPECT_EQ(At(p.first, p.second), 15);
  EXPECT_EQ(At(512, 60), 2);
  EXPECT_EQ(At(512, e.top + 1), 2);
  EXPECT_EQ(At(512, e.bottom - 1), 2);
  EXPECT_GT(all.size(), 5000u);
}

TEST_F(GfxTest, CircleIsClippedPointByPoint) {
  lib::GfxSetColor(15);
  lib::GfxSetAspect(350, 350);
  // Centred at the origin, only the lower-right quarter is on the screen, and those points are
  // still drawn one by one.
  lib::GfxCircle(0, 0, 30, 2);
  const auto pts = Lit();
  EXPECT_FALSE(pts.empty());
  EXPECT_EQ(ExtentOf(pts).right, 30);
  EXPECT_TRUE(pts.count({30, 0}));
  Clear();
  lib::GfxCircle(1023, 767, 30, 2);
  // At the opposite corner, the leftmost point is 1023 - 30.
  EXPECT_EQ(ExtentOf(Lit()).left, 993);
}

TEST_F(GfxTest, DegenerateCirclesNeitherCrashNorHang) {
  lib::GfxSetColor(15);
  lib::GfxCircle(50, 50, 0, 2);  // a point
  EXPECT_EQ(Lit(), (std::set<Point>{{50, 50}}));
  // A negative radius draws nothing, so the single point from radius 0 is all that remains.
  lib::GfxCircle(50, 50, -3, 2);
  EXPECT_EQ(CountLit(), 1);
  // Zero, negative and extreme aspects, together with a radius of 32767, only have to return.
  for (const auto& [num, den] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-350, 350},
                                 std::pair{1, 32767}, std::pair{32767, 1}}) {
    lib::GfxSetAspect(num, den);
    lib::GfxCircle(512, 384, 200, 2);
    lib::GfxCircle(512, 384, 32767, 2);
  }
  SUCCEED();
}

}  // namespace
}  // namespace gfxtest
