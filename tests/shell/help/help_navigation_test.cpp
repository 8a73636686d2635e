// The help window's position and pages without a screen: topic and page moves, page-turn
// lines, and PLAYR-A's topic list and page counts per type code.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "lib/keyboard.h"
#include "playr-a/help/help_texts.h"
#include "shell/help/help_book.h"

namespace {

using shell::HelpKeyEffect;
using shell::HelpPosition;

// The PLAYR-A type codes whose topics and page counts the tests check.
constexpr const char* kTypesA[] = {"03", "09", "10", "11", "29", "30", "31", "18"};

// Applies the keys in order, starting from a default position of topic 1, page 1, and ignores the
// effect each key returns.
HelpPosition Press(const shell::HelpBook& book, std::string_view code,
                   std::initializer_list<int> keys) {
  HelpPosition position;
  for (int key : keys) shell::HelpApplyKey(book, code, position, key);
  return position;
}

// A small book: topic 1 has three pages for type 07, topic 2 one page, the rest no text.
constexpr shell::HelpPageText kThreePages[] = {"first\n", "second\nline two\n", "third\n"};
constexpr shell::HelpPageText kOnePage[] = {"only\n"};
// The empty code's one-page variant is what type 13 gets below, since only type 07 has the
// three-page variant.
constexpr shell::HelpTopicVariant kTopic1[] = {{"07", kThreePages}, {"", kOnePage}};
constexpr shell::HelpTopicVariant kTopic2[] = {{"", kOnePage}};

// Only the first two topics are filled; the rest keep empty defaults and so have no text. order
// decides which page-turn line comes first on middle pages.
shell::HelpBook SmallBook(shell::HelpMiddlePage order) {
  shell::HelpBook book{};
  book.topics[0] = {"Three", kTopic1};
  book.topics[1] = {"One", kTopic2};
  book.middlePage = order;
  return book;
}

// Each page has at least 18 slots, with the page-turn lines in slots 16 and 17. A first page has
// only Page-Down, in slot 17, and a last page only Page-Up, in slot 17. A middle page has both, in
// the order middlePage names.
TEST(HelpPages, PageTurnLinesStandWhereTheProgramPutsThem) {
  const std::string down(shell::kHelpPageDownLine);
  const std::string up(shell::kHelpPageUpLine);
  ASSERT_EQ(down.size(), 44u);
  ASSERT_EQ(up.size(), 44u);

  for (auto order : {shell::HelpMiddlePage::kDownThenUp, shell::HelpMiddlePage::kUpThenDown}) {
    const shell::HelpBook book = SmallBook(order);
    const auto first = shell::BuildHelpPage(book, "07", 1, 1);
    EXPECT_EQ(first[0], "first");
    EXPECT_EQ(first[16], "");
    EXPECT_EQ(first[17], down);

    const auto middle = shell::BuildHelpPage(book, "07", 1, 2);
    EXPECT_EQ(middle[0], "second");
    EXPECT_EQ(middle[1], "line two");
    EXPECT_EQ(middle[2], "");
    const bool upFirst = order == shell::HelpMiddlePage::kUpThenDown;
    EXPECT_EQ(middle[16], upFirst ? up : down);
    EXPECT_EQ(middle[17], upFirst ? down : up);

    const auto last = shell::BuildHelpPage(book, "07", 1, 3);
    EXPECT_EQ(last[0], "third");
    EXPECT_EQ(last[16], "");
    EXPECT_EQ(last[17], up);

    // A page asked for out of range is the nearest page of the topic.
    EXPECT_EQ(shell::BuildHelpPage(book, "07", 1, 9), last);
    EXPECT_EQ(shell::BuildHelpPage(book, "07", 1, 0), first);

    // One page: no page-turn lines, for any page number.
    const auto single = shell::BuildHelpPage(book, "13", 1, 5);
    EXPECT_EQ(single[0], "only");
    for (std::size_t k = 1; k < single.size(); ++k) EXPECT_EQ(single[k], "") << k;

    // A topic without text is one empty page.
    const auto empty = shell::BuildHelpPage(book, "07", 3, 1);
    for (const std::string& slot : empty) EXPECT_EQ(slot, "");
    EXPECT_EQ(shell::HelpPageCount(book, "07", 3), 1);
  }
}

TEST(HelpPages, PageLinesSplitAtLineEnds) {
  using V = std::vector<std::string_view>;
  // Text is split at each newline. A trailing newline adds no empty last line, a last line without
  // a newline is still kept, an empty text gives no lines, and a NUL byte stays inside its line.
  EXPECT_EQ(shell::HelpPageLines("a\n\nb \n"), (V{"a", "", "b "}));
  EXPECT_EQ(shell::HelpPageLines("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(shell::HelpPageLines(""), V{});
  EXPECT_EQ(shell::HelpPageLines(std::string_view("x\0y\n", 4)), V{std::string_view("x\0y", 3)});
}

// Book A has 14 topics: Up from topic 1 wraps to 14, and 14 Downs from topic 1 come back to it. A
// topic change opens page 1, even when returning to a topic that was left on page 2.
TEST(HelpNavigation, TopicsWrapAndEachTopicOpensOnItsFirstPage) {
  const shell::HelpBook& book = playra::HelpBookA();
  struct Case {
    std::initializer_list<int> keys;
    int topic, page;
  };
  const Case cases[] = {
      {{}, 1, 1},
      {{lib::kKeyUp}, 14, 1},
      {{lib::kKeyUp, lib::kKeyDown}, 1, 1},
      {{lib::kKeyUp, lib::kKeyUp}, 13, 1},
      {{lib::kKeyDown, lib::kKeyDown, lib::kKeyDown}, 4, 1},
      // Topic 3, page 2, then topic 4 and back: topic 3 from page 1.
      {{lib::kKeyDown, lib::kKeyDown, lib::kKeyPgDn, lib::kKeyDown}, 4, 1},
      {{lib::kKeyDown, lib::kKeyDown, lib::kKeyPgDn, lib::kKeyDown, lib::kKeyUp}, 3, 1},
  };
  for (const char* code : kTypesA) {
    for (const Case& c : cases) {
      const HelpPosition p = Press(book, code, c.keys);
      EXPECT_EQ(p.topic, c.topic) << code;
      EXPECT_EQ(p.page, c.page) << code;
    }
  }
  HelpPosition p;
  for (int i = 0; i < 14; ++i) shell::HelpApplyKey(book, "03", p, lib::kKeyDown);
  EXPECT_EQ(p.topic, 1);
}

TEST(HelpNavigation, PagesAreHeldWithinTheTopic) {
  const shell::HelpBook& book = playra::HelpBookA();
  const int D = lib::kKeyDown, N = lib::kKeyPgDn, U = lib::kKeyPgUp;
  struct Case {
    const char* code;
    std::initializer_list<int> keys;
    int topic, page;
  };
  // Page-Down stops at the last page without piling up. From page 2 of topic 3 for type 03,
  // further Page-Downs stay on that page and one Page-Up reaches page 1. Type 18 has three pages
  // in topic 3 and two in topic 2, while type 11 has one in topic 2.
  const Case cases[] = {
      {"03", {D, D, N}, 3, 2},
      {"03", {D, D, N, N}, 3, 2},        // a second Page-Down shows page 2 again
      {"03", {D, D, N, N, N, U}, 3, 1},  // one Page-Up from a held last page goes back
      {"18", {D, D, U}, 3, 1},           // Page-Up on page 1 stays
      {"18", {D, D, N, N, N, N, N}, 3, 3},
      {"18", {D, D, N, N, N, N, N, U}, 3, 2},
      {"18", {D, N}, 2, 2},
      {"11", {D, N}, 2, 1},
      {"10", {N, N, N}, 1, 1},           // a single page stays
      {"29", {D, D, N, N}, 3, 3},
  };
  for (const Case& c : cases) {
    const HelpPosition p = Press(book, c.code, c.keys);
    EXPECT_EQ(p.topic, c.topic) << c.code;
    EXPECT_EQ(p.page, c.page) << c.code;
  }
}

// F1 and Esc give kLeave. The four moving keys give kNewPage even when the page stays the same, as
// with Page-Up on page 1. Every other key, including 0 and Enter (13), gives kNone and leaves the
// topic and page unchanged.
TEST(HelpNavigation, OnlyF1AndEscLeaveAndOnlyTheSixKeysAct) {
  const shell::HelpBook& book = playra::HelpBookA();
  for (int key : {lib::kKeyF1, lib::kKeyEsc}) {
    HelpPosition p{3, 2};
    EXPECT_EQ(shell::HelpApplyKey(book, "03", p, key), HelpKeyEffect::kLeave);
  }
  for (int key : {lib::kKeyUp, lib::kKeyDown, lib::kKeyPgUp, lib::kKeyPgDn}) {
    HelpPosition p{3, 1};
    EXPECT_EQ(shell::HelpApplyKey(book, "03", p, key), HelpKeyEffect::kNewPage);
  }
  for (int key : {-35 /* Alt-H */, 13, int{'a'}, int{'Q'}, lib::kKeyF2, lib::kKeyF10, lib::kKeyLeft,
                  lib::kKeyRight, lib::kKeyHome, lib::kKeyEnd, lib::kKeyCtrlPgDn, 0}) {
    HelpPosition p{3, 2};
    EXPECT_EQ(shell::HelpApplyKey(book, "03", p, key), HelpKeyEffect::kNone) << key;
    EXPECT_EQ(p.topic, 3);
    EXPECT_EQ(p.page, 2);
  }
}

// Topic t sits at index t + 1, after the title and a blank line of 27 spaces, and each name is
// padded with spaces to 27 characters.
TEST(HelpTopicsA, ListHoldsTheTitleABlankAndFourteenPaddedEntries) {
  const auto list = shell::HelpTopicList(playra::HelpBookA(), "03");
  EXPECT_EQ(list[0], "Help Topics");
  EXPECT_EQ(list[1], std::string(27, ' '));
  const char* names[] = {"Help with Help", "Puzzle Description", "Puzzle Instructions",
                         "Puzzle Solving Tips", "Saving Puzzles", "Selecting a New Puzzle",
                         "Selecting a New Puzzle Type", "Re-Starting a Puzzle",
                         "Completing the Puzzle", "Giving an Answer", "Making Automated Entries",
                         "Showing Errors", "Displaying The Option Menu", "Leaving the Program"};
  for (int t = 1; t <= 14; ++t) {
    std::string expected = names[t - 1];
    expected.resize(27, ' ');
    EXPECT_EQ(list[static_cast<std::size_t>(t + 1)], expected) << t;
  }
}

// Only topic 11, at index 12, changes with the type code. Codes outside PLAYR-A's list, including
// the empty code and 1, get a blank 27-character entry there.
TEST(HelpTopicsA, TopicElevenFollowsTheTypeCode) {
  const struct {
    const char* code;
    std::string title;
  } cases[] = {
      {"03", "Making Automated Entries"}, {"09", "Asking for Letter Search"},
      {"10", "Asking for Letter Search"}, {"11", "Asking for Possibility"},
      {"29", "Asking for Possibility"},   {"30", "Asking for Possibility"},
      {"31", "Asking for Possibility"},   {"18", "Asking for Possibility"},
      {"07", ""},                         {"", ""},
      {"1", ""},
  };
  for (const auto& c : cases) {
    const auto list = shell::HelpTopicList(playra::HelpBookA(), c.code);
    std::string expected = c.title;
    expected.resize(27, ' ');
    EXPECT_EQ(list[12], expected) << c.code;
    EXPECT_EQ(list[11], "Giving an Answer           ") << c.code;  // the others stay
  }
}

// Book A puts Page-Up above Page-Down on middle pages, here page 2 of topic 3 for type 18.
TEST(HelpTopicsA, MiddlePagesPutPageUpAboveThePageDownLine) {
  const auto middle = shell::BuildHelpPage(playra::HelpBookA(), "18", 3, 2);
  EXPECT_EQ(middle[16], shell::kHelpPageUpLine);
  EXPECT_EQ(middle[17], shell::kHelpPageDownLine);
}

// Every topic has one page except topic 3 and topic 2 for type 18. Topic 3 has three pages for 11,
// 29, 30, 31 and 18 and two for 03, 09 and 10, and topic 2 for type 18 has two; for example, 03
// gives 2 for topic 3.
TEST(HelpTopicsA, PageCountsPerTypeCode) {
  const shell::HelpBook& book = playra::HelpBookA();
  for (const char* code : kTypesA) {
    const std::string c = code;
    const bool digits = c == "11" || c == "29" || c == "30" || c == "31" || c == "18";
    for (int t = 1; t <= 14; ++t) {
      int expected = 1;
      if (t == 2 && c == "18") expected = 2;
      if (t == 3) expected = digits ? 3 : 2;
      EXPECT_EQ(shell::HelpPageCount(book, code, t), expected) << code << " topic " << t;
    }
  }
}

}  // namespace
