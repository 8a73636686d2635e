// PLAYR-B's help book: page counts per type code, line limits, the fixed lines in order, the
// page-turn lines, navigation, and F1 inside a running puzzle leaving the screen as it was.
#include <gtest/gtest.h>

#include <vector>

#include "lib/keyboard.h"
#include "playr-b/help/help_texts.h"
#include "playr-b/play_b.h"
#include "playr-b/records_b.h"
#include "platform/machine.h"
#include "shell/stored/record_fields.h"

namespace playrb_test {
namespace {

using shell::BuildHelpPage;
using shell::HelpPageCount;

// Every test here reads the same book, so a change to HelpBookB shows up in all of them.
const shell::HelpBook& Book() { return playrb::HelpBookB(); }

// Only topic 3, the instructions, may have more than one page: six for "06", three for "12" and
// "23", two for "17". Every other topic of each code has exactly one page.
TEST(HelpB, PageCountsPerTypeCode) {
  const struct {
    const char* type;
    int instructions;
  } cases[] = {{"06", 6}, {"12", 3}, {"23", 3}, {"17", 2}};
  for (const auto& c : cases) {
    for (int topic = 1; topic <= shell::kHelpTopicCount; ++topic) {
      EXPECT_EQ(HelpPageCount(Book(), c.type, topic), topic == 3 ? c.instructions : 1)
          << c.type << " topic " << topic;
    }
  }
}

// For codes other than "23" the comparison below is of a page with itself, so only the line length
// is really tested for them. Every page of "23" must equal the same page of "12".
TEST(HelpB, EveryPageKeepsItsLimitsAndType23ReadsAsType12) {
  for (const char* type : {"06", "12", "17", "23"}) {
    for (int topic = 1; topic <= shell::kHelpTopicCount; ++topic) {
      for (int page = 1; page <= HelpPageCount(Book(), type, topic); ++page) {
        const auto slots = BuildHelpPage(Book(), type, topic, page);
        for (const std::string& line : slots) {
          EXPECT_LE(line.size(), shell::kHelpLineLength) << type << " " << topic << ":" << page;
        }
        EXPECT_EQ(slots, BuildHelpPage(Book(), std::string(type) == "23" ? "12" : type, topic, page));
      }
    }
  }
}

// The fixed lines stand whole and in order among the page's lines.
void ExpectLinesInOrder(const char* type, int topic, int page, std::vector<std::string> lines) {
  // A single pass over the slots moves next forward whenever a slot equals the line expected.
  // Reaching lines.size() means all were found in order, with gaps allowed. For lines {A, B} and
  // slots {B, A}, next stops at 1 and the message names B.
  const auto slots = BuildHelpPage(Book(), type, topic, page);
  std::size_t next = 0;
  for (const std::string& slot : slots) {
    if (next < lines.size() && slot == lines[next]) ++next;
  }
  EXPECT_EQ(next, lines.size()) << type << " topic " << topic << " page " << page << " stops at "
                                << (next < lines.size() ? lines[next] : "");
}

// Each call picks a few lines of one page; other lines of the page may lie between them.
TEST(HelpB, FixedLinesStandInOrder) {
  ExpectLinesInOrder("12", 2, 1,
                     {"In Ten Frames puzzles, the objective is to ",
                      "form three words for each of ten groups of",
                      "letters, which represent 10 bowling frames.",
                      "Your goal for each frame is to form a strike",
                      "word by unscrambling the letters and using",
                      "all the letters in the group. You then form",
                      "a spare by using all the letters to make two", "separate words."});
  // Page 6 is the last instruction page of "06", as the page-count test requires.
  ExpectLinesInOrder("06", 3, 6,
                     {"you can leave edit mode by pressing Return,",
                      "which indicates you are done and accept the", "word as it is shown. ",
                      "Pressing Escape at any time during the edit",
                      "of a word aborts any changes, and you will",
                      "go back to the selection mode at the current",
                      "word. The puzzle will be as it was before ", "you entered edit mode.",
                      "You can also accept the current word and go",
                      "back to selection mode by using the Control-",
                      "cursor keys (Home, End, and arrows). These",
                      "key combinations will perform the same as",
                      "they do when you are in selection mode."});
  ExpectLinesInOrder("06", 4, 1,
                     {"Keep in mind that words in column one will",
                      "have one more letter than the second word in",
                      "that row, which in turn is one letter longer",
                      "than the third word in the row."});
  ExpectLinesInOrder("06", 7, 1,
                     {"Press F4 or Alt-T to choose a new type of",
                      "The list will show only types for which you",
                      "have puzzles available to solve, including",
                      "all new and previously saved puzzles.",
                      "Be aware that once you select this option,",
                      "the puzzle currently in progress will be"});
  ExpectLinesInOrder("23", 10, 1,
                     {"Press F7 or Alt-G to Give an Answer. At the",
                      "currently highlighted box in the puzzle, the",
                      "correct word will be placed, and any changes",
                      "necessary in the previous placements will be", "made automatically.",
                      "highlighted is within a spare word, both of",
                      "the spare answers will be provided.",
                      "Our spare words may differ from your spares",
                      "even if yours use all the letters and are",
                      "valid words. At the completion of the puzzle",
                      "both sets of spares are displayed."});
  ExpectLinesInOrder("17", 11, 1,
                     {"Press F8 or Alt-A to Ask for a Letter, and",
                      "the letter position currently highlighted ",
                      "will become the correct letter. Any changes",
                      "necessary are made, the previous letter in",
                      "that position, if any, is erased."});
  ExpectLinesInOrder("17", 12, 1,
                     {"Press F9 or Alt-E to Show Errors, and the",
                      "computer will display in red any words in",
                      "the puzzle that are incorrectly placed, but",
                      "will not correct the errors for you.",
                      "Identified errors will be shown in red until",
                      "the word has been changed, and will then be",
                      "This option only marks the errors found at",
                      "the time you select it, not any other error",
                      "that may be entered afterward."});
}

TEST(HelpB, TopicEntriesAndPageTurnLines) {
  // Index 12 of the topic list reads differently for "06" than for "23" and "17"; each entry is
  // compared after FitField sizes it to the 27-character width.
  EXPECT_EQ(shell::HelpTopicList(Book(), "06")[12], shell::FitField("Making Automated Entries", 27));
  EXPECT_EQ(shell::HelpTopicList(Book(), "23")[12], shell::FitField("Asking for a Letter", 27));
  EXPECT_EQ(shell::HelpTopicList(Book(), "17")[12], shell::FitField("Asking for a Letter", 27));
  // The page-turn slots depend on position. The first page has Page-Down at index 17. A middle
  // page has Page-Down at 16 and Page-Up at 17. The last page has Page-Up alone at 17.
  const auto first = BuildHelpPage(Book(), "06", 3, 1);
  const auto middle = BuildHelpPage(Book(), "06", 3, 2);
  const auto last = BuildHelpPage(Book(), "06", 3, 6);
  EXPECT_EQ(first[17], shell::kHelpPageDownLine);
  EXPECT_EQ(middle[16], shell::kHelpPageDownLine);  // Page-Down first on a middle page
  EXPECT_EQ(middle[17], shell::kHelpPageUpLine);
  EXPECT_EQ(last[17], shell::kHelpPageUpLine);
}

TEST(HelpB, Navigation) {
  shell::HelpPosition at{3, 1};
  // Six Page-Downs from page 1 of a six-page topic must stop on page 6, not run past the last
  // page.
  for (int k = 0; k < 6; ++k) shell::HelpApplyKey(Book(), "06", at, lib::kKeyPgDn);
  EXPECT_EQ(at.page, 6);
  // Up changes topic and puts the page back to 1, even when leaving page 6.
  shell::HelpApplyKey(Book(), "06", at, lib::kKeyUp);
  EXPECT_EQ(at.topic, 2);
  EXPECT_EQ(at.page, 1);
  at = {1, 1};
  // Up from topic 1 wraps round to topic 14, and Down from 14 wraps back to 1.
  shell::HelpApplyKey(Book(), "17", at, lib::kKeyUp);
  EXPECT_EQ(at.topic, 14);
  shell::HelpApplyKey(Book(), "17", at, lib::kKeyDown);
  EXPECT_EQ(at.topic, 1);
  // Page-Up on page 1 leaves the page at 1.
  shell::HelpApplyKey(Book(), "17", at, lib::kKeyPgUp);
  EXPECT_EQ(at.page, 1);
  // Esc asks the caller to leave help; a key help does not use reports no effect.
  EXPECT_EQ(shell::HelpApplyKey(Book(), "17", at, lib::kKeyEsc), shell::HelpKeyEffect::kLeave);
  EXPECT_EQ(shell::HelpApplyKey(Book(), "17", at, 'x'), shell::HelpKeyEffect::kNone);
}

// Reads the whole 1024 by 768 screen one pixel at a time through Pixel, giving a picture that can
// be compared between runs.
std::vector<int> Screen() {
  std::vector<int> pixels;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) pixels.push_back(platform::machine().Pixel(x, y));
  }
  return pixels;
}

