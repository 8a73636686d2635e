// PLAYR-F's help book: its topics, the pages per type, the line limits, and F1 inside a running
// Letter Hunt puzzle, which leaves the screen as it was and FontB at half the cell width, and
// F1 in the solved state.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../letter_hunt/hunt_play_dir.h"
#include "../letter_hunt/hunt_records.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "playr-f/help/help_texts.h"
#include "playr-f/letter_hunt/hunt_layout.h"
#include "shell/fonts/fonts.h"

namespace playrf_test {
namespace {

using namespace shell;
const char* const kTypes[] = {"14", "25", "26", "27", "28"};

TEST(HelpF, EveryTypeShowsTheSameTopicList) {
  const std::array<std::string, kHelpListEntries> list = HelpTopicList(playrf::HelpBookF(), "14");
  const char* const names[] = {"Help with Help", "Puzzle Description", "Puzzle Instructions",
                               "Puzzle Solving Tips", "Saving Puzzles", "Selecting a New Puzzle",
                               "Selecting a New Puzzle Type", "Re-Starting a Puzzle",
                               "Completing the Puzzle", "Giving a Word", "Asking for a Letter",
                               "Erasing Unused Letters", "Displaying The Option Menu",
                               "Leaving the Program"};
  for (int t = 0; t < kHelpTopicCount; ++t) {
    EXPECT_EQ(list[t + 2], std::string(names[t]).append(27 - std::strlen(names[t]), ' '));
  }
  for (const char* type : kTypes) EXPECT_EQ(HelpTopicList(playrf::HelpBookF(), type), list);
}

TEST(HelpF, PageCountsLineLimitsAndWhatDiffersByType) {
  const HelpBook& book = playrf::HelpBookF();
  for (const char* type : kTypes) {
    for (int topic = 1; topic <= kHelpTopicCount; ++topic) {
      const int pages = HelpPageCount(book, type, topic);
      EXPECT_EQ(pages, topic == 3 ? 3 : 1) << type << " topic " << topic;
      for (int page = 1; page <= pages; ++page) {
        const auto slots = BuildHelpPage(book, type, topic, page);
        const auto lines = HelpPageLines(book.topics[topic - 1].variants[0].pages[page - 1]);
        EXPECT_FALSE(BuildHelpPage(book, type, topic, page)[0].empty()) << type << " " << topic;
        for (const std::string& slot : slots) EXPECT_LE(slot.size(), kHelpLineLength) << slot;
        EXPECT_LE(lines.size(), pages > 1 ? 16u : 18u) << type << " topic " << topic;
      }
    }
    EXPECT_EQ(BuildHelpPage(book, type, 3, 2), BuildHelpPage(book, "14", 3, 2));
  }
  // Topic 2 differs for every type; topic 4 adds a paragraph for the four variants.
  for (const char* a : kTypes) {
    for (const char* b : kTypes) {
      if (std::strcmp(a, b) == 0) continue;
      EXPECT_NE(BuildHelpPage(book, a, 2, 1), BuildHelpPage(book, b, 2, 1)) << a << b;
      EXPECT_NE(BuildHelpPage(book, a, 4, 1), BuildHelpPage(book, b, 4, 1)) << a << b;
    }
  }
  const auto tips14 = BuildHelpPage(book, "14", 4, 1);
  const auto tips25 = BuildHelpPage(book, "25", 4, 1);
  EXPECT_TRUE(std::equal(tips14.begin(), tips14.begin() + 10, tips25.begin())) << "common part first";
  // Page-Down on page 1 of topic 3 sits in slot 18; the middle page has both lines.
  EXPECT_EQ(BuildHelpPage(book, "14", 3, 1)[17], kHelpPageDownLine);
  EXPECT_EQ(BuildHelpPage(book, "14", 3, 2)[16], kHelpPageDownLine);
  EXPECT_EQ(BuildHelpPage(book, "14", 3, 2)[17], kHelpPageUpLine);
  EXPECT_EQ(BuildHelpPage(book, "14", 3, 3)[17], kHelpPageUpLine);
}

TEST(HelpF, NavigationWrapsAndClampsPages) {
  const HelpBook& book = playrf::HelpBookF();
  HelpPosition at;
  EXPECT_EQ(HelpApplyKey(book, "26", at, lib::kKeyUp), HelpKeyEffect::kNewPage);
  EXPECT_EQ(at.topic, 14);
  HelpApplyKey(book, "26", at, lib::kKeyDown);
  HelpApplyKey(book, "26", at, lib::kKeyDown);
  HelpApplyKey(book, "26", at, lib::kKeyDown);
  EXPECT_EQ(at.topic, 3);
  for (int k = 0; k < 5; ++k) HelpApplyKey(book, "26", at, lib::kKeyPgDn);
  EXPECT_EQ(at.page, 3);
  HelpApplyKey(book, "26", at, lib::kKeyPgUp);
  EXPECT_EQ(at.page, 2);
  EXPECT_EQ(HelpApplyKey(book, "26", at, lib::kKeyEsc), HelpKeyEffect::kLeave);
  EXPECT_EQ(HelpApplyKey(book, "26", at, lib::kKeyAltH), HelpKeyEffect::kNone);
}

std::vector<std::uint8_t> Screen() {
  const std::uint8_t* p = platform::machine().Pixels();
  return std::vector<std::uint8_t>(p, p + platform::kScreenWidth * platform::kScreenHeight);
}

int Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(HelpF, F1InARunningPuzzleRestoresTheScreenAndFontB) {
  HuntPlayDir dir;
  const HuntDraft draft = SmallHunt("25");
  dir.WritePuzzle("253SMALL", MakeHuntRecord(draft));
  dir.RunF("Enter Right", "25");
  const std::vector<std::uint8_t> before = Screen();
  dir.RunF("Enter Right F1 Down Down PgDn PgDn Up F1", "25");
  EXPECT_EQ(Differing(Screen(), before), 0) << "the screen under the window comes back exactly";
  const lib::GfxState& s = lib::GfxGetState();
  EXPECT_EQ(s.fontRows, kFontBRows);
  EXPECT_EQ(s.advance, playrf::LayOutHunt(ParsedHunt(draft)).cellWidth / 2);

  dir.RunF("Enter Right A-H Esc Right", "25");
  const std::vector<std::uint8_t> after = Screen();
  dir.RunF("Enter Right Right", "25");
  EXPECT_EQ(Differing(Screen(), after), 0) << "play goes on after help as without it";
}

// The topic list is drawn in the font registered when help opens. Help leaves FontB selected,
// in the solved state too: the first window there follows the banner's FontA, every later one
// lists the topics in FontB as during play.
TEST(HelpF, HelpInTheSolvedStateListsTopicsInFontBFromTheSecondWindowOn) {
  HuntPlayDir dir;
  HuntDraft draft = SmallHunt();
  draft.words = {"CAT"};
  draft.starts = {{1, 1}};
  const auto topicsAfter = [&](std::string_view script) {
    dir.WritePuzzle("143SMALL", MakeHuntRecord(draft));
    dir.RunF(script, "14");  // the script runs out with the help window open
    const std::vector<std::uint8_t> screen = Screen();
    std::vector<std::uint8_t> panel;
    for (int y = 0; y <= 500; ++y) {
      const auto row = screen.begin() + y * platform::kScreenWidth;
      panel.insert(panel.end(), row, row + 256);
    }
    return panel;
  };
  const std::vector<std::uint8_t> playing = topicsAfter("F1");
  EXPECT_GT(Differing(topicsAfter("Enter Right Right Enter F1"), playing), 0) << "FontA";
  EXPECT_EQ(Differing(topicsAfter("Enter Right Right Enter F1 Esc F1"), playing), 0);
  EXPECT_EQ(Differing(topicsAfter("Enter Right Right Enter F1 Esc A-H Esc F1"), playing), 0);
}

}  // namespace
}  // namespace playrf_test
