// The "Are you sure ?" box of every PLAYR-D type is drawn in FontA, also where the engine plays
// in FontB; once it is answered the engine draws on in its own font, advance and colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-d/block_totals/block_totals_play.h"
#include "playr-d/fit_in/fit_in_play.h"
#include "playr-d/fit_in_letters/letters_play.h"
#include "playr-d/playr_d_test.h"
#include "shell/context/run_fonts.h"
#include "shell/dialogs/confirm_complete.h"

namespace {

using playrd_test::Harness;
using playrd_test::Sample;

struct Case {
  const shell::EngineRow* row;
  const char* type;
  const char* sample;
  int rows;  // the engine's own font
};

const Case kCases[] = {
    {&playrd::kFitInRow, "02", "022PLNET.PUZ", shell::kFontBRows},
    {&playrd::kFitInRow, "04", "043COUNT.PUZ", shell::kFontBRows},
    {&playrd::kFitInLettersRow, "19", "192FROST.PUZ", shell::kFontBRows},
    {&playrd::kBlockTotalsRow, "01", "017STEPS.PUZ", shell::kFontARows},
};

// The pixels of the box and its frame.
std::vector<std::uint8_t> BoxPixels() {
  const std::uint8_t* p = platform::machine().Pixels();
  std::vector<std::uint8_t> box;
  for (int y = 76; y <= 424; ++y) {
    const std::uint8_t* row = p + y * platform::kScreenWidth;
    box.insert(box.end(), row + 232, row + 793);
  }
  return box;
}

// The box as ConfirmComplete draws it in the font registered now; the empty key script ends
// the run while it waits for the answer, so the box stays on the screen.
std::vector<std::uint8_t> ReferenceBox() {
  EXPECT_THROW(shell::ConfirmComplete(), platform::ProgramEnd);
  return BoxPixels();
}

TEST(CompleteBoxD, AreYouSureIsDrawnInFontA) {
  for (const Case& c : kCases) {
    auto h = Harness(*c.row, c.type, Sample(c.sample));
    ASSERT_TRUE(h.Parsed()) << c.type;
    ASSERT_EQ(lib::GfxGetState().fontRows, c.rows) << c.type;
    EXPECT_THROW(h.Key(lib::kKeyF6), platform::ProgramEnd) << c.type;
    const std::vector<std::uint8_t> shown = BoxPixels();
    shell::SelectFontA(h.ctx());
    const std::vector<std::uint8_t> inFontA = ReferenceBox();
    EXPECT_TRUE(shown == inFontA) << c.type;
    shell::SelectFontB(h.ctx());
    EXPECT_FALSE(ReferenceBox() == inFontA) << "the fonts draw the box alike";
  }
}

TEST(CompleteBoxD, TheEngineDrawsOnInItsOwnFontAfterTheBox) {
  for (const Case& c : kCases) {
    for (const char* answer : {"n", "Esc"}) {
      auto h = Harness(*c.row, c.type, Sample(c.sample), "", answer);
      ASSERT_TRUE(h.Parsed()) << c.type;
      h.Key(lib::kKeyF11);  // a pass as F6's without the box: the cursor box drawn and taken off
      const lib::GfxDrawing drawing = lib::GfxKeepDrawing();
      const std::string save = h.engine().PackSave();
      EXPECT_EQ(h.Key(lib::kKeyF6), shell::FrameAction::kContinue) << c.type;
      const lib::GfxDrawing after = lib::GfxKeepDrawing();
      EXPECT_EQ(after.fontRows, c.rows) << c.type;
      EXPECT_TRUE(after.font == drawing.font) << c.type;
      EXPECT_EQ(after.advance, drawing.advance) << c.type;
      EXPECT_EQ(after.colors, drawing.colors) << c.type;
      EXPECT_EQ(h.engine().PackSave(), save) << c.type << ": not confirmed, nothing changes";
    }
  }
}

}  // namespace