TEST(HelpB, F1InsideEachEngineRestoresTheScreen) {
  const struct {
    const char* type;
    std::string record;
  } cases[] = {{"06", StemEnds06()},
               {"17", MakeRecord17({"COLD", "CORD", "WORD", "WARD", "WARM"})},
               {"12", MakeRecord12(NineLetterFrames())}};
  for (const auto& c : cases) {
    PlayDir dir;
    // Puzzle file name built from the type code plus a fixed tail, so each case writes its own
    // puzzle into its fresh directory.
    const std::string name = std::string(c.type) + "1HELPS";
    dir.WritePuzzle(name, c.record);
    // The run status is not checked here; only the screen left behind is kept as the reference.
    RunB(dir, c.type, "a");
    const std::vector<int> before = Screen();
    // Help with pages turned, then a letter typed over the same cell: the same screen.
    RunB(dir, c.type, "F1 Down Down PgDn PgDn Esc a");
    EXPECT_EQ(Screen(), before) << c.type;
    // This script ends with the help window still open, so the pixel read at (2, 2) comes from the
    // window's screen, not the puzzle's.
    RunB(dir, c.type, "F1");  // the window is open while help waits
    EXPECT_EQ(platform::machine().Pixel(2, 2), 15) << c.type;
  }
}

}  // namespace
}  // namespace playrb_test
