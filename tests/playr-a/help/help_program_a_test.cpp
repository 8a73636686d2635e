// F1 in PLAYR-A: the help window over a Falling Phrase puzzle, and the puzzle as it was after.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "platform/machine.h"
#include "playr-a/falling_phrase/falling_phrase_records.h"
#include "playr-a/help/help_texts.h"
#include "shell/fonts/fonts.h"
#include "shell/help/help_book.h"
#include "shell/help/help_window.h"
#include "support/play_dir.h"

namespace {

std::vector<std::uint8_t> Shot() {
  const std::uint8_t* p = platform::machine().Pixels();
  return {p, p + platform::kScreenWidth * platform::kScreenHeight};
}

// The text panel of the help window (x 256 to 1023, y 0 to 500).
std::vector<std::uint8_t> TextPanel(const std::vector<std::uint8_t>& shot) {
  std::vector<std::uint8_t> panel;
  for (int y = 0; y <= 500; ++y) {
    const auto row = shot.begin() + y * platform::kScreenWidth;
    panel.insert(panel.end(), row + 256, row + platform::kScreenWidth);
  }
  return panel;
}

// PLAYR-A's help for type 03 with every part of the window in FontB, the keys running out in it.
std::vector<std::uint8_t> TextPanelAllInFontB(std::string_view keys) {
  platform::machine().BootInProcess(keys);
  lib::GfxResetState();
  lib::GfxSetSvgaMode(1);
  shell::FontArray fontA, fontB;
  int height = 0;
  shell::LoadFontB(height, fontB);
  shell::LoadFontA(height, fontA);
  shell::HelpBook book = playra::HelpBookA();
  book.fonts = shell::HelpFonts::kAllInFontB;
  try {
    shell::ShowHelp(book, "03", fontA, fontB);
  } catch (const platform::ProgramEnd&) {
  }
  return TextPanel(Shot());
}

TEST(HelpInPlayrA, HelpOpensOverThePuzzleAndLeavesItAsItWas) {
  playra_test::PlayDir dir;
  dir.WritePuzzle("0310SOIT", playra_test::MakeRecord03("SO, IT GO.", 3));

  ASSERT_EQ(dir.Run("s").status, 3);
  const std::vector<std::uint8_t> puzzle = Shot();

  // Keys run out inside the window: it covers the top of the screen, its pages in FontB.
  ASSERT_EQ(dir.Run("s F1 Down").status, 3);
  EXPECT_EQ(platform::machine().Pixel(600, 480), 10);
  const std::vector<std::uint8_t> pages = TextPanel(Shot());
  EXPECT_TRUE(pages == TextPanelAllInFontB("Down"));

  for (const char* keys : {"s F1 Down Down PgDn F1", "s A-H Esc", "s F10 Enter F1"}) {
    ASSERT_EQ(dir.Run(keys).status, 3) << keys;
    EXPECT_TRUE(Shot() == puzzle) << keys;
    EXPECT_EQ(lib::GfxGetState().fontRows, 14) << keys;
    EXPECT_EQ(lib::GfxGetState().advance, 13) << keys;
  }
}

}  // namespace
