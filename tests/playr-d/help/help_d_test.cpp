// PLAYR-D's help: topic lists and page counts per type, the limits of every page, navigation,
// the screen put back exactly and the fonts on return, F1 inside running puzzles.
#include <gtest/gtest.h>

#include <vector>

#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "playr-d/block_totals/block_totals_play.h"
#include "playr-d/fit_in/fit_in_play.h"
#include "playr-d/help/help_texts_d.h"
#include "playr-d/playr_d_test.h"
#include "shell/help/help_book.h"
#include "support/screen_probe.h"

namespace {

using playrd::HelpBookD;

constexpr const char* kTypes[] = {"01", "02", "04", "19"};

TEST(HelpD, TopicNamesAndPageCountsByType) {
  const auto& book = HelpBookD();
  EXPECT_EQ(shell::HelpTopicList(book, "01")[11], "Giving an Answer           ");
  EXPECT_EQ(shell::HelpTopicList(book, "01")[12], "Asking for a Number        ");
  EXPECT_EQ(shell::HelpTopicList(book, "04")[12], "Asking for Word Matches    ");
  EXPECT_EQ(shell::HelpTopicList(book, "19")[11], "Giving the Current Letter  ");
  EXPECT_EQ(shell::HelpTopicList(book, "19")[12], "Giving the Next Letter     ");
  EXPECT_EQ(shell::HelpTopicList(book, "19")[13], "Showing Errors             ");
  for (const char* type : kTypes) {
    for (int topic = 1; topic <= shell::kHelpTopicCount; ++topic) {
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
          if (line != shell::kHelpPageDownLine && line != shell::kHelpPageUpLine && !line.empty()) {
            lines = k + 1;
          }
        }
        EXPECT_LE(lines, pages > 1 ? 16 : 18) << type << " topic " << topic << " page " << page;
        EXPECT_GT(lines, 0) << type << " topic " << topic;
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
  shell::HelpApplyKey(book, "02", at, lib::kKeyUp);
  EXPECT_EQ(at.topic, 14);
  shell::HelpApplyKey(book, "02", at, lib::kKeyDown);
  EXPECT_EQ(at.topic, 1);
  for (int i = 0; i < 2; ++i) shell::HelpApplyKey(book, "02", at, lib::kKeyDown);
  for (int i = 0; i < 5; ++i) shell::HelpApplyKey(book, "02", at, lib::kKeyPgDn);
  shell::HelpApplyKey(book, "02", at, lib::kKeyPgUp);
  EXPECT_EQ(at.page, 2);
  EXPECT_EQ(shell::HelpApplyKey(book, "02", at, lib::kKeyEsc), shell::HelpKeyEffect::kLeave);
}

// F1 in a running puzzle: the screen comes back exactly; Fit-In keeps FontB at an advance of
// 11, Block Totals gets FontA at 18.
std::vector<int> Screen() {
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
    int rows;
    int advance;
  };
  const Case cases[] = {
      {&playrd::kFitInRow, "02", "022PLNET.PUZ", shell::kFontBRows, 11},
      {&playrd::kBlockTotalsRow, "01", "017STEPS.PUZ", shell::kFontARows, 18},
  };
  for (const Case& c : cases) {
    auto h = playrd_test::Harness(*c.row, c.type, playrd_test::Sample(c.sample), "",
                                  "Down PgDn PgDn PgUp A-H Up F1");
    ASSERT_TRUE(h.Parsed());
    h.Key('a');  // a key that changes nothing, so the cursor box is off
    const std::vector<int> before = Screen();
    EXPECT_EQ(h.Key(lib::kKeyF1), shell::FrameAction::kContinue);
    EXPECT_EQ(Screen(), before) << c.type;
    EXPECT_EQ(lib::GfxGetState().advance, c.advance) << c.type;
    EXPECT_EQ(h.ctx().fontHeight, c.rows) << c.type;
    EXPECT_EQ(lib::GfxGetState().fontRows, c.rows) << c.type;
  }
}

}  // namespace
