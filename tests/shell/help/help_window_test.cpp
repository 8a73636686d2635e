// The help window on the headless screen: what it leaves behind (the screen under it, the font
// and advance) and what its keys show.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "platform/machine.h"
#include "playr-a/help/help_texts.h"
#include "shell/fonts/fonts.h"
#include "shell/help/help_window.h"

namespace {

using Screen = std::vector<std::uint8_t>;

class HelpWindowTest : public ::testing::Test {
 protected:
  // Boots with the key script and sets the screen and fonts up as a program does at start;
  // FontA stays registered.
  void Boot(std::string_view script) {
    platform::machine().BootInProcess(script);
    lib::GfxResetState();
    lib::GfxSetMode(3);
    ASSERT_EQ(lib::GfxSetSvgaMode(1), -1);
    int height = 0;
    shell::LoadFontB(height, fontB_);
    shell::LoadFontA(height, fontA_);
  }

  // Runs the window; true when it returned (F1 or Esc), false when the keys ran out in it.
  bool Run(const shell::HelpBook& book, std::string_view code) {
    try {
      shell::ShowHelp(book, code, fontA_, fontB_);
    } catch (const platform::ProgramEnd&) {
      return false;
    }
    return true;
  }

  // The window as it stands after the keys (which must not leave it).
  Screen WindowAfter(std::string_view script, std::string_view code = "03") {
    Boot(script);
    EXPECT_FALSE(Run(playra::HelpBookA(), code)) << script;
    return Shot();
  }

  void RegisterFontB() {
    lib::GfxSetFont(std::span<const std::int16_t>(fontB_), 0, shell::kFontBRows,
                    shell::kFontBytesPerGlyph);
  }

  static Screen Shot() {
    const std::uint8_t* p = platform::machine().Pixels();
    return Screen(p, p + platform::kScreenWidth * platform::kScreenHeight);
  }

  // A picture no part of the window draws, over the whole screen.
  static void PaintPattern() {
    std::uint8_t* p = platform::machine().Pixels();
    for (int y = 0; y < platform::kScreenHeight; ++y)
      for (int x = 0; x < platform::kScreenWidth; ++x)
        p[y * platform::kScreenWidth + x] = static_cast<std::uint8_t>((x / 3 + y * 7) % 16);
  }

  static int Pixel(int x, int y) { return platform::machine().Pixel(x, y); }

  static int Count(const Screen& s, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += s[static_cast<std::size_t>(y * 1024 + x)] == colour;
    return n;
  }

  static bool SameArea(const Screen& a, const Screen& b, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (a[static_cast<std::size_t>(y * 1024 + x)] != b[static_cast<std::size_t>(y * 1024 + x)])
          return false;
    return true;
  }

