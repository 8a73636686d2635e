// PLAYR-C's help: the topics and page counts of each type, the limits of every page, the fixed
// lines in their order, and F1 inside a running puzzle of each engine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../clues/clue_records.h"
#include "../lone_tiles/lone_tiles_records.h"
#include "lib/gfx/gfx_state.h"
#include "lib/keyboard.h"
#include "platform/machine.h"
#include "playr-c/help/help_texts.h"
#include "playr-c/program_c.h"
#include "support/play_dir.h"

namespace {

using shell::HelpPageCount;

TEST(HelpC, TopicEntriesFollowTheType) {
  const shell::HelpBook& book = playrc::HelpBookC();
  // For both clue types, the entry at index 11 must be the same string as type 16's; the entries
  // at 12 and 13 are matched by their opening words only.
  for (const char* type : {"16", "08"}) {
    const auto list = shell::HelpTopicList(book, type);
    EXPECT_EQ(list[11], shell::HelpTopicList(book, "16")[11]);
    EXPECT_EQ(list[11].substr(0, 17), "Asking for a Word");
    EXPECT_EQ(list[12].substr(0, 15), "Giving a Letter");
    EXPECT_EQ(list[13].substr(0, 14), "Showing Errors");
  }
  // Lone Tiles codes 05 and 24 show their own entries at the same three indices; the first must
  // match in full.
  for (const char* type : {"05", "24"}) {
    const auto list = shell::HelpTopicList(book, type);
    EXPECT_EQ(list[11], "Scratching the Draw Letters");
    EXPECT_EQ(list[12].substr(0, 24), "Anagram the Draw Letters");
    EXPECT_EQ(list[13].substr(0, 25), "Erasing the Current Entry");
  }
}

TEST(HelpC, PageCountsAndLimits) {
  const shell::HelpBook& book = playrc::HelpBookC();
  struct Count {
    const char* type;
    int topic2, topic3, topic4;
  };
  // Each Count gives the page counts of topics 2, 3 and 4 for one type; every other topic must
  // have exactly one page.
  for (const Count& c : {Count{"16", 1, 4, 1}, Count{"08", 1, 5, 1}, Count{"05", 2, 8, 2}, Count{"24", 2, 8, 2}}) {
    EXPECT_EQ(HelpPageCount(book, c.type, 2), c.topic2) << c.type;
    EXPECT_EQ(HelpPageCount(book, c.type, 3), c.topic3) << c.type;
    EXPECT_EQ(HelpPageCount(book, c.type, 4), c.topic4) << c.type;
    for (int topic = 1; topic <= shell::kHelpTopicCount; ++topic) {
      if (topic < 2 || topic > 4) {
        EXPECT_EQ(HelpPageCount(book, c.type, topic), 1) << c.type << " " << topic;
      }
      const int pages = HelpPageCount(book, c.type, topic);
      // Each page is built with its page-turn lines, and every line of it must stay within
      // kHelpLineLength.
      for (int page = 1; page <= pages; ++page) {
        const auto slots = shell::BuildHelpPage(book, c.type, topic, page);
        for (const std::string& line : slots) EXPECT_LE(line.size(), shell::kHelpLineLength) << line;
      }
      // The raw text of every variant of the topic is held to 16 lines when this type's topic has
      // more than one page, and to 18 when it has one. This leaves slots 17 and 18 free for the
      // page-turn lines. The limit uses this type's page count even for variants served to other
      // types.
      for (const auto& variant : book.topics[static_cast<std::size_t>(topic - 1)].variants) {
        for (shell::HelpPageText page : variant.pages) {
          EXPECT_LE(shell::HelpPageLines(page).size(), pages > 1 ? 16u : 18u) << c.type << " " << topic;
        }
      }
    }
  }
}

// The fixed lines of a page stand in it in order.
void ExpectInOrder(std::string_view type, int topic, int page, const std::vector<std::string>& lines) {
  const auto slots = shell::BuildHelpPage(playrc::HelpBookC(), type, topic, page);
  // at only moves forward, so each line must be found after the one before it. A line that is
  // missing leaves at equal to slots.size(), and this check and every later one then fail.
  std::size_t at = 0;
  for (const std::string& line : lines) {
    while (at < slots.size() && slots[at] != line) ++at;
    EXPECT_LT(at, slots.size()) << type << " topic " << topic << " page " << page << ": " << line;
  }
}

TEST(HelpC, FixedLinesStandInOrder) {
  ExpectInOrder("16", 2, 1, {"numbers correspond to the letters in the ", "word list.", "the solution."});
  ExpectInOrder("08", 3, 5, {"will be placed accordingly in both areas at", "and it will change to the new letter.",
                             "erase that position and leave the matching ", "position blank. The highlighted box will"});
  ExpectInOrder("16", 3, 3, {"Cursor (arrow) keys to move to the adjacent", "and last words in the puzzle, respectively."});
  ExpectInOrder("08", 3, 4, {"Cursor (arrow) keys to move to the adjacent", "and last words in the puzzle, respectively."});
  ExpectInOrder("05", 3, 8, {"Red letters in the draw indicate letters you", "standard 9 x 9 puzzle, more on larger ones."});
  ExpectInOrder("24", 4, 2, {"Keep in mind that if you are able to use ALL", "turns run out, you get a 50 point bonus."});
  ExpectInOrder("08", 12, 1, {"that may be entered afterward.", "In the word list, letters will only be shown",
                              "past either end of the clue display."});
  ExpectInOrder("05", 9, 1, {"The puzzle completes normally if you use all", "You can also use the F6 key or Alt-C key",
                             "word list. Pressing Page-Up or Page-Down, ", "solution as many times as you like."});
  // A middle page: the Page-Down line in slot 17, the Page-Up line in slot 18.
  const auto middle = shell::BuildHelpPage(playrc::HelpBookC(), "16", 3, 2);
  EXPECT_EQ(middle[16], shell::kHelpPageDownLine);
  EXPECT_EQ(middle[17], shell::kHelpPageUpLine);
}

TEST(HelpC, PagesAreHeldWithinATopic) {
  const shell::HelpBook& book = playrc::HelpBookC();
  // Start at topic 3, page 1: PgUp on the first page leaves the page at 1.
  shell::HelpPosition at{3, 1};
  shell::HelpApplyKey(book, "16", at, lib::kKeyPgUp);
  EXPECT_EQ(at.page, 1);
  // Five PgDn from page 1 stop at page 4, which is the last page of topic 3 for type 16 according
  // to PageCountsAndLimits.
  for (int k = 0; k < 5; ++k) shell::HelpApplyKey(book, "16", at, lib::kKeyPgDn);
  EXPECT_EQ(at.page, 4);
  // Down then Up ends on topic 3 again but at page 1, so changing topic does not keep page 4.
  shell::HelpApplyKey(book, "16", at, lib::kKeyDown);
  shell::HelpApplyKey(book, "16", at, lib::kKeyUp);
  EXPECT_EQ(at.topic, 3);
  EXPECT_EQ(at.page, 1);
}

// Copies the whole frame buffer, one byte per pixel, so two screens can be compared by value after
// later runs draw over it.
std::vector<std::uint8_t> Shot() {
  const std::uint8_t* p = platform::machine().Pixels();
  return {p, p + platform::kScreenWidth * platform::kScreenHeight};
}

// The engine draws on after help as it did before: the screen, its font (FontB for the clue
// types, FontA for Lone Tiles), the advance and the colours are as help found them.
TEST(HelpC, F1InARunningPuzzleLeavesTheScreenAndTheFontsAsTheEngineWantsThem) {
  // Both puzzles sit in one play directory; the tail built from the type code decides which one
  // each run opens.
  playra_test::PlayDir dir;
  dir.WritePuzzle("161SMALL", playrc_test::Record16("A BAD COT", {{"BAD", "b"}, {"CAB", "c"}, {"TO", "t"}}));
  dir.WritePuzzle("051GAME1", playrc_test::Record05("CATSDOGEARTHXYZ", 5, {50}));
  struct Case {
    const char* type;
    int rows;
  };
  for (const Case& c : {Case{"16", shell::kFontBRows}, Case{"05", shell::kFontARows}}) {
    const std::string tail = playra_test::TailFor(c.type);
    // Each run starts the program afresh; the screen and drawing state left by the script b are
    // the reference.
    ASSERT_EQ(dir.Run(playrc::ProgramC(), "b", tail).status, 3);
    const std::vector<std::uint8_t> before = Shot();
    const lib::GfxDrawing drawing = lib::GfxKeepDrawing();
    ASSERT_EQ(drawing.fontRows, c.rows) << c.type;
    // Opening help and moving down must change the screen, so the later equality cannot hold just
    // because help drew nothing.
    ASSERT_EQ(dir.Run(playrc::ProgramC(), "b F1 Down", tail).status, 3);
    EXPECT_NE(Shot(), before);
    // There are two ways out of help: F1 after paging, and A-H then Esc. Each must restore the
    // exact screen and the engine's font, font rows, advance and colours.
    for (const char* keys : {"b F1 Down PgDn PgDn F1", "b A-H Esc"}) {
      ASSERT_EQ(dir.Run(playrc::ProgramC(), keys, tail).status, 3);
      EXPECT_TRUE(Shot() == before) << c.type << " " << keys;
      const lib::GfxDrawing after = lib::GfxKeepDrawing();
      EXPECT_EQ(after.fontRows, c.rows) << c.type;
      EXPECT_TRUE(after.font == drawing.font) << c.type << " " << keys;
      EXPECT_EQ(after.advance, drawing.advance) << c.type << " " << keys;
      EXPECT_EQ(after.colors, drawing.colors) << c.type << " " << keys;
    }
  }
}

}  // namespace
