// A fresh graphics state on the headless machine's 1024 x 768 surface for every test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "lib/gfx/gfx.h"
#include "platform/machine.h"

namespace gfxtest {

using Point = std::pair<int, int>;  // (x, y)

class GfxTest : public ::testing::Test {
 protected:
  // Boots the machine in-process, resets the library state and enters the SVGA mode, which must
  // report -1, so every test starts from the same blank screen.
  void SetUp() override {
    platform::machine().BootInProcess("");
    lib::GfxResetState();
    ASSERT_EQ(lib::GfxSetSvgaMode(1), -1);
  }

  static std::uint8_t At(int x, int y) { return platform::machine().Pixel(x, y); }
  static void Set(int x, int y, std::uint8_t v) {
    // Writes the frame buffer without any library call, leaving the library's state untouched.
    platform::machine().Pixels()[y * platform::kScreenWidth + x] = v;
  }

  // Every non-zero pixel of the screen.
  static std::set<Point> Lit() {
    // Colour 0 counts as unlit. The set orders points by x and then y, so two results compare
    // equal only on identical pixels.
    std::set<Point> out;
    const std::uint8_t* p = platform::machine().Pixels();
    for (int y = 0; y < platform::kScreenHeight; ++y)
      for (int x = 0; x < platform::kScreenWidth; ++x)
        if (p[y * platform::kScreenWidth + x] != 0) out.insert({x, y});
    return out;
  }

  static int CountLit() { return static_cast<int>(Lit().size()); }

  static void Clear() {
    std::uint8_t* p = platform::machine().Pixels();
    // Sets every pixel to 0.
    std::fill(p, p + platform::kScreenWidth * platform::kScreenHeight, std::uint8_t{0});
  }
};

}  // namespace gfxtest