  shell::FontArray fontA_, fontB_;
};

TEST_F(HelpWindowTest, LeavingPutsBackEveryPixelUnderTheWindow) {
  for (std::string_view script :
       {"F1", "Esc", "Down Down PgDn PgDn Up Up Up PgUp F1", "PgDn Down PgDn PgDn x Enter Esc"}) {
    for (const char* code : {"03", "18", "31"}) {
      Boot(script);
      PaintPattern();
      const Screen before = Shot();
      ASSERT_TRUE(Run(playra::HelpBookA(), code)) << script;
      EXPECT_TRUE(Shot() == before) << script << " " << code;
    }
  }
}

TEST_F(HelpWindowTest, TheCallersFontAdvanceAndColourComeBackWhateverTheBook) {
  // Entered with FontB registered, as from a Clue Digits puzzle.
  for (shell::HelpFonts fonts : {shell::HelpFonts::kEntriesInFontA, shell::HelpFonts::kEntriesInCurrentFont,
                                 shell::HelpFonts::kAllInFontB}) {
    shell::HelpBook book = playra::HelpBookA();
    book.fonts = fonts;
    Boot("Down F1");
    RegisterFontB();
    lib::GfxSetCharAdvance(13);
    lib::GfxSetColor(5);
    const lib::GfxDrawing before = lib::GfxKeepDrawing();
    ASSERT_TRUE(Run(book, "18"));
    const lib::GfxDrawing after = lib::GfxKeepDrawing();
    EXPECT_EQ(after.fontRows, 12);
    EXPECT_TRUE(after.font == before.font);
    EXPECT_EQ(after.advance, 13);
    EXPECT_EQ(after.colors, before.colors);
  }
}

TEST_F(HelpWindowTest, PlayrADrawsTheTopicEntriesInFontAWhateverFontWasRegistered) {
  const auto topicPanel = [&](shell::HelpFonts fonts, bool fontBFirst) {
    shell::HelpBook book = playra::HelpBookA();
    book.fonts = fonts;
    Boot("");
    if (fontBFirst) RegisterFontB();
    EXPECT_FALSE(Run(book, "18"));
    return Shot();
  };
  const Screen aFromA = topicPanel(shell::HelpFonts::kEntriesInFontA, false);
  const Screen aFromB = topicPanel(shell::HelpFonts::kEntriesInFontA, true);
  const Screen currentFromB = topicPanel(shell::HelpFonts::kEntriesInCurrentFont, true);
  const Screen allBFromA = topicPanel(shell::HelpFonts::kAllInFontB, false);
  EXPECT_TRUE(SameArea(aFromA, aFromB, 0, 0, 255, 500));
  EXPECT_FALSE(SameArea(aFromA, currentFromB, 0, 60, 255, 450));
  // A book all in FontB draws its entries in FontB whatever font was registered.
  EXPECT_TRUE(SameArea(allBFromA, currentFromB, 0, 0, 1023, 500));
  // The title and the pages are FontB's either way.
  EXPECT_TRUE(SameArea(aFromA, currentFromB, 0, 0, 255, 50));
  EXPECT_TRUE(SameArea(aFromA, currentFromB, 256, 0, 1023, 500));
}

TEST_F(HelpWindowTest, PanelsAndTheTopicHighlight) {
  const Screen opened = WindowAfter("");
  EXPECT_EQ(opened[2], 15);                        // topic panel edge
  EXPECT_EQ(opened[6 * 1024 + 6], 6);
  EXPECT_EQ(opened[300 * 1024 + 8], 4);            // topic panel inside
  EXPECT_EQ(opened[2 * 1024 + 600], 9);            // text panel edge
  EXPECT_EQ(opened[6 * 1024 + 600], 6);
  EXPECT_EQ(opened[480 * 1024 + 600], 10);         // text panel inside
  EXPECT_EQ(opened[501 * 1024 + 600], 0);          // below the window nothing is drawn
  // Topic 1 highlighted (XOR colour 14 over colour 4): y 65 to 90.
  EXPECT_EQ(opened[65 * 1024 + 8], 4 ^ 14);
  EXPECT_EQ(opened[90 * 1024 + 8], 4 ^ 14);
  EXPECT_EQ(opened[91 * 1024 + 8], 4);
  EXPECT_GT(Count(opened, 16, 458, 250, 472, 12), 0);  // "Press F1 to Exit Help"
  EXPECT_GT(Count(opened, 88, 458, 103, 472, 11), 0);  // its "F1"
  EXPECT_GT(Count(opened, 0, 20, 255, 50, 11), 0);     // "Help Topics"

  // Up from topic 1: topic 14 at y 416 to 441, topic 1 plain again.
  const Screen up = WindowAfter("Up");
  EXPECT_EQ(up[416 * 1024 + 8], 4 ^ 14);
  EXPECT_EQ(up[441 * 1024 + 8], 4 ^ 14);
  EXPECT_EQ(up[65 * 1024 + 8], 4);
  // Down from topic 14 comes back to topic 1's screen.
  EXPECT_TRUE(WindowAfter("Up Down") == opened);
}

TEST_F(HelpWindowTest, PagesTurnWithinTheTopic) {
  // Type 03, topic 3: two pages; a second Page-Down shows page 2 again.
  const Screen page1 = WindowAfter("Down Down");
  const Screen page2 = WindowAfter("Down Down PgDn");
  EXPECT_FALSE(page1 == page2);
  EXPECT_TRUE(WindowAfter("Down Down PgDn PgDn") == page2);
  EXPECT_TRUE(WindowAfter("Down Down PgDn PgDn PgDn PgUp") == page1);
  EXPECT_TRUE(WindowAfter("Down Down PgUp") == page1);
  // Another topic and back opens on page 1.
  EXPECT_TRUE(WindowAfter("Down Down PgDn Down Up") == page1);
  // A single page does not turn.
  EXPECT_TRUE(WindowAfter("PgDn") == WindowAfter(""));
}

TEST_F(HelpWindowTest, KeysOtherThanTheSixChangeNothing) {
  EXPECT_TRUE(WindowAfter("Down Down PgDn A-H Enter x F2 F10 Del Left Home") ==
              WindowAfter("Down Down PgDn"));
}

TEST_F(HelpWindowTest, PageLinesAndPageTurnLines) {
  // Lines in colour 1 from slot 1 at y 17; page-turn lines in colour 4, 15 pixels higher.
  const Screen page1 = WindowAfter("Down Down", "18");
  EXPECT_GT(Count(page1, 288, 17, 1000, 40, 1), 0);
  EXPECT_EQ(Count(page1, 263, 7, 1016, 16, 1), 0);
  EXPECT_GT(Count(page1, 288, 444, 1000, 467, 4), 0);  // Page-Down line, slot 18
  EXPECT_EQ(Count(page1, 263, 7, 1016, 443, 4), 0);

  // The middle page has both: Page-Up in slot 17 (y 418) and Page-Down in slot 18.
  const Screen page2 = WindowAfter("Down Down PgDn", "18");
  EXPECT_GT(Count(page2, 288, 418, 1000, 441, 4), 0);
  EXPECT_GT(Count(page2, 288, 444, 1000, 467, 4), 0);

  // A single page has none.
  const Screen single = WindowAfter("", "18");
  EXPECT_EQ(Count(single, 263, 7, 1016, 493, 4), 0);
}

}  // namespace
