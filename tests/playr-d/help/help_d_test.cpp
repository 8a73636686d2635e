// PLAYR-D's help: topic lists and page counts per type, the limits of every page, navigation,
// the screen put back exactly and the fonts on return, F1 inside running puzzles.
#include <gtest/gtest.h>

#include <vector>

#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "playr-d/block_totals/block_totals_play.h"
#include "playr-d/fit_in/fit_in_play.h"
#include "playr-d/fit_in_letters/letters_play.h"
#include "playr-d/help/help_texts_d.h"
#include "playr-d/playr_d_test.h"
#include "shell/help/help_book.h"
#include "support/screen_probe.h"

namespace {

using playrd::HelpBookD;

// The four type codes every loop below walks; the second character of each code picks the page
// counts expected in the next test.
constexpr const char* kTypes[] = {"01", "02", "04", "19"};

TEST(HelpD, TopicNamesAndPageCountsByType) {
  const auto& book = HelpBookD();
  // The same slot names different topics by type: 01 and 04 differ at slot 12, and 19 has its own
  // entries in slots 11 to 13.
  EXPECT_EQ(shell::HelpTopicList(book, "01")[11], "Giving an Answer           ");
  EXPECT_EQ(shell::HelpTopicList(book, "01")[12], "Asking for a Number        ");
  EXPECT_EQ(shell::HelpTopicList(book, "04")[12], "Asking for Word Matches    ");
  EXPECT_EQ(shell::HelpTopicList(book, "19")[11], "Giving the Current Letter  ");
  EXPECT_EQ(shell::HelpTopicList(book, "19")[12], "Giving the Next Letter     ");
  EXPECT_EQ(shell::HelpTopicList(book, "19")[13], "Showing Errors             ");
  for (const char* type : kTypes) {
    for (int topic = 1; topic <= shell::kHelpTopicCount; ++topic) {
      // Topic 3 has three pages for every type, topic 11 has two for 02 and 04 and one for 01 and
      // 19, and every other topic has one; for example, type "04" at topic 11 has type[1] == '4',
      // so 2.
      const int expected = topic == 3 ? 3 : (topic == 11 && (type[1] == '2' || type[1] == '4')) ? 2 : 1;
      EXPECT_EQ(shell::HelpPageCount(book, type, topic), expected) << type << " topic " << topic;
    }
  }
}

TEST(HelpD, EveryPageKeepsItsLimits) {
  for (const char* type : kTypes) {
    for (int topic = 1; topic <= shell::kHelpTopicCount; ++topic) {
      const int pages = shell::HelpPageCount(HelpBookD(), type, topic);
      for (int page = 1; page <= pages; ++page) {
        const auto slots = shell::BuildHelpPage(HelpBookD(), type, topic, page);
        int lines = 0;
        for (int k = 0; k < shell::kHelpPageSlots; ++k) {
          const std::string& line = slots[static_cast<std::size_t>(k)];
          EXPECT_LE(line.size(), shell::kHelpLineLength) << type << " " << topic << " " << line;
          // lines ends as one past the last slot holding real text, so blank slots inside a page
          // do not lower the count and the page-key lines never raise it.
          if (line != shell::kHelpPageDownLine && line != shell::kHelpPageUpLine && !line.empty()) {
            lines = k + 1;
          }
        }
        // A topic of several pages leaves room for its Page-Down and Page-Up lines, so only 16
        // text lines are allowed; a single page may use 18.
        EXPECT_LE(lines, pages > 1 ? 16 : 18) << type << " topic " << topic << " page " << page;
        EXPECT_GT(lines, 0) << type << " topic " << topic;
        // Only a three-page topic has a middle page, and it carries both key lines in the fixed
        // slots 16 and 17.
        if (pages == 3 && page == 2) {  // a middle page: Page-Down, then Page-Up
          EXPECT_EQ(slots[16], shell::kHelpPageDownLine);
          EXPECT_EQ(slots[17], shell::kHelpPageUpLine);
        }
      }
    }
  }
}

TEST(HelpD, PageKeysClampWithinTheTopicAndUpWrapsToTheLast) {
  shell::HelpPosition at;
  const auto& book = HelpBookD();
  // From the starting position, Up wraps round to topic 14, and Down from there wraps back to
  // topic 1.
  shell::HelpApplyKey(book, "02", at, lib::kKeyUp);
  EXPECT_EQ(at.topic, 14);
  shell::HelpApplyKey(book, "02", at, lib::kKeyDown);
  EXPECT_EQ(at.topic, 1);
  // Two Downs reach topic 3, the one with three pages; the five Page-Downs stop at page 3 instead
  // of running past it, so one Page-Up leaves page 2.
  for (int i = 0; i < 2; ++i) shell::HelpApplyKey(book, "02", at, lib::kKeyDown);
  for (int i = 0; i < 5; ++i) shell::HelpApplyKey(book, "02", at, lib::kKeyPgDn);
  shell::HelpApplyKey(book, "02", at, lib::kKeyPgUp);
  EXPECT_EQ(at.page, 2);
  EXPECT_EQ(shell::HelpApplyKey(book, "02", at, lib::kKeyEsc), shell::HelpKeyEffect::kLeave);
}

// F1 in a running puzzle: the screen comes back exactly, and so do the engine's font (FontB
// for the Fit-In types, FontA for Block Totals), its advance and its colours.
std::vector<int> Screen() {
  // Every pixel of the 1024 by 768 screen, row by row, so two captures compare pixel for pixel.
  std::vector<int> pixels;
  for (int y = 0; y <= 767; ++y) {
    for (int x = 0; x < 1024; ++x) pixels.push_back(playra_test::Pixel(x, y));
  }
  return pixels;
}

TEST(HelpD, F1InsideARunningPuzzleRestoresTheScreenAndTheEnginesFont) {
  struct Case {
    const shell::EngineRow* row;
    const char* type;
    const char* sample;
    int key;  // the digit sets Block Totals' advance to 18
    int rows;
  };
  const Case cases[] = {
      {&playrd::kFitInRow, "02", "022PLNET.PUZ", 'a', shell::kFontBRows},
      {&playrd::kBlockTotalsRow, "01", "017STEPS.PUZ", '5', shell::kFontARows},
      {&playrd::kFitInLettersRow, "19", "192FROST.PUZ", lib::kKeyDel, shell::kFontBRows},
  };
  for (const Case& c : cases) {
    auto h = playrd_test::Harness(*c.row, c.type, playrd_test::Sample(c.sample), "",
                                  "Down PgDn PgDn PgUp A-H Up F1");
    ASSERT_TRUE(h.Parsed());
    h.Key(c.key);
    // The capture is taken after this pass, so the cursor box is already off and its colour set,
    // as F1's pass leaves them.
    h.Key(lib::kKeyF11);  // a pass as F1's, without help: the cursor box off, its colour set
    const std::vector<int> before = Screen();
    // The engine's font, advance and colours are kept here so that the checks below can require
    // help to put back each one.
    const lib::GfxDrawing drawing = lib::GfxKeepDrawing();
    ASSERT_EQ(drawing.fontRows, c.rows) << c.type;
    EXPECT_EQ(h.Key(lib::kKeyF1), shell::FrameAction::kContinue);
    EXPECT_EQ(Screen(), before) << c.type;
    const lib::GfxDrawing after = lib::GfxKeepDrawing();
    EXPECT_EQ(after.fontRows, c.rows) << c.type;
    EXPECT_TRUE(after.font == drawing.font) << c.type;
    EXPECT_EQ(after.advance, drawing.advance) << c.type;
    EXPECT_EQ(after.colors, drawing.colors) << c.type;
  }
}

}  // namespace
