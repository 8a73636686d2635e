// PLAYR-E's help: the pages fit the panel, the topics and page counts of each type code, the
// pages every program shares, the keys of the window, and F1 over a running puzzle.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "lib/gfx/gfx.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-a/help/help_texts.h"
#include "playr-e/help/help_texts.h"
#include "playr-e/program_e.h"
#include "shell/help/help_book.h"
#include "shell/help/help_window.h"
#include "support/play_dir.h"
#include "support/sample_puzzles.h"

namespace playre_test {
namespace {

using shell::BuildHelpPage;
using shell::HelpPageCount;

constexpr const char* kTypesE[] = {"07", "13", "20", "21", "22"};

const shell::HelpBook& Book() { return playre::HelpBookE(); }

TEST(HelpTextsE, EveryPageFitsThePanel) {
  for (const char* code : kTypesE) {
    const auto list = shell::HelpTopicList(Book(), code);
    EXPECT_EQ(list[0], "Help Topics");
    for (std::size_t k = 1; k < list.size(); ++k) {
      EXPECT_EQ(list[k].size(), 27u) << code;
      if (k > 1) {
        EXPECT_NE(list[k], std::string(27, ' ')) << code << " entry " << k + 1;
      }
    }
    for (int t = 1; t <= 14; ++t) {
      const int pages = HelpPageCount(Book(), code, t);
      for (int p = 1; p <= pages; ++p) {
        const auto slots = BuildHelpPage(Book(), code, t, p);
        const std::string where =
            std::string(code) + " topic " + std::to_string(t) + " page " + std::to_string(p);
        EXPECT_FALSE(slots[0].empty()) << where;
        for (const std::string& line : slots) {
          EXPECT_LE(line.size(), shell::kHelpLineLength) << where << ": " << line;
          EXPECT_EQ(line.find_first_of("\t\r\n"), std::string::npos) << where;
        }
        if (pages == 1) continue;
        // A topic of several pages keeps its text within slots 1 to 16.
        for (std::size_t k = 0; k < 16; ++k) {
          EXPECT_NE(slots[k], shell::kHelpPageDownLine) << where;
          EXPECT_NE(slots[k], shell::kHelpPageUpLine) << where;
        }
        EXPECT_FALSE(slots[17].empty()) << where;
      }
    }
  }
}

TEST(HelpTextsE, TopicsAndPageCountsFollowTheTypeCode) {
  const struct {
    const char* code;
    int descriptionPages, instructionPages;
    const char *topic10, *topic11, *topic12;
  } cases[] = {
      {"07", 1, 6, "Giving Words to Current", "Giving Current Word", "Dropping the Current Line"},
      {"13", 1, 3, "Giving the Number Group", "Giving a Number", "Showing Errors"},
      {"20", 1, 5, "Giving a Word Pair", "Giving the Current Letter", "Showing Errors"},
      {"21", 1, 5, "Giving a Word Pair", "Giving the Current Letter", "Showing Errors"},
      {"22", 2, 4, "Giving the Current Word", "Giving the Current Letter", "Showing Errors"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HelpPageCount(Book(), c.code, 2), c.descriptionPages) << c.code;
    EXPECT_EQ(HelpPageCount(Book(), c.code, 3), c.instructionPages) << c.code;
    for (int t : {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
      EXPECT_EQ(HelpPageCount(Book(), c.code, t), 1) << c.code << " topic " << t;
    }
    const auto list = shell::HelpTopicList(Book(), c.code);
    EXPECT_EQ(list[11].substr(0, std::string(c.topic10).size()), c.topic10) << c.code;
    EXPECT_EQ(list[12].substr(0, std::string(c.topic11).size()), c.topic11) << c.code;
    EXPECT_EQ(list[13].substr(0, std::string(c.topic12).size()), c.topic12) << c.code;
    EXPECT_EQ(list[14], "Displaying The Option Menu ") << c.code;
    EXPECT_EQ(list[8], "Selecting a New Puzzle Type") << c.code;
  }
  // The two pair types share every page but their description.
  for (int t = 1; t <= 14; ++t) {
    for (int p = 1; p <= HelpPageCount(Book(), "20", t); ++p) {
      if (t == 2) {
        EXPECT_NE(BuildHelpPage(Book(), "20", t, p), BuildHelpPage(Book(), "21", t, p));
      } else {
        EXPECT_EQ(BuildHelpPage(Book(), "20", t, p), BuildHelpPage(Book(), "21", t, p)) << t;
      }
    }
  }
}

// Topics 1, 5, 7, 13 and 14 read word for word as in PLAYR-A, for every type code.
TEST(HelpTextsE, TheTopicsEveryProgramSharesReadAsInPlayrA) {
  for (const char* code : kTypesE) {
    for (int t : {1, 5, 7, 13, 14}) {
      EXPECT_EQ(BuildHelpPage(Book(), code, t, 1), BuildHelpPage(playra::HelpBookA(), "03", t, 1))
          << code << " topic " << t;
    }
  }
  // Topic 6 differs from PLAYR-A's (no difficulty letters) but not between the types.
  EXPECT_NE(BuildHelpPage(Book(), "07", 6, 1), BuildHelpPage(playra::HelpBookA(), "03", 6, 1));
  for (int t : {6, 8, 9}) {
    for (const char* code : {"20", "21", "22"}) {
      EXPECT_EQ(BuildHelpPage(Book(), code, t, 1), BuildHelpPage(Book(), "13", t, 1)) << t;
    }
  }
}

// Lines that must stand whole and in their order on a page.
struct FixedLines {
  const char* code;
  int topic, page;
  std::initializer_list<const char*> lines;
};

const FixedLines kFixed[] = {
    // Both variants of topic 8 open as PLAYR-A's does; Drop Lines adds its paragraph.
    {"07", 8, 1, {"Press F5 or Alt-R to Re-Start the current",
                  "If previously saved, the puzzle will be as",
                  "it was at the point it was saved, and only",
                  "the changes since then will be lost.", "To clear a word instead, press the Spacebar"}},
    {"13", 8, 1, {"Press F5 or Alt-R to Re-Start the current",
                  "If previously saved, the puzzle will be as",
                  "it was at the point it was saved, and only",
                  "the changes since then will be lost."}},
    {"07", 9, 1, {"Press F6 or Alt-C to Complete the Puzzle. By",
                  "The computer fills each line from the top"}},
    {"22", 9, 1, {"Press F6 or Alt-C to Complete the Puzzle. By"}},
    {"20", 2, 1, {"In a Like Pairs puzzle, the object is to", "find the synonyms, which have been",
                  "word from top to bottom that is a synonym"}},
    {"21", 2, 1, {"In an Opposite Pairs puzzle, the object is",
                  "to find the antonyms, which have been",
                  "word from top to bottom that is an antonym"}},
    // Column Pick's last instruction page is the pairs' one without Ctrl-Up and Ctrl-Down.
    {"20", 3, 5, {"Ctrl-Home and Ctrl-End go to the beginning", "Ctrl-Up and Ctrl-Down go to the top or the",
                  "Tab or Alt-Right goes to the next blank"}},
    {"22", 3, 4, {"Ctrl-Home and Ctrl-End go to the beginning", "Tab or Alt-Right goes to the next blank"}},
};

TEST(HelpTextsE, SharedLinesStandWholeAndInOrder) {
  for (const FixedLines& f : kFixed) {
    const auto slots = BuildHelpPage(Book(), f.code, f.topic, f.page);
    std::size_t next = 0;
    for (const char* line : f.lines) {
      while (next < slots.size() && slots[next] != line) ++next;
      EXPECT_LT(next, slots.size()) << f.code << " topic " << f.topic << ": " << line;
    }
  }
  for (const auto& slot : BuildHelpPage(Book(), "22", 3, 4)) {
    EXPECT_EQ(slot.find("Ctrl-Up"), std::string::npos);
  }
}

TEST(HelpNavigationE, PagesAreClampedAndTopicsWrap) {
  shell::HelpPosition at;
  const auto press = [&at](const char* code, std::initializer_list<int> keys) {
    for (int key : keys) shell::HelpApplyKey(Book(), code, at, key);
  };
  press("07", {lib::kKeyUp});
  EXPECT_EQ(at.topic, 14);
  press("07", {lib::kKeyDown});
  EXPECT_EQ(at.topic, 1);

  // Drop Lines topic 3: Page-Up on page 1 stays; past page 6 stays; one Page-Up then shows 5.
  at = {3, 1};
  press("07", {lib::kKeyPgUp});
  EXPECT_EQ(at.page, 1);
  press("07", {lib::kKeyPgDn, lib::kKeyPgDn, lib::kKeyPgDn, lib::kKeyPgDn, lib::kKeyPgDn,
               lib::kKeyPgDn, lib::kKeyPgDn, lib::kKeyPgDn});
  EXPECT_EQ(at.page, 6);
  press("07", {lib::kKeyPgUp});
  EXPECT_EQ(at.page, 5);
  press("07", {lib::kKeyDown});
  EXPECT_EQ(at.topic, 4);
  EXPECT_EQ(at.page, 1);

  // Column Pick is the one type with a second description page.
  at = {2, 1};
  press("22", {lib::kKeyPgDn});
  EXPECT_EQ(at.page, 2);
  at = {2, 1};
  press("13", {lib::kKeyPgDn});
  EXPECT_EQ(at.page, 1);

  // Alt-H, Return, letters and other function keys do nothing; Esc leaves as F1 does.
  for (int key : {lib::kKeyAltH, lib::kKeyReturn, int{'A'}, lib::kKeyF2, lib::kKeyF10}) {
    at = {3, 2};
    EXPECT_EQ(shell::HelpApplyKey(Book(), "07", at, key), shell::HelpKeyEffect::kNone);
    EXPECT_EQ(at.topic, 3);
    EXPECT_EQ(at.page, 2);
  }
  EXPECT_EQ(shell::HelpApplyKey(Book(), "07", at, lib::kKeyEsc), shell::HelpKeyEffect::kLeave);
  EXPECT_EQ(shell::HelpApplyKey(Book(), "07", at, lib::kKeyF1), shell::HelpKeyEffect::kLeave);
}

TEST(HelpNavigationE, MiddlePagesPutPageDownAbovePageUp) {
  const auto first = BuildHelpPage(Book(), "07", 3, 1);
  EXPECT_TRUE(first[16].empty());
  EXPECT_EQ(first[17], shell::kHelpPageDownLine);
  for (int p = 2; p <= 5; ++p) {
    const auto middle = BuildHelpPage(Book(), "07", 3, p);
    EXPECT_EQ(middle[16], shell::kHelpPageDownLine) << p;
    EXPECT_EQ(middle[17], shell::kHelpPageUpLine) << p;
  }
  const auto last = BuildHelpPage(Book(), "07", 3, 6);
  EXPECT_TRUE(last[16].empty());
  EXPECT_EQ(last[17], shell::kHelpPageUpLine);
  // A single page carries no page-turn line.
  for (const auto& slot : BuildHelpPage(Book(), "07", 2, 1)) {
    EXPECT_NE(slot, shell::kHelpPageDownLine);
    EXPECT_NE(slot, shell::kHelpPageUpLine);
  }
}

// ---- F1 over a running puzzle ------------------------------------------------------------

using Screen = std::vector<std::uint8_t>;

Screen Shot() {
  const std::uint8_t* p = platform::machine().Pixels();
  return Screen(p, p + platform::kScreenWidth * platform::kScreenHeight);
}

class HelpInPlayrE : public ::testing::Test {
 protected:
  // The first sample of the type as the only puzzle: it is chosen without the list.
  void Lay(const std::string& type) {
    const auto samples = playra_test::SamplePuzzlesOf(type);
    ASSERT_FALSE(samples.empty());
    dir.WritePuzzle(samples[0].name.substr(0, 8), samples[0].record);
  }
  platform::ProgramEnd Run(const std::string& type, std::string_view script) {
    return dir.Run(script, playra_test::TailFor(type), playre::ProgramE());
  }
  playra_test::PlayDir dir;
};

TEST_F(HelpInPlayrE, DropLinesComesBackAsItWasWithFontAAndItsAdvance) {
  Lay("07");
  ASSERT_EQ(Run("07", "c l o").status, 3);
  const Screen puzzle = Shot();

  // Keys run out inside the window: the text panel covers the board.
  ASSERT_EQ(Run("07", "c l o F1 Down Down PgDn").status, 3);
  EXPECT_EQ(platform::machine().Pixel(600, 480), 10);

  for (const char* keys : {"c l o F1 Down Down PgDn PgDn PgUp F1", "c l o A-H Esc", "c l o F10 Enter Up F1"}) {
    ASSERT_EQ(Run("07", keys).status, 3) << keys;
    EXPECT_TRUE(Shot() == puzzle) << keys;
    EXPECT_EQ(lib::GfxGetState().fontRows, 14) << keys;
    EXPECT_EQ(lib::GfxGetState().advance, 12) << keys;  // cell width 24 / 2
  }
}

TEST_F(HelpInPlayrE, TheDropLinesEndViewComesBackAfterHelp) {
  Lay("07");
  ASSERT_EQ(Run("07", "F6 y").status, 3);
  const Screen end = Shot();
  Lay("07");  // the end deleted the puzzle's files
  ASSERT_EQ(Run("07", "F6 y F1 PgDn Esc").status, 3);
  EXPECT_TRUE(Shot() == end);
}

TEST_F(HelpInPlayrE, ThePairTypesGetFontBBack) {
  Lay("21");
  ASSERT_EQ(Run("21", "").status, 3);
  const Screen puzzle = Shot();
  const int advance = lib::GfxGetState().advance;
  ASSERT_EQ(Run("21", "F1 Down PgDn F1").status, 3);
  EXPECT_TRUE(Shot() == puzzle);
  EXPECT_EQ(lib::GfxGetState().fontRows, 12);
  EXPECT_EQ(lib::GfxGetState().advance, advance);
}

// The window alone: what it leaves registered, whatever font was registered on entry.
TEST(HelpWindowE, ReturnsWithTheCallersFontAdvanceAndColour) {
  platform::machine().BootInProcess("Down PgDn Esc");
  lib::GfxResetState();
  ASSERT_EQ(lib::GfxSetSvgaMode(1), -1);
  int height = 0;
  shell::FontArray fontA, fontB;
  shell::LoadFontA(height, fontA);
  shell::LoadFontB(height, fontB);  // FontB registered on entry
  lib::GfxSetCharAdvance(13);
  lib::GfxSetColor(5);
  const Screen before = Shot();
  shell::ShowHelp(Book(), "13", fontA, fontB);
  EXPECT_TRUE(Shot() == before);
  EXPECT_EQ(lib::GfxGetState().fontRows, 12);
  EXPECT_EQ(lib::GfxGetState().advance, 13);
  EXPECT_EQ(lib::GfxForeground(lib::GfxGetState()), 5);
}

}  // namespace
}  // namespace playre_test
