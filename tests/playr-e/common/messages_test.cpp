// PLAYR-E's message boxes are drawn in FontA, and the engine that shows one draws on in the
// font, advance and colour it had before (FontB for the pair types).
#include <gtest/gtest.h>

#include <string>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "playr-e/common/messages.h"
#include "playr-e/drop_lines/drop_lines_play.h"
#include "playr-e/program_e.h"
#include "support/engine_harness.h"

namespace playre_test {
namespace {

TEST(PlayrEMessages, TheCallersFontComesBackAfterTheBox) {
  const struct {
    const char* name;
    void (*select)(shell::FrameContext&);
    int rows;
  } cases[] = {
      {"FontA", &shell::SelectFontA, 14},
      {"FontB", &shell::SelectFontB, 12},
  };
  for (const auto& c : cases) {
    // Any playable record: one letter on the grid.
    testsupport::EngineHarness h(playre::ProgramE(), playre::kDropLinesRow, "07",
                                 "A" + std::string(265, ' '), "", "Enter Enter");
    ASSERT_TRUE(h.Parsed());
    c.select(h.ctx());
    lib::GfxSetCharAdvance(7);
    lib::GfxSetColor(5);
    const lib::GfxState before = lib::GfxGetState();

    playre::ShowLetterNotAvailable(h.ctx());
    playre::ShowMessage(h.ctx(), {"A line", "", "Press Return"});

    const lib::GfxState& after = lib::GfxGetState();
    EXPECT_EQ(after.font, before.font) << c.name;
    EXPECT_EQ(after.fontRows, c.rows) << c.name;
    EXPECT_EQ(after.advance, 7) << c.name;
    EXPECT_EQ(after.colors, before.colors) << c.name;
  }
}

}  // namespace
}  // namespace playre_test
